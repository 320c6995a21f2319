/*
 * Copies meshes and textures into OpenGL objects when they are first bound and again after their
 * version changes. Each Bind finds the copy by object id, binds it and compares the stored
 * version, so an unchanged source costs no upload. The uploads act on whatever is bound at the
 * time, so binding has to come first. Sweep drops the copies whose id no longer resolves to an
 * object.
 */
#include "engine/render/gl/uploads.h"

#include <vector>

#include "engine/render/packed_color.h"

namespace engine::gl {

namespace {

// The attribute list in Bind repeats the component counts and types of these members, so the two
// have to change together.
struct Vertex {
    Vec3 Position;
    Vec3 Normal;
    PackedColor Color;
    Vec2 Point;
    Vec3 WeldedNormal;
};

// Fills in what a mesh may lack: calculated normals, white, and a texture coordinate of zero. A
// list that is not empty is indexed by vertex, so it must be at least as long as Vertices.
std::vector<Vertex> Interleave(const MeshData& data) {
    const std::vector<Vec3> normals = data.Normals.empty() ? CalculateNormals(data) : data.Normals;
    const std::vector<Vec3> welded = WeldNormals(data.Vertices, normals);
    std::vector<Vertex> vertices(data.Vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {
            data.Vertices[i], normals[i], Pack(data.Colors.empty() ? kWhite : data.Colors[i]),
            data.TextureCoordinates.empty() ? Vec2(0.0f) : data.TextureCoordinates[i], welded[i]};
    }
    return vertices;
}

/// Otherwise the colour of clear pixels would bleed into their neighbours.
std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> rgba) {
    std::vector<std::uint8_t> bytes(rgba.begin(), rgba.end());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Setting the two low bits gives the index of the pixel's alpha, so byte 5 is scaled by
        // byte 7. Alpha itself is skipped and stays as it was.
        if (const std::size_t alpha = i | 3U; i != alpha) {
            // Adding 127 rounds to the nearest value: a colour of 100 with an alpha of 130 gives
            // 13127 / 255 = 51, where plain division would give 50.
            bytes[i] = static_cast<std::uint8_t>((bytes[i] * bytes[alpha] + 127) / 255);
        }
    }
    return bytes;
}

void Upload(const Bitmap& pixels) {
    // Rows are tightly packed. With the default alignment of 4, a one-byte format whose width is
    // not a multiple of 4 would be read askew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool isAlpha = pixels.Format() == PixelFormat::Alpha;
    if (isAlpha) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, pixels.Width(), pixels.Height(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, pixels.Bytes().data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, Premultiplied(pixels.Bytes()).data());
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // Alpha bitmaps get no mipmaps, so a filter that asks for them would leave the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    isAlpha ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    // The single channel is repeated in all four, which reads as premultiplied white. Both cases
    // set the swizzle because a texture may change format between versions.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, isAlpha ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, isAlpha ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, isAlpha ? GL_RED : GL_ALPHA);
}

}  // namespace

Uploads::Uploads() {
    Bitmap pixels(2, 2);
    std::ranges::fill(pixels.Bytes(), 255);
    white_.EditPixels() = std::move(pixels);
}

void Uploads::Bind(const Mesh& mesh) {
    MeshCopy& copy = meshes_[mesh.GetObjectId()];
    // The vertex array records the index buffer and the attributes, so it must be bound before
    // they are set up below. Binding it again later restores them.
    glBindVertexArray(copy.Array);
    // A new entry has an empty version, which equals no number, so the first call always uploads.
    if (std::exchange(copy.Version, mesh.Version()) == mesh.Version()) {
        return;
    }
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.Indices, mesh.Triangles(), GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, copy.Vertices, Interleave(mesh.Data()), GL_STATIC_DRAW);
    SetAttributes({{0, 3, offsetof(Vertex, Position)},
                   {1, 3, offsetof(Vertex, Normal)},
                   {2, 4, offsetof(Vertex, Color), GL_UNSIGNED_BYTE},
                   {3, 2, offsetof(Vertex, Point)},
                   {4, 3, offsetof(Vertex, WeldedNormal)}},
                  sizeof(Vertex));
}

void Uploads::Bind(TextureUnit unit, const Texture* texture, GLint wrap) {
    const Texture& source = texture ? *texture : white_;
    TextureCopy& copy = textures_[source.GetObjectId()];
    BindTexture(unit, copy.Name);
    if (std::exchange(copy.Version, source.Version()) != source.Version()) {
        Upload(source.Pixels());
    }
    // Wrapping belongs to the texture object, not to the unit, so it is set on each call in case
    // the last user chose another mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Uploads::Sweep() {
    const auto isDead = [](const auto& entry) { return !ObjectTable::Find(entry.first); };
    std::erase_if(meshes_, isDead);
    std::erase_if(textures_, isDead);
}

}  // namespace engine::gl
