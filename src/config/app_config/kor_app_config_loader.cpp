/*
 * Makes one config for each concrete config class, from the preferences or else from the class's
 * factory, and writes them all back as one merged JSON object. `GetConfigs` yields them one at a
 * time, `LoadConfigs` makes each the instance of its class and keeps it in a list for the launch,
 * and `SaveConfigs` serializes that list. Saving therefore depends on an earlier load.
 */
#include "config/app_config/kor_app_config_loader.h"

#include <vector>

#include "config/prefs/kor_enum_ext.h"
#include "core/utils/kor_type_util.h"

namespace Korvane::Engine::Data::Configuration::AppConfig {

namespace {

namespace KorEnumExt = Data::Extensions::KorEnumExt;
using Model::KorAppConfigBase;
using Model::KorAppPrefs;

struct Loaded {
    std::vector<engine::AnyRecord> Configs;
};

// Without a loader in the scene this is empty, and the configs are still made, but no component is
// handed them.
std::vector<engine::Ref<IKorConfigLoader>> FindReceivers() {
    const auto loader = engine::SceneObject::FindFirst<KorAppConfigLoader>();
    if (!loader) {
        return {};
    }
    return loader->GetSceneObject().GetComponents<IKorConfigLoader>();
}

}  // namespace

// As a coroutine this works only as far as the caller iterates, so a caller that stops early
// leaves the later classes unread.
engine::Generator<engine::AnyRecord> KorAppConfigLoader::GetConfigs() {
    const auto receivers = FindReceivers();
    for (const engine::TypeInfo* type :
         Korvane::Utils::KorTypeUtil::GetChildrenTypes<KorAppConfigBase<>>()) {
        if (type->IsAbstract || type->IsGeneric || !type->RecordFactory) {
            continue;
        }
        engine::AnyRecord config = KorEnumExt::GetObject(KorAppPrefs::AppConfig, *type);
        const bool isNew = !config;
        if (isNew) {
            config = {type, type->RecordFactory()};
        }
        for (const auto& receiver : receivers) {
            // Each receiver has the config before its `LoadDefaults` runs, and both calls come
            // before the caller sees the config.
            receiver->SetConfig(config.As<KorAppConfigBase<>>());
            if (isNew) {
                receiver->LoadDefaults();
            }
        }
        co_yield config;
    }
}

void KorAppConfigLoader::LoadConfigs() {
    auto& configs = engine::PerLaunch<Loaded>().Configs;
    for (const engine::AnyRecord& record : GetConfigs()) {
        const auto config = record.As<KorAppConfigBase<>>();
        // The config is handed its own owning pointer, because the instance shares ownership and a
        // plain `this` could not give that.
        config->BecomeInstance(config);
        // The loader of each new scene reads every class again, and the list must not grow for
        // ever.
        std::erase_if(configs, [&](const auto& older) { return older.Type == record.Type; });
        // A class that is read again moves to the end of the list, and `SaveConfigs` merges in
        // list order.
        configs.push_back(record);
    }
}

void KorAppConfigLoader::SaveConfigs() {
    const auto& configs = engine::PerLaunch<Loaded>().Configs;
    // Going on with an empty list would replace the stored entry with an empty object.
    if (configs.empty()) {
        return;
    }
    engine::JsonDocument merged;
    merged.Writer().EmptyObject();
    for (const engine::AnyRecord& config : configs) {
        const engine::JsonDocument own(engine::JsonSerializer::Serialize(config),
                                       config.Type->Name);
        for (const auto& [name, value] : own.Reader().Members()) {
            merged.Writer().Member(name).Value(value);
        }
    }
    KorEnumExt::SetString(KorAppPrefs::AppConfig, merged.Reader().Dump());
}

void KorAppConfigLoader::HandlePause(bool isPaused) {
    if (isPaused) {
        SaveConfigs();
    }
}

}  // namespace Korvane::Engine::Data::Configuration::AppConfig
