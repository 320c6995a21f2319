#pragma once

#include <vector>

#include "engine/navigation/navigation_mesh.h"

namespace engine {

/// The walkable polygons of the loaded scenes, in Detour's form; empty when there are none. Throws
/// `Error` when the geometry is too large for the cell size.
std::vector<unsigned char> Bake(const NavigationMesh& settings);

}  // namespace engine
