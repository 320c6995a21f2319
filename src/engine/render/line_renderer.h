#pragma once

#include <vector>

#include "engine/render/ribbon_renderer.h"

namespace engine {

/// A line through points in the world.
class LineRenderer : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    std::vector<Vec3> Points;

    void Draw(DrawList& list) override;
};

}  // namespace engine
