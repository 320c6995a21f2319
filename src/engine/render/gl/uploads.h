#pragma once

#include <unordered_map>

#include "engine/mesh/mesh.h"
#include "engine/render/gl/objects.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// Keeps the driver's copies of meshes and textures up to date.
class Uploads {
public:
    Uploads();

    /// Binds a vertex array that has the mesh in the attributes 0 to 4.
    void Bind(const Mesh& mesh);

    /// Null binds plain white.
    void Bind(TextureUnit unit, const Texture* texture, GLint wrap);

    /// Drops the copies of what has been destroyed.
    void Sweep();

private:
    struct MeshCopy {
        std::optional<std::uint32_t> Version;
        VertexArray Array;
        Buffer Vertices;
        Buffer Indices;
    };
    struct TextureCopy {
        std::optional<std::uint32_t> Version;
        TextureName Name;
    };

    std::unordered_map<ObjectId, MeshCopy> meshes_;
    std::unordered_map<ObjectId, TextureCopy> textures_;
    Texture white_;
};

}  // namespace engine::gl
