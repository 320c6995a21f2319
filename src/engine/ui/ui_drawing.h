#pragma once

namespace engine {

class DrawList;

/// Adds the graphics in the world, the texts of the gizmos and the screen canvases to a frame.
void DrawUi(DrawList& list);

}  // namespace engine
