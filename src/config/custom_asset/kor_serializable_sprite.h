#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/sprite.h"

namespace Korvane::Engine::Data::Configuration::Model {

/// A sprite that can travel in JSON, with its texture as a PNG.
class KorSerializableSprite {
public:
    static void Describe(engine::TypeBuilder<KorSerializableSprite>& type);

    /// Rebuilt from the PNG when it is first asked for, and empty when there is none. Throws
    /// `FormatError` for a damaged one.
    engine::Ref<engine::Sprite> Sprite();
    void SetSprite(engine::Ref<engine::Sprite> sprite);

private:
    engine::Rect rect_;
    float pixelsPerUnit_ = 0.0f;
    engine::Vec2 pivot_{0.0f};
    std::vector<std::uint8_t> bytes_;
    engine::Ref<engine::Sprite> sprite_;
};

}  // namespace Korvane::Engine::Data::Configuration::Model
