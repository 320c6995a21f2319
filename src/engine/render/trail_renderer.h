#pragma once

#include <deque>
#include <vector>

#include "engine/render/ribbon_renderer.h"

namespace engine {

/// A line that follows its object and fades behind it. It begins at the object.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    /// How many seconds a point lasts.
    float Time = 0.5f;
    float MinVertexDistance = 0.1f;

    /// From the object back to the oldest point.
    std::vector<Vec3> Points() const;

    void Clear() { marks_.clear(); }

    void Draw(DrawList& list) override;

protected:
    void HandleDisabled() override;

private:
    struct Mark {
        Vec3 Position;
        double Time;
    };

    void HandleLateFrame() override;

    /// The newest first.
    std::deque<Mark> marks_;
};

}  // namespace engine
