/*
 * Answers questions about the ground by passing them to the surface of the first enabled
 * `NavigationMesh`, with an empty answer when there is none.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/navigation_mesh.h"
#include "engine/navigation/walkable_surface.h"

namespace engine {

namespace {

const WalkableSurface* CurrentSurface() {
    const auto& meshes = NavigationMesh::AllEnabled();
    // With several enabled, the front one alone counts. `Surface()` may bake here, so a first
    // question can take long.
    return meshes.empty() ? nullptr : &meshes.front()->Surface();
}

}  // namespace

std::optional<NavigationHit> Navigation::Sample(const Vec3& position, float maxDistance,
                                                int areaMask) {
    const WalkableSurface* surface = CurrentSurface();
    return surface ? surface->Sample(position, maxDistance, areaMask) : std::nullopt;
}

std::vector<Vec3> Navigation::FindPath(const Vec3& from, const Vec3& to, int areaMask) {
    const WalkableSurface* surface = CurrentSurface();
    return surface ? surface->FindPath(from, to, areaMask) : std::vector<Vec3>();
}

}  // namespace engine
