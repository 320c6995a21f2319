#include "config/custom_asset/kor_serializable_sprite.h"

namespace Korvane::Engine::Data::Configuration::Model {

void KorSerializableSprite::Describe(engine::TypeBuilder<KorSerializableSprite>& type) {
    type.Field("rect", &KorSerializableSprite::rect_)
        .Field("pixelsPerUnit", &KorSerializableSprite::pixelsPerUnit_)
        .Field("pivot", &KorSerializableSprite::pivot_)
        .Field("bytes", &KorSerializableSprite::bytes_);
}

engine::Ref<engine::Sprite> KorSerializableSprite::Sprite() {
    if (bytes_.empty()) {
        return nullptr;
    }
    if (!sprite_) {
        const auto texture =
            engine::Texture::Create(engine::Bitmap::Decode(bytes_, "A stored sprite"));
        sprite_ = engine::Sprite::Create(texture, rect_, pivot_, pixelsPerUnit_);
    }
    return sprite_;
}

void KorSerializableSprite::SetSprite(engine::Ref<engine::Sprite> sprite) {
    if (sprite) {
        bytes_ = sprite->Texture->Pixels().EncodePng();
        rect_ = sprite->Rect;
        pixelsPerUnit_ = sprite->PixelsPerUnit;
        pivot_ = sprite->Pivot;
    }
    sprite_ = sprite;
}

}  // namespace Korvane::Engine::Data::Configuration::Model
