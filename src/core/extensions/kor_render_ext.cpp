/*
 * Finds the outermost vertices of a mesh, wraps a texture in a sprite and draws debug labels. The
 * four vertex searches share one scan, which is told the axis and the direction.
 */
#include "core/extensions/kor_render_ext.h"

#include <utility>

#include "engine/render/gizmos.h"

namespace Korvane::Engine::Extensions {

using engine::Vec3;

namespace {

Vec3 Furthest(const engine::Mesh& mesh, int axis, float sign) {
    Vec3 furthest(0.0f);
    // Starting at infinity on the far side lets any finite vertex win the first comparison.
    furthest[axis] = -sign * engine::kInfinity;
    for (const Vec3& vertex : mesh.Vertices()) {
        // The sign turns a search for the lowest into one for the highest. With -1, the heights 2
        // and -3 become -2 and 3, so -3 wins.
        if (sign * vertex[axis] > sign * furthest[axis]) {
            furthest = vertex;
        }
    }
    return furthest;
}

}  // namespace

Vec3 KorMeshExt::GetTopVertex(const engine::Mesh& src) {
    return Furthest(src, 1, 1.0f);
}

Vec3 KorMeshExt::GetBottomVertex(const engine::Mesh& src) {
    return Furthest(src, 1, -1.0f);
}

Vec3 KorMeshExt::GetRightVertex(const engine::Mesh& src) {
    return Furthest(src, 0, 1.0f);
}

Vec3 KorMeshExt::GetLeftVertex(const engine::Mesh& src) {
    return Furthest(src, 0, -1.0f);
}

engine::Ref<engine::Sprite> KorTexture2DExt::ConvertToSprite(engine::Texture& src) {
    constexpr float kPixelsPerUnit = 100.0f;
    const engine::Rect whole{0, 0, static_cast<float>(src.Width()),
                             static_cast<float>(src.Height())};
    // The pivot is a fraction of the size, and 200 pixels span 2 units.
    return engine::Sprite::Create(&src, whole, engine::Vec2(0.5f), kPixelsPerUnit);
}

void KorDebugTextExt::DrawText(std::string text, const Vec3& position,
                               std::optional<engine::Color> color, int fontSize, float yOffset) {
    engine::Gizmos::DrawText(std::move(text), position, color.value_or(engine::kWhite), fontSize,
                             yOffset);
}

}  // namespace Korvane::Engine::Extensions
