/*
 * Gathers what a frame has to draw. Collect emits a signal with this list, and its subscribers can
 * fill the list through the Add methods. Meshes, outlines, billboards and lights are tested
 * against the view first, while triangles are taken as they come. Meshes and materials are kept by
 * address, so they must outlive the use of the collected content.
 */
#include "engine/render/draw_list.h"

#include "engine/base/launch.h"
#include "engine/render/frame_content.h"

namespace engine {

namespace {

struct Collectors {
    Signal<DrawList&> Collecting;
};

MeshInstance InstanceAt(const Mat4& localToWorld, const Color& color, const Vec3& finish) {
    // glm stores columns, so the transpose makes rows available by index. The fourth row is
    // dropped, which loses nothing as long as the matrix is affine.
    const Mat4 rows = glm::transpose(localToWorld);
    return {{rows[0], rows[1], rows[2]}, Pack(color), finish};
}

}  // namespace

const Signal<DrawList&>& DrawList::Collecting() {
    return PerLaunch<Collectors>().Collecting;
}

void DrawList::Collect() {
    PerLaunch<Collectors>().Collecting.Emit(*this);
}

const View& DrawList::GetView() const {
    return content_.View;
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const Mat4& localToWorld,
                       const Color& tint, bool castsShadows) {
    const Bounds bounds = mesh.LocalBounds().Transformed(localToWorld);
    const View& view = content_.View;
    const bool isSeen = view.Sees(bounds);
    // Judged apart from isSeen, because a mesh outside the view can still throw its shadow into
    // it. A transparent material casts none.
    const bool isCaster =
        castsShadows && !material.IsTransparent && content_.Sun.MayShade(bounds, view);
    if ((!isSeen && !isCaster) || bounds.Min == bounds.Max) {
        return;
    }

    const MeshInstance instance =
        InstanceAt(localToWorld, material.Color * tint,
                   {material.Gloss, material.Emission, material.BurnAmount()});
    if (isCaster) {
        content_.ShadowCasters.push_back(
            {&mesh.CasterFor(localToWorld, content_.Sun.Direction), nullptr, 0, 0.0f, instance});
    }
    if (isSeen) {
        // Of solid things the largest go first: they have the most pixels and the fewest triangles,
        // so they can be filled while the rest are still being placed.
        const float order = material.IsTransparent ? -glm::distance(bounds.Center(), view.Position)
                                                   : -SquaredLength(bounds.Size());
        // Both kinds of order are negated, so the smaller value belongs to the farther transparent
        // mesh or the larger solid one: squared sizes 9 and 4 become -9 and -4.
        content_.Meshes.push_back({&mesh, &material, material.Queue(), order, instance});
    }
}

void DrawList::AddOutline(const Mesh& mesh, const Mat4& localToWorld, const Color& color,
                          float width) {
    if (width > 0.0f && content_.View.Sees(mesh.LocalBounds().Transformed(localToWorld))) {
        content_.Outlines.push_back(
            {&mesh, nullptr, 0, 0.0f, InstanceAt(localToWorld, color, {width, 0, 0})});
    }
}

void DrawList::AddBillboard(const Billboard& billboard) {
    const View& view = content_.View;
    // A box as wide as the diagonal holds the billboard at any angle: 3 by 4 needs 5.
    if (!view.Sees(Bounds::Around(billboard.Position, Vec3(glm::length(billboard.Size))))) {
        return;
    }
    const float cosine = std::cos(glm::radians(billboard.Angle));
    const float sine = std::sin(glm::radians(billboard.Angle));
    const Vec3 right = (view.Right * cosine + view.Up * sine) * (billboard.Size.x / 2);
    const Vec3 up = (view.Up * cosine - view.Right * sine) * (billboard.Size.y / 2);
    // The color is multiplied by alpha here, and Additive then lowers only the stored alpha. With
    // alpha 0.5 and Additive 1, the color is halved and the stored alpha is 0, so a premultiplied
    // blend adds the color without dimming what lies behind.
    const float alpha = Clamp01(billboard.Color.A);
    const PackedColor color =
        Pack((billboard.Color * alpha).WithAlpha(alpha * (1.0f - billboard.Additive)));
    // Two triangles with the same winding that share a diagonal. Each vertex also carries its
    // corner, from -1 to 1, and the shape.
    for (const Vec2& corner :
         {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        content_.Billboards.push_back({billboard.Position + right * corner.x + up * corner.y, color,
                                       Vec3(corner, static_cast<float>(billboard.Shape))});
    }
}

void DrawList::AddTriangle(const std::array<Vec3, 3>& corners, const std::array<Color, 3>& colors,
                           int queue) {
    std::vector<EffectVertex>& vertices = content_.Ribbons[queue];
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices.push_back({corners[i], PackPremultiplied(colors[i]), Vec3(0.0f)});
    }
}

void DrawList::AddLight(const PointLight& light) {
    // A light reaches Range to either side, so its box is twice that across.
    if (light.Range > 0.0f &&
        content_.View.Sees(Bounds::Around(light.Position, Vec3(2 * light.Range)))) {
        content_.Lights.push_back(light);
    }
}

FlatList& DrawList::InWorld() {
    return content_.InWorld;
}

FlatList& DrawList::OnScreen() {
    return content_.OnScreen;
}

const std::vector<Gizmo>& DrawList::GetGizmos() const {
    return content_.Gizmos;
}

}  // namespace engine
