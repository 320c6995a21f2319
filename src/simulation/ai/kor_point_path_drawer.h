#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/signal.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/transform.h"

namespace Korvane::Engine {

/// Shows the way over the navigation mesh from a moving object to a destination, and removes itself
/// on arrival. While there is no way, both of its lines are empty.
class KorPointPathDrawer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorPointPathDrawer>& type);

    static std::string& DefaultResourcePath();

    /// Throws `ArgumentError` when the path names no template with a drawer on its root.
    static engine::Ref<KorPointPathDrawer> Create(
        engine::Ref<engine::Transform> from, const engine::Vec3& to,
        std::string_view resourcePath = DefaultResourcePath());

    const engine::Signal<>& OnReachTarget() const { return onReachTarget_; }

    virtual void Initialize(engine::Ref<engine::Transform> from, const engine::Vec3& to);

protected:
    /// The corners, start first.
    using Path = std::vector<engine::Vec3>;

    void HandleValidated() override;
    void HandleStarted() override;
    void HandleFrame() override;

    virtual engine::Vec3 FromPosition() const { return From->Position() + fromOffset_; }
    virtual engine::Vec3 ToPosition() const { return To + toOffset_; }

    virtual Path CalcPath();
    virtual void ApplyPath(const Path& path);
    virtual void CreatePath();
    virtual void CreateToTargetLine();
    virtual void UpdatePath();

    engine::Ref<engine::Transform> From;
    engine::Vec3 To{0.0f};

private:
    static constexpr int kNotPlanned = std::numeric_limits<int>::max();

    engine::Vec3 CurrentCorner() const;
    bool IsCuttingCorner() const;
    bool IsTimeToPlan() const;
    void FinishIfArrived();

    engine::Vec3 fromOffset_{0.0f};
    engine::Vec3 toOffset_{0.0f};
    /// From the object to its next corner.
    engine::Ref<engine::LineRenderer> targetLine_;
    /// The corners still ahead, the destination first, so that one passed comes off the end.
    engine::Ref<engine::LineRenderer> pathLine_;
    /// In frames.
    int updatePathInterval_ = 15;

    int targetIndex_ = kNotPlanned;
    engine::Vec3 toSampled_{0.0f};
    bool hasPath_ = false;
    engine::Signal<> onReachTarget_;
};

}  // namespace Korvane::Engine
