#pragma once

#include "core/singleton/kor_custom_asset_singletons.h"

namespace Korvane::HyperCasual::CustomAsset {

/// An asset singleton with no values of its own.
class TavBootSceneLoader
    : public Engine::DesignPatterns::Singleton::CustomAsset::KorLoadedCustomAssetSingletonBase<
          TavBootSceneLoader> {};

}  // namespace Korvane::HyperCasual::CustomAsset
