#pragma once

#include <memory>

#include "engine/render/enrolled.h"
#include "engine/scene/layers.h"

namespace engine {

class WalkableSurface;

/// Where a walker of a given size can go among the scene's solid colliders that have no
/// `Rigidbody`. It is worked out when first asked about, and again after each time it is enabled.
class NavigationMesh : public Enrolled<NavigationMesh> {
public:
    static void Describe(TypeBuilder<NavigationMesh>& type);

    NavigationMesh();
    ~NavigationMesh() override;

    float WalkerRadius = 0.5f;
    float WalkerHeight = 2.0f;
    float StepHeight = 0.4f;
    float MaxSlope = 45.0f;
    /// The grain in which the geometry is looked at.
    float CellSize = 0.125f;
    LayerMask Layers = kAllLayers;

    /// For this folder. Geometry that cannot be worked out logs one error, and leaves it empty.
    const WalkableSurface& Surface();

protected:
    void HandleValidated() override;
    void HandleDisabled() override;
    void HandleDrawGizmos() override;

private:
    std::unique_ptr<WalkableSurface> surface_;
};

/// Puts the tops of the colliders on its object and below it into an area of their own.
class NavigationArea : public Component {
public:
    static constexpr int kCount = 16;

    static void Describe(TypeBuilder<NavigationArea>& type);

    /// From 0 to 15.
    int Area = 0;
    bool IsWalkable = true;

protected:
    void HandleValidated() override;
};

}  // namespace engine
