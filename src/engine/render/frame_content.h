#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/frame_stats.h"
#include "engine/render/sunlight.h"

namespace engine {

/// What may differ between the meshes of one draw call.
struct MeshInstance {
    /// The first three rows of the matrix from the mesh to the world.
    std::array<Vec4, 3> Rows;
    PackedColor Color;
    /// Gloss, emission and burn amount; for an outline, its width in `x`.
    Vec3 Finish;
};

struct MeshItem {
    const engine::Mesh* Mesh;
    /// Null for an outline or a shadow.
    const engine::Material* Material;
    int Queue;
    /// Within a queue, lower is drawn first.
    float Order;
    MeshInstance Instance;

    /// Mirroring turns the order of every triangle's corners round.
    bool IsMirrored() const {
        const auto& [x, y, z] = Instance.Rows;
        return glm::dot(glm::cross(Vec3(x), Vec3(y)), Vec3(z)) < 0.0f;
    }
};

/// A corner of a billboard, or of a ribbon.
struct EffectVertex {
    Vec3 Position;
    /// Premultiplied.
    PackedColor Color;
    /// The offset from a billboard's middle, and its shape.
    Vec3 Form;
};

/// Everything that one frame shows, culled and ready to be painted. It needs no graphics.
struct FrameContent {
    static constexpr std::size_t kMostLights = 4;

    /// Replaces the content with what the launch shows now.
    void Gather(GizmoPass gizmos);

    engine::View View;
    SkyGradient Sky;
    Atmosphere Air;
    Sunlight Sun;
    std::vector<PointLight> Lights;

    std::vector<MeshItem> Meshes;
    std::vector<MeshItem> ShadowCasters;
    std::vector<MeshItem> Outlines;
    /// Triangles, by render queue.
    std::map<int, std::vector<EffectVertex>> Ribbons;
    std::vector<EffectVertex> Billboards;
    FlatList InWorld;
    FlatList OnScreen;
    std::vector<Gizmo> Gizmos;
};

}  // namespace engine
