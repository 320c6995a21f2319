#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite stretched over the rectangle and tinted by the colour, or with no sprite a plain panel.
class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    Ref<engine::Sprite> Sprite;
    /// The share that shows, from the left.
    float FillAmount = 1.0f;

    // For a panel.
    float CornerRadius = 0.0f;
    /// Shades from `Color` at the top to this.
    std::optional<engine::Color> BottomColor;
    float BorderWidth = 0.0f;
    engine::Color BorderColor;
    /// Fades the edge over this distance, for a shadow or a glow.
    float Softness = 0.0f;

    bool IsDrawn() const override { return true; }
    void Paint(Painter& painter, const Rect& rect) override;
};

}  // namespace engine
