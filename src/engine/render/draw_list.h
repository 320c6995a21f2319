#pragma once

#include <array>
#include <vector>

#include "engine/mesh/mesh.h"
#include "engine/reactive/signal.h"
#include "engine/render/flat_list.h"
#include "engine/render/gizmos.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace engine {

/// `Glow` is a disc that fades from its middle outwards.
enum class BillboardShape { Disc, Glow, Star, Ring, Square };

/// An unlit shape that faces the camera.
struct Billboard {
    Vec3 Position{0.0f};
    Vec2 Size{1.0f};
    /// Anticlockwise on the screen.
    float Angle = 0.0f;
    engine::Color Color;
    BillboardShape Shape = BillboardShape::Disc;
    /// From 0, which covers what is behind, to 1, which only adds light to it.
    float Additive = 0.0f;
};

struct PointLight {
    Vec3 Position{0.0f};
    /// With the intensity multiplied in.
    engine::Color Color;
    float Range = 0.0f;
};

struct FrameContent;

/// Takes what one frame shows. Whatever is out of sight is dropped, and the rest is sorted and
/// batched. Meshes, materials and textures must outlast the frame.
class DrawList {
public:
    /// Raised for each frame that is drawn, which need not be every step. This is how the
    /// facilities above add what they show.
    static const Signal<DrawList&>& Collecting();

    /// Raises `Collecting`.
    void Collect();

    explicit DrawList(FrameContent& content) : content_(content) {}

    const View& GetView() const;

    /// `tint` multiplies the material's colour.
    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& localToWorld,
                 const Color& tint = kWhite, bool castsShadows = false);

    /// `width` is in pixels of the screen.
    void AddOutline(const Mesh& mesh, const Mat4& localToWorld, const Color& color, float width);

    /// They are painted in the order they are added, in one draw call.
    void AddBillboard(const Billboard& billboard);

    /// Unlit, and seen from both sides.
    void AddTriangle(const std::array<Vec3, 3>& corners, const std::array<Color, 3>& colors,
                     int queue);

    /// The few that are nearest to the camera take effect.
    void AddLight(const PointLight& light);

    /// In the world: hidden by what is solid, faded by the fog, and painted over what is
    /// transparent. Add the farthest first.
    FlatList& InWorld();

    /// In pixels of the screen, over everything else.
    FlatList& OnScreen();

    /// The frame's gizmos, if it has any. Their texts are for whoever can set type to add.
    const std::vector<Gizmo>& GetGizmos() const;

private:
    FrameContent& content_;
};

}  // namespace engine
