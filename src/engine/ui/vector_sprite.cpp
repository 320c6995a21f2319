/*
 * Paints a list of shapes into a texture the first time it is asked for. Validation turns size and
 * resolution into a pixel rectangle, from which PrepareTexture makes a Sheet. The shapes are
 * painted in list order, each over the earlier ones. The sheet works in premultiplied colour
 * throughout, and ToBitmap divides the alpha out again at the end.
 */
#include "engine/ui/vector_sprite.h"

#include <fmt/core.h>

#include "engine/base/errors.h"

namespace engine {

namespace {

constexpr int kLargestSide = 2048;
/// The width of a sharp edge.
constexpr float kEdgePixels = 1.3f;

// The product scales alpha as well, so the original alpha is put back.
Color Premultiplied(const Color& color) {
    return (color * color.A).WithAlpha(color.A);
}

/// Premultiplied pixels with the origin in their middle.
class Sheet {
public:
    Sheet(const glm::ivec2& size, float resolution)
        : size_(size),
          resolution_(resolution),
          pixels_(static_cast<std::size_t>(size.x) * size.y, Color{0, 0, 0, 0}) {}

    void Paint(const VectorShape& shape) {
        const float edge = std::max(shape.Blur, kEdgePixels / resolution_);
        // Falls from 1 at half an edge inside to 0.5 on the boundary and 0 at half an edge
        // outside.
        const auto coverage = [edge](float distance) {
            return glm::smoothstep(0.0f, 1.0f, 0.5f - distance / edge);
        };
        // Past this reach the coverage is 0, so those pixels need no painting.
        const std::vector<Sample> samples = Measure(shape, shape.Outline + edge / 2);
        for (const auto& [x, y, distance] : samples) {
            // Samples come in row order, so front and back hold the lowest and highest rows. Rows
            // 10 to 19 give heights 0 to 0.9; the + 1 keeps a single row from dividing by zero.
            const auto height = static_cast<float>(y - samples.front().Y) /
                                static_cast<float>(samples.back().Y - samples.front().Y + 1);
            Color paint =
                Premultiplied(Lerp(shape.BottomColor.value_or(shape.Color), shape.Color, height));
            if (shape.Outline > 0.0f) {
                // Coverage at the shape's own boundary blends outline into fill; the step after
                // this fades the outer rim of the outline.
                paint = Lerp(Premultiplied(shape.OutlineColor), paint, coverage(distance));
            }
            paint = paint * coverage(distance - shape.Outline);
            Color& pixel = pixels_[static_cast<std::size_t>(y) * size_.x + x];
            // An erasing shape only scales down what is there, by its own alpha and coverage, and
            // adds no colour.
            pixel = pixel * (1.0f - paint.A) + paint * (shape.Erase ? 0.0f : 1.0f);
        }
    }

    Bitmap ToBitmap() const {
        Bitmap bitmap(size_.x, size_.y);
        for (int i = 0; const Color& pixel : pixels_) {
            // Clear pixels are skipped, as an alpha of 0 cannot be divided out.
            if (pixel.A > 0.0f) {
                bitmap.SetPixel(i % size_.x, i / size_.x,
                                (pixel * (1.0f / pixel.A)).WithAlpha(pixel.A));
            }
            ++i;
        }
        return bitmap;
    }

private:
    struct Sample {
        int X;
        int Y;
        float Distance;
    };

    /// The pixels within `reach` of the shape, the bottom row first.
    std::vector<Sample> Measure(const VectorShape& shape, float reach) const {
        std::vector<Sample> samples;
        for (int y = 0; y < size_.y; ++y) {
            for (int x = 0; x < size_.x; ++x) {
                const float distance =
                    shape.DistanceTo((Vec2(x, y) + 0.5f - Vec2(size_) * 0.5f) / resolution_);
                if (distance < reach) {
                    samples.push_back({x, y, distance});
                } else {
                    // No pixel before that one can be within reach.
                    x += std::min(SaturateToInt((distance - reach) * resolution_), size_.x);
                }
            }
        }
        return samples;
    }

    glm::ivec2 size_;
    float resolution_;
    std::vector<Color> pixels_;
};

}  // namespace

void VectorSprite::Describe(TypeBuilder<VectorSprite>& type) {
    type.Base<Sprite>()
        .Field("Size", &VectorSprite::size_)
        .Field("Resolution", &VectorSprite::resolution_)
        .Field("Shapes", &VectorSprite::shapes_);
}

void VectorSprite::PrepareTexture() {
    if (painted_) {
        return;
    }
    Sheet sheet(Rect.Size(), resolution_);
    for (const VectorShape& shape : shapes_) {
        sheet.Paint(shape);
    }
    painted_ = MakeObject<engine::Texture>();
    painted_->EditPixels() = sheet.ToBitmap();
    Texture = painted_.get();
}

void VectorSprite::HandleValidated() {
    const Vec2 pixels = glm::round(size_ * resolution_);
    // Rounding comes first, so a side of 0.4 pixels is refused, while 2048.4 passes as 2048.
    if (std::min(pixels.x, pixels.y) < 1.0f || std::max(pixels.x, pixels.y) > kLargestSide) {
        throw ArgumentError(
            fmt::format("Size times Resolution must be from 1 to {}", kLargestSide));
    }
    Rect = {0.0f, 0.0f, pixels.x, pixels.y};
}

}  // namespace engine
