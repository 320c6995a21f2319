#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/packed_color.h"
#include "engine/render/texture.h"

namespace engine {

/// A rectangle with round corners and a smooth edge.
struct FlatPanel {
    Rect Area;
    /// The fill runs from one to the other.
    Color Top;
    Color Bottom;
    float CornerRadius = 0.0f;
    /// The border lies inside the area.
    float BorderWidth = 0.0f;
    Color BorderColor;
    /// Fades the edge over this distance inwards, for a shadow or a glow.
    float Softness = 0.0f;
    /// When set, only this part of the area is drawn.
    std::optional<Rect> Visible;
};

struct FlatPicture {
    Rect Area;
    /// As a share of the texture, from its bottom left.
    Rect Source{0, 0, 1, 1};
    Color Tint;
};

/// A shape from an atlas of signed distances: a texture of `PixelFormat::Alpha` whose values rise
/// towards the inside.
struct FlatGlyph {
    Rect Area;
    /// As a share of the atlas, from its bottom left.
    Rect Source;
    Color Fill;
    /// The value, from 0 to 1, at which the shape ends: less is bolder.
    float Edge = 0.5f;
    /// How far below `Edge` the outline ends.
    float OutlineWidth = 0.0f;
    Color OutlineColor = kBlack;
    /// How far the top of the area is moved to the right.
    float Slant = 0.0f;
};

/// Flat things, painted in the order they are added. Neighbours share a draw call as long as they
/// need no second atlas, second picture texture or other clip. Textures must outlast the frame.
class FlatList {
public:
    enum Kind : std::uint8_t { kPanel = 1U << 0U, kPicture = 1U << 1U, kGlyph = 1U << 2U };

    struct Vertex {
        Vec3 Position;
        /// The place in the texture, or the offset from a panel's centre.
        Vec2 Point;
        PackedColor Fill;
        PackedColor Rim;
        /// A panel's half size, radius and border; a glyph's edge and the edge of its outline.
        Vec4 Form;
        /// The kind, and a panel's softness.
        Vec2 Style;
    };

    /// A run of vertices, three to a triangle.
    struct Batch {
        int First = 0;
        int Count = 0;
        unsigned Kinds = 0;
        const Texture* Atlas = nullptr;
        const Texture* Picture = nullptr;
        std::optional<Rect> Clip;
        /// Holds something so large that it is worth a shader of its own kind.
        bool IsLarge = false;
    };

    /// Takes the areas added from now on to the screen, or into the world.
    void SetTransform(const Mat4& transform) { transform_ = transform; }

    /// What is added from now on shows only inside this rectangle of the screen.
    void SetClip(const std::optional<Rect>& clip) { clip_ = clip; }

    void Add(const FlatPanel& panel);
    void Add(const FlatPicture& picture, const Texture& texture);
    void Add(const FlatGlyph& glyph, const Texture& atlas);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

    void Clear();

private:
    /// Bottom left, bottom right, top left, top right.
    using Quad = std::array<Vertex, 4>;

    Quad Place(const Rect& area, const Rect& points, const Vertex& common, float slant = 0) const;
    void Append(const Quad& quad, Kind kind, const Texture* texture);

    Mat4 transform_{1.0f};
    std::optional<Rect> clip_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
