/*
 * Adds the points to the ribbon's described fields and draws the ribbon through them.
 */
#include "engine/render/line_renderer.h"

namespace engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<RibbonRenderer>().Field("Points", &LineRenderer::Points);
}

void LineRenderer::Draw(DrawList& list) {
    DrawThrough(Points, list);
}

}  // namespace engine
