#pragma once

#include "config/custom_asset/kor_custom_asset_config_ext.h"

namespace Korvane::Engine::Quest {

/// What quests and goals share: they write their cache file whenever one of their values changes.
class SelfSavingConfig : public Data::Configuration::CustomAsset::Model::KorCustomAssetConfigBase {
protected:
    static constexpr engine::Mark kSaved =
        engine::Mark::SerializeField | engine::Mark::JsonProperty;

    SelfSavingConfig() = default;

    void SaveOnChangeOf(const auto&... values) {
        const auto save = [this] {
            Data::Configuration::CustomAsset::Extensions::KorCustomAssetConfigExt::Save(*this);
        };
        (values.Subscribe(save).AddTo(Disposables()), ...);
    }
};

}  // namespace Korvane::Engine::Quest
