#pragma once

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace engine {

/// A rectangle of a texture, for a canvas to show.
class Sprite : public Asset {
public:
    static void Describe(TypeBuilder<Sprite>& type);

    /// A new asset, which lasts until `Destroy` or the end of the launch.
    static Ref<Sprite> Create(Ref<engine::Texture> texture, const engine::Rect& rect,
                              const Vec2& pivot, float pixelsPerUnit);

    Ref<engine::Texture> Texture;
    /// In pixels from the bottom left. A file that leaves it out gets the whole texture.
    engine::Rect Rect;
    /// As a share of `Rect`.
    Vec2 Pivot{0.5f};
    float PixelsPerUnit = 100.0f;

    /// Called before the sprite is drawn, for one that makes its texture only when it is needed.
    virtual void PrepareTexture() {}

    /// `Rect` as a share of the texture.
    engine::Rect TextureCoordinates() const;

protected:
    void HandleValidated() override;
};

}  // namespace engine
