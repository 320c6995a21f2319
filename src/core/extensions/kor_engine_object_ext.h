#pragma once

#include "engine/base/ref.h"

namespace Korvane::Engine::Extensions::KorObjectExt {

/// As `KorObjectUtil::Destroy`.
void Destroy(engine::Ref<engine::Object> src);
void Destroy(engine::Ref<engine::Object> src, float delay);

/// An asset that has a file is spared, with an error, unless that is allowed.
void DestroyImmediate(engine::Ref<engine::Object> src, bool allowDestroyingAssets = false);

}  // namespace Korvane::Engine::Extensions::KorObjectExt
