/*
 * Passes the destruction of objects on to the project's helper or to the engine. Only the
 * immediate form adds a check of its own.
 */
#include "core/extensions/kor_engine_object_ext.h"

#include <fmt/core.h>

#include "core/utils/kor_object_util.h"
#include "engine/assets/asset.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"

namespace Korvane::Engine::Extensions::KorObjectExt {

void Destroy(engine::Ref<engine::Object> src) {
    Utils::KorObjectUtil::Destroy(src);
}

void Destroy(engine::Ref<engine::Object> src, float delay) {
    engine::Destroy(src, delay);
}

void DestroyImmediate(engine::Ref<engine::Object> src, bool allowDestroyingAssets) {
    const auto asset = src.As<engine::Asset>();
    // An object that is not an asset, or an asset with an empty path, gets past this check without
    // `allowDestroyingAssets`.
    if (asset && !asset->AssetPath().empty() && !allowDestroyingAssets) {
        engine::Log::Error(
            fmt::format("Destroying the asset \"{}\" is not allowed.", asset->AssetPath()));
        return;
    }
    engine::DestroyImmediate(src);
}

}  // namespace Korvane::Engine::Extensions::KorObjectExt
