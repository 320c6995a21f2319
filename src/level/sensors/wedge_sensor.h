#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/reactive/signal.h"
#include "engine/scene/layers.h"

namespace Korvane::Hypercasual::Sensors {

/// Sees the objects that are near enough, far enough in front and not hidden, and reports each of
/// them at every scan. A `MeshFilter` on its object shows the field of view.
class WedgeSensor : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<WedgeSensor>& type);

    float Distance() const { return distance_; }

    /// What the last scan saw: an object once for each of its colliders.
    const std::vector<engine::Ref<engine::SceneObject>>& Objects() const { return objects_; }

    const engine::Signal<engine::SceneObject&>& OnObjectDetected() const {
        return onObjectDetected_;
    }

    /// Looks at no more than 50 colliders, and allocates nothing.
    void Scan();

    bool IsInSight(const engine::SceneObject& target) const;

    /// Copies those of `Objects` that are on the layer, as many as fit, and returns their number.
    int Filter(std::span<engine::Ref<engine::SceneObject>> buffer,
               std::string_view layerName) const;

protected:
    void HandleValidated() override { ApplySettings(); }
    void HandleCreated() override;
    void HandleFrame() override;
    void HandleDrawGizmos() override;

private:
    static constexpr std::size_t kMostColliders = 50;

    void ApplySettings();
    std::span<const engine::Ref<engine::Collider>> Candidates() const {
        return std::span(colliders_).first(count_);
    }

    engine::LayerMask scanLayers_;
    engine::LayerMask occlusionLayers_;
    /// Scans a second.
    float scanFrequency_ = 30.0f;
    float distance_ = 10.0f;
    /// To each side of forward.
    float angle_ = 30.0f;
    float height_ = 1.0f;

    std::array<engine::Ref<engine::Collider>, kMostColliders> colliders_;
    int count_ = 0;
    std::vector<engine::Ref<engine::SceneObject>> objects_;
    double scanInterval_ = 0.0;
    double sinceScan_ = 0.0;
    std::unique_ptr<engine::Mesh> mesh_;
    engine::Signal<engine::SceneObject&> onObjectDetected_;
};

}  // namespace Korvane::Hypercasual::Sensors
