#pragma once

#include <optional>
#include <string>

#include "engine/mesh/mesh.h"
#include "engine/render/sprite.h"

namespace Korvane::Engine::Extensions {

/// In the mesh's own space; of equals, the first. An empty mesh gives a point at infinity, on the
/// side opposite to the one asked for.
namespace KorMeshExt {

engine::Vec3 GetTopVertex(const engine::Mesh& src);
engine::Vec3 GetBottomVertex(const engine::Mesh& src);
engine::Vec3 GetRightVertex(const engine::Mesh& src);
engine::Vec3 GetLeftVertex(const engine::Mesh& src);

}  // namespace KorMeshExt

namespace KorTexture2DExt {

/// A new sprite of the whole texture, with its pivot in the middle.
engine::Ref<engine::Sprite> ConvertToSprite(engine::Texture& src);

}  // namespace KorTexture2DExt

namespace KorDebugTextExt {

/// A gizmo label, so players never see it. `yOffset` moves it down by so many pixels.
void DrawText(std::string text, const engine::Vec3& position,
              std::optional<engine::Color> color = {}, int fontSize = 0, float yOffset = 0.0f);

}  // namespace KorDebugTextExt

}  // namespace Korvane::Engine::Extensions
