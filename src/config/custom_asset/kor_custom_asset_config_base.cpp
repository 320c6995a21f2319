/*
 * Keeps a config's event handlers registered at most once, and leaves default configs out
 * altogether. `Initialize` registers them, `HandleDisabled` takes them off, and one flag shared by
 * the two records the current state.
 */
#include "config/custom_asset/kor_custom_asset_config_base.h"

#include "config/custom_asset/kor_custom_asset_config_utils.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset::Model {

void KorCustomAssetConfigBase::Describe(engine::TypeBuilder<KorCustomAssetConfigBase>& type) {
    type.Base<IKorCustomAssetConfig, IKorConfig, IKorInitializable, LifeCycle::IKorResettable>()
        .Abstract()
        .JsonOptIn();
}

std::string_view KorCustomAssetConfigBase::DefaultName() const {
    return Utils::KorCustomAssetConfigUtils::DefaultConfigName;
}

void KorCustomAssetConfigBase::Initialize() {
    if (IsDefault()) {
        return;
    }
    // A second `Initialize` with no disabling in between drops the old handlers first, so that
    // they are not registered twice.
    if (isRegisteredEventHandlers_) {
        UnRegisterEventHandlers();
    }
    RegisterEventHandlers();
    isRegisteredEventHandlers_ = true;
    SetIsInitialized(true);
}

void KorCustomAssetConfigBase::HandleValidated() {
    if (!IsDefault()) {
        onEditorValidation_.Emit(*this);
    }
}

void KorCustomAssetConfigBase::HandleDisabled() {
    // The flag keeps a config that was never initialized, or is already disabled, from
    // unregistering handlers it does not have.
    if (!IsDefault() && isRegisteredEventHandlers_) {
        UnRegisterEventHandlers();
        isRegisteredEventHandlers_ = false;
    }
}

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset::Model
