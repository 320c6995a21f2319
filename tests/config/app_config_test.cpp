/*
 * Checks that the config loader saves the registered config classes to the preferences on a pause
 * and restores them after a relaunch. Two small config classes supply the values, and a receiver
 * component on the same object records which config it was given and for which ones it was asked
 * to load defaults.
 */
#include <gmock/gmock.h>

#include "config/app_config/kor_app_config_loader.h"
#include "config/register_types.h"
#include "engine/storage/preferences.h"
#include "support/test_runtime.h"

namespace Korvane::Engine::Data::Configuration::AppConfig {
namespace {

using Model::KorAppConfigBase;

struct Graphics : KorAppConfigBase<Graphics> {
    static void Describe(engine::TypeBuilder<Graphics>& type) {
        type.Base<KorAppConfigBase>()
            .Field("Quality", &Graphics::Quality)
            .Field("Version", &Graphics::Version);
    }

    int Quality = 1;
    // `Controls` has a field of the same name on purpose: the saved text holds one `Version`, in
    // the place this class gives it but with the 2 from `Controls`.
    int Version = 1;
};

struct Controls : KorAppConfigBase<Controls> {
    static void Describe(engine::TypeBuilder<Controls>& type) {
        type.Base<KorAppConfigBase>()
            .Field("Version", &Controls::Version)
            .Field("Speed", &Controls::Speed);
    }

    int Version = 2;
    int Speed = 3;
};

struct Receiver : engine::Component, IKorConfigLoader {
    std::shared_ptr<KorAppConfigBase<>> Config() const override { return Received; }
    void SetConfig(std::shared_ptr<KorAppConfigBase<>> config) override { Received = config; }
    // Notes the config set at the time of the call, so the list shows both which configs got
    // defaults and in what order.
    void LoadDefaults() override { DefaultsFor.push_back(Received); }

    std::shared_ptr<KorAppConfigBase<>> Received;
    std::vector<std::shared_ptr<KorAppConfigBase<>>> DefaultsFor;
};

TEST(AppConfigLoader, WritesNothingWhenThereIsNoConfigClass) {
    support::TestRuntime runtime(RegisterConfigTypes);
    runtime.Add<KorAppConfigLoader>();
    // The pause is what makes the loader save, so without it the check below would prove nothing.
    runtime.Runtime().SetPaused(true);
    EXPECT_FALSE(engine::Preferences::HasKey("AppConfig"));
}

TEST(AppConfigLoader, KeepsEveryConfigFromAPauseToTheNextLaunch) {
    support::TestRuntime runtime([](engine::TypeRegistry& types) {
        RegisterConfigTypes(types);
        types.Add<Graphics, Controls, Receiver>();
    });
    const auto spawn = [&] {
        return runtime.Spawn(R"({"Components": {"KorAppConfigLoader": {}, "Receiver": {}}})")
            ->GetComponent<Receiver>();
    };

    const auto first = spawn();
    // Nothing is saved yet, so each config gets its defaults, in the order of registration.
    EXPECT_THAT(first->DefaultsFor,
                testing::ElementsAre(Graphics::Instance(), Controls::Instance()));
    Graphics::Instance()->Quality = 7;
    Controls::Instance()->Speed = 9;
    runtime.Runtime().SetPaused(true);
    EXPECT_EQ(engine::Preferences::GetString("AppConfig"),
              R"({"Quality":7,"Version":2,"Speed":9})");

    runtime.Relaunch();
    // The relaunch has dropped the instances, so the values checked below can only come from the
    // preferences.
    EXPECT_FALSE(Graphics::Instance());
    const auto second = spawn();
    EXPECT_EQ(Graphics::Instance()->Quality, 7);
    EXPECT_EQ(Controls::Instance()->Speed, 9);
    // The receiver is left with the config that was set last.
    EXPECT_EQ(second->Config(), Controls::Instance());
    // Saved values were found, so no defaults were asked for that could overwrite them.
    EXPECT_THAT(second->DefaultsFor, testing::IsEmpty());
}

}  // namespace
}  // namespace Korvane::Engine::Data::Configuration::AppConfig
