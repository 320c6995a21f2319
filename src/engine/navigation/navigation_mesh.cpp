/*
 * Holds the settings for a walker and builds the walkable surface from them when it is first
 * needed, by a query or by drawing gizmos. The surface is then kept until the component is
 * disabled, so a changed setting has no effect on it before that.
 */
#include "engine/navigation/navigation_mesh.h"

#include "engine/base/errors.h"
#include "engine/log/log.h"
#include "engine/navigation/baking.h"
#include "engine/navigation/walkable_surface.h"
#include "engine/render/gizmos.h"

namespace engine {

namespace {

constexpr Color kOutlineColor{0.0f, 0.55f, 0.85f, 1.0f};

}  // namespace

void NavigationMesh::Describe(TypeBuilder<NavigationMesh>& type) {
    type.Field("WalkerRadius", &NavigationMesh::WalkerRadius)
        .Field("WalkerHeight", &NavigationMesh::WalkerHeight)
        .Field("StepHeight", &NavigationMesh::StepHeight)
        .Field("MaxSlope", &NavigationMesh::MaxSlope)
        .Field("CellSize", &NavigationMesh::CellSize)
        .Field("Layers", &NavigationMesh::Layers);
}

NavigationMesh::NavigationMesh() = default;
NavigationMesh::~NavigationMesh() = default;

const WalkableSurface& NavigationMesh::Surface() {
    if (!surface_) {
        // Stored before baking, so that after a failure the empty surface stays and later calls do
        // not bake, and log, again.
        surface_ = std::make_unique<WalkableSurface>();
        Guarded([this] { surface_->Load(Bake(*this)); }, this);
    }
    return *surface_;
}

void NavigationMesh::HandleValidated() {
    if (CellSize <= 0.0f || WalkerHeight <= 0.0f || WalkerRadius < 0.0f || StepHeight < 0.0f) {
        throw ArgumentError("CellSize and WalkerHeight must be above 0, and no size below it.");
    }
}

void NavigationMesh::HandleDisabled() {
    Enrolled::HandleDisabled();
    surface_.reset();
}

void NavigationMesh::HandleDrawGizmos() {
    // Without this test, drawing would bake a surface for a disabled component.
    if (IsActiveAndEnabled()) {
        Gizmos::SetColor(kOutlineColor);
        for (const auto& [from, to] : Surface().Edges()) {
            Gizmos::DrawLine(from, to);
        }
    }
}

void NavigationArea::Describe(TypeBuilder<NavigationArea>& type) {
    type.Field("Area", &NavigationArea::Area).Field("IsWalkable", &NavigationArea::IsWalkable);
}

void NavigationArea::HandleValidated() {
    // Each area becomes one bit of a polygon's 16-bit flags.
    if (Area < 0 || Area >= kCount) {
        throw ArgumentError("Area must be from 0 to 15.");
    }
}

}  // namespace engine
