/*
 * Turns panels, pictures and glyphs into quads, and groups these into batches. Each `Add` packs
 * what its kind needs into the shared vertex format, `Place` applies the transform in force, and
 * `Append` extends the last batch or opens a new one. Earlier batches are never reopened, which
 * keeps the painting order. Transform and clip must be set before the things they apply to.
 */
#include "engine/render/flat_list.h"

#include "engine/render/screen.h"

namespace engine {

namespace {

constexpr float kLargeArea = Screen::kWidth * Screen::kHeight / 32;

// Rectangles that do not meet give a negative width or height, which the caller takes as nothing
// to draw.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    const Vec2 size = glm::min(a.Max(), b.Max()) - min;
    return {min.x, min.y, size.x, size.y};
}

}  // namespace

void FlatList::Add(const FlatPanel& panel) {
    const Rect shown = Intersection(panel.Area, panel.Visible.value_or(panel.Area));
    if (shown.Width <= 0.0f || shown.Height <= 0.0f) {
        return;
    }
    const Vec2 half = panel.Area.Size() * 0.5f;
    // Measured from the centre of the whole panel, so a cut leaves corners and border in place: a
    // panel 100 wide that shows from 30 on starts at 30 - 50 = -20.
    const Vec2 offset = shown.Min() - panel.Area.Min() - half;
    Quad quad =
        Place(shown, {offset.x, offset.y, shown.Width, shown.Height},
              {.Rim = PackPremultiplied(panel.BorderColor),
               .Form = {half, std::min({panel.CornerRadius, half.x, half.y}), panel.BorderWidth},
               .Style = {kPanel, panel.Softness}});
    for (Vertex& corner : quad) {
        // Runs from 0 at the bottom of the whole area to 1 at its top, so a cut panel keeps its
        // own slice of the gradient.
        const float height = (corner.Point.y + half.y) / panel.Area.Height;
        corner.Fill = PackPremultiplied(Lerp(panel.Bottom, panel.Top, height));
        if (panel.BorderWidth <= 0.0f) {
            corner.Rim = corner.Fill;
        }
    }
    Append(quad, kPanel, nullptr);
}

void FlatList::Add(const FlatPicture& picture, const Texture& texture) {
    const Vertex common{.Fill = PackPremultiplied(picture.Tint), .Style = {kPicture, 0}};
    Append(Place(picture.Area, picture.Source, common), kPicture, &texture);
}

void FlatList::Add(const FlatGlyph& glyph, const Texture& atlas) {
    // The outline reaches to a lower value than the fill: an edge of 0.5 and a width of 0.1 end it
    // at 0.4.
    const Vertex common{
        .Fill = PackPremultiplied(glyph.Fill),
        .Rim = PackPremultiplied(glyph.OutlineWidth > 0.0f ? glyph.OutlineColor : glyph.Fill),
        .Form = {glyph.Edge, glyph.Edge - glyph.OutlineWidth, 0, 0},
        .Style = {kGlyph, 0}};
    Append(Place(glyph.Area, glyph.Source, common, glyph.Slant), kGlyph, &atlas);
}

void FlatList::Clear() {
    transform_ = Mat4(1.0f);
    clip_.reset();
    vertices_.clear();
    batches_.clear();
}

FlatList::Quad FlatList::Place(const Rect& area, const Rect& points, const Vertex& common,
                               float slant) const {
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        // Counts through (0, 0), (1, 0), (0, 1) and (1, 1), so the slant moves just the top two
        // corners.
        const Vec2 corner(i % 2, i / 2);
        const Vec2 local = area.Min() + area.Size() * corner + Vec2(slant * corner.y, 0);
        quad[i] = common;
        quad[i].Position = Vec3(transform_ * Vec4(local, 0, 1));
        quad[i].Point = points.Min() + points.Size() * corner;
    }
    return quad;
}

void FlatList::Append(const Quad& quad, Kind kind, const Texture* texture) {
    const Vec3& origin = quad[0].Position;
    const bool isLarge =
        glm::length(glm::cross(quad[1].Position - origin, quad[2].Position - origin)) > kLargeArea;
    const auto textureOf = [kind](Batch& batch) -> const Texture*& {
        return kind == kGlyph ? batch.Atlas : batch.Picture;
    };
    const auto fits = [&](Batch& batch) {
        // Small things of different kinds may mix, but as soon as either side is large, the kinds
        // must be the same. A texture slot that is still empty takes any texture.
        return batch.Clip == clip_ && (batch.Kinds == kind || !(batch.IsLarge || isLarge)) &&
               (!texture || !textureOf(batch) || textureOf(batch) == texture);
    };
    if (batches_.empty() || !fits(batches_.back())) {
        batches_.push_back({.First = static_cast<int>(vertices_.size()), .Clip = clip_});
    }

    Batch& batch = batches_.back();
    batch.Kinds |= kind;
    batch.IsLarge |= isLarge;
    if (texture) {
        textureOf(batch) = texture;
    }
    // Two triangles that share the diagonal from 1 to 2 and turn the same way.
    for (const std::size_t corner : {0, 2, 1, 1, 2, 3}) {
        vertices_.push_back(quad[corner]);
        ++batch.Count;
    }
}

}  // namespace engine
