#pragma once

#include <span>

#include "engine/math/curve.h"
#include "engine/render/renderer.h"

namespace engine {

/// What lines and trails share: an unlit band that turns to face the camera.
class RibbonRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<RibbonRenderer>& type);

    /// Multiplied by `WidthCurve`.
    float Width = 1.0f;
    /// These two run from 0 at the first point to 1 at the last. The material tints the colour.
    Curve WidthCurve;
    Gradient ColorGradient;
    /// Extra vertices that round off each corner, and each end.
    int CornerVertices = 0;
    int EndCapVertices = 0;

protected:
    void DrawThrough(std::span<const Vec3> points, DrawList& list) const;
};

}  // namespace engine
