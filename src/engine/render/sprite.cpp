/*
 * Creates sprites in code, checks the ones that come from files, and converts their pixel
 * rectangle to shares of the texture.
 */
#include "engine/render/sprite.h"

#include "engine/assets/assets.h"
#include "engine/base/errors.h"

namespace engine {

namespace {

Vec2 SizeOf(const Texture& texture) {
    return {texture.Width(), texture.Height()};
}

}  // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Field("Texture", &Sprite::Texture)
        .Field("Rect", &Sprite::Rect)
        .Field("Pivot", &Sprite::Pivot)
        .Field("PixelsPerUnit", &Sprite::PixelsPerUnit);
}

Ref<Sprite> Sprite::Create(Ref<engine::Texture> texture, const engine::Rect& rect,
                           const Vec2& pivot, float pixelsPerUnit) {
    // The fields are filled in after the asset exists, and nothing here replaces a default
    // rectangle with the whole texture.
    const Ref<Sprite> sprite = Assets::Create<Sprite>();
    sprite->Texture = texture;
    sprite->Rect = rect;
    sprite->Pivot = pivot;
    sprite->PixelsPerUnit = pixelsPerUnit;
    return sprite;
}

Rect Sprite::TextureCoordinates() const {
    // Needs a Texture. A rectangle at 128, 0 of 64 by 64 in a 256 by 256 texture gives 0.5, 0,
    // 0.25, 0.25.
    const Vec2 size = SizeOf(*Texture);
    return {Rect.X / size.x, Rect.Y / size.y, Rect.Width / size.x, Rect.Height / size.y};
}

void Sprite::HandleValidated() {
    if (!Texture) {
        throw ArgumentError("A sprite needs a Texture.");
    }
    if (Rect == engine::Rect()) {
        const Vec2 size = SizeOf(*Texture);
        Rect = {0, 0, size.x, size.y};
    }
}

}  // namespace engine
