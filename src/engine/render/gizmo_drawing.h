#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Adds the lines and solids of a gizmo. Texts are left to whoever can set type.
void DrawGizmo(const Gizmo& gizmo, DrawList& list);

}  // namespace engine
