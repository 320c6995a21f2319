/*
 * Exercises configuration assets through whole launches: assets are written as JSON, the services
 * are instantiated, values are changed and saved, and a relaunch shows what was stored. The tests
 * reach assets through the locator, and files through the asset name and instance id. Settings and
 * damaged files must be written before the launch that is to read them. Later tests cover
 * subscriptions, validation, reset, missing services and sprites, partly on assets made directly
 * on the stack.
 */
#include <gmock/gmock.h>

#include "config/custom_asset/kor_custom_asset_config_locator.h"
#include "config/custom_asset/kor_custom_asset_config_save_service.h"
#include "config/custom_asset/kor_serializable_sprite.h"
#include "config/custom_asset/kor_switch_configs.h"
#include "config/register_types.h"
#include "engine/assets/template.h"
#include "support/test_runtime.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Model::KorAudioConfig;
using Model::KorVibrationConfig;
using testing::ElementsAre;
using testing::HasSubstr;

// The string starts with a zero byte, so it needs the s suffix: a plain literal would end at that
// byte and leave nothing.
const std::string kRecordStart =
    "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00"s;

// Holds the length in one byte, which works only up to 127 bytes of text. For {"isEnabled":true}
// that byte is 18.
std::string ShortRecord(const std::string& text) {
    return kRecordStart + static_cast<char>(text.size()) + text + "\x0B";
}

// Title carries no mark while Text and Days do, so the default serializer leaves title out and the
// one chosen as Engine writes it. That shows which serializer ran.
struct Diary : Model::KorCustomAssetConfigBase {
    static void Describe(engine::TypeBuilder<Diary>& type) {
        type.Base<KorCustomAssetConfigBase>()
            .Field("title", &Diary::Title)
            .Field("text", &Diary::Text, engine::Mark::JsonProperty)
            .Field("days", &Diary::Days, engine::Mark::JsonProperty);
    }

    void Reset() override { Text = "reset"; }

    std::string Title;
    std::string Text = "authored";
    std::vector<int> Days = {1, 2, 3};
};

class ConfigurationAssets : public testing::Test {
protected:
    ConfigurationAssets() {
        runtime.WriteAsset("Data/Configuration/Diary", R"({"Type": "Diary"})");
    }

    // The relaunch has to come first, so that the services are instantiated in the new run.
    void Launch() {
        runtime.Relaunch();
        engine::Assets::Load<engine::Template>("Prefabs/ConfigurationServices")->Instantiate();
    }

    // The members follow a comma, so pass at least one JSON member without enclosing braces. They
    // take effect at the next Launch.
    void WriteSettings(const std::string& members) {
        runtime.WriteAsset(Utils::KorCustomAssetConfigUtils::kServiceConfigPath,
                           R"({"Type": "KorCustomAssetConfigLoadServiceConfig", )" + members + "}");
    }

    template <class T>
    static engine::Ref<T> Get() {
        return KorCustomAssetConfigLocator::Instance()->Get<T>();
    }

    template <class T>
    fs::path FileOf() const {
        return runtime.DataDirectory() / "Data" / "Configuration" /
               fmt::format("{}_{}_.cache", Get<T>()->AssetName(), Get<T>()->InstanceId());
    }

    static engine::Ref<IKorCustomAssetConfigSaveService> Saver() {
        return KorCustomAssetConfigSaveService::Instance();
    }

    support::TestRuntime runtime{[](engine::TypeRegistry& types) {
        RegisterConfigTypes(types);
        types.Add<Diary>();
    }};
};

TEST_F(ConfigurationAssets, ASwitchChangedInOneLaunchIsFoundInTheNext) {
    Launch();
    EXPECT_EQ(support::ReadFile(FileOf<KorAudioConfig>()), ShortRecord(R"({"isEnabled":true})"));
    Get<KorAudioConfig>()->IsEnabled.SetValue(false);
    EXPECT_EQ(support::ReadFile(FileOf<KorAudioConfig>()), ShortRecord(R"({"isEnabled":false})"));

    Launch();
    EXPECT_FALSE(Get<KorAudioConfig>()->IsEnabled.Value());
    EXPECT_TRUE(Get<KorVibrationConfig>()->IsEnabled.Value());
}

TEST_F(ConfigurationAssets, TheRecordIsExactOnBothSidesOfEachLengthStep) {
    // Lengths are written seven bits to a byte, lowest first, with the high bit set on each byte
    // but the last: 127 fits in 7F, 128 becomes 80 01 and 16384 becomes 80 80 01.
    const std::pair<std::size_t, std::string> cases[] = {
        {127, "\x7F"}, {128, "\x80\x01"}, {16383, "\xFF\x7F"}, {16384, "\x80\x80\x01"}};
    const std::string head = R"({"text":")";
    const std::string tail = R"(","days":[9]})";
    Launch();
    for (const auto& [length, lengthBytes] : cases) {
        // The record length counts bytes, and é takes two. For 127 that leaves 127 - 9 - 13 - 2 =
        // 103 fillers.
        const std::string text = "é" + std::string(length - head.size() - tail.size() - 2, 'x');
        Get<Diary>()->Text = text;
        Get<Diary>()->Days = {9};
        Saver()->Save(*Get<Diary>());
        EXPECT_EQ(support::ReadFile(FileOf<Diary>()),
                  fmt::format("{}{}{}{}{}\x0B", kRecordStart, lengthBytes, head, text, tail));

        Launch();
        EXPECT_EQ(Get<Diary>()->Text, text);
        EXPECT_THAT(Get<Diary>()->Days, ElementsAre(9));
    }
}

TEST_F(ConfigurationAssets, TheSettingsChooseTheSerializerAndPlainText) {
    WriteSettings(R"("isBinary": false, "jsonSerializerType": "Engine")");
    Launch();
    Get<Diary>()->Title = "Mine";
    Saver()->SaveAll();
    EXPECT_EQ(support::ReadFile(FileOf<Diary>()),
              R"({"title":"Mine","text":"authored","days":[1,2,3]})");
    Launch();
    EXPECT_EQ(Get<Diary>()->Title, "Mine");
}

TEST_F(ConfigurationAssets, AnUnreadableFileIsMovedAsideAndChangesNothing) {
    const std::string good = ShortRecord(R"({"text":"stored"})");
    // Among these are a record without its last byte, one with bytes after its end, one announcing
    // 2147483647 bytes but holding two, and a length that never ends. The last is a sound record
    // whose JSON fails at the second day: the text read before the failure must not reach the
    // asset.
    const std::string cases[] = {
        "",
        good.substr(0, good.size() - 1),
        good + "more",
        kRecordStart + "\xFF\xFF\xFF\xFF\x07{}\x0B",
        kRecordStart + std::string(12, '\x80'),
        kRecordStart.substr(0, 17) + "\x10\x01\x00\x00\x00\x00\x00\x00\x00\x0B"s,
        ShortRecord(R"({"text":"stored","days":[1,"two"]})"),
    };
    Launch();
    // Computed once and used for every launch, so the instance id in the name must not change
    // between launches.
    const fs::path file = FileOf<Diary>();
    const fs::path aside = fs::path(file) += ".damaged";
    for (const std::string& bytes : cases) {
        support::WriteFile(file, bytes);
        Launch();
        EXPECT_THAT(runtime.TakeErrors(), ElementsAre(HasSubstr(file.string())));
        EXPECT_EQ(Get<Diary>()->Text, "authored");
        EXPECT_TRUE(Get<Diary>()->IsInitialized() && Get<KorVibrationConfig>()->IsInitialized());
        EXPECT_EQ(support::ReadFile(aside), bytes);
        // Clears the way, so that the next round finds its own copy.
        EXPECT_TRUE(fs::remove(aside));
    }
}

TEST_F(ConfigurationAssets, ALaterSceneBringsInNewAssetsOnly) {
    runtime.WriteAsset("Scenes/Other", "{}");
    runtime.WriteAsset("Scenes/Unlisted", "{}");
    Launch();
    engine::Application::Current().Scenes = {"Scenes/Other"};
    Saver()->SaveAll();
    // Changed after saving: if the later scene read this asset's file again, the text would fall
    // back to the saved one.
    Get<Diary>()->Text = "unsaved";
    // Taken before the new assets are loaded and walked after the scene change, yet it yields the
    // new one, because the search happens during the walk.
    auto diaries = KorCustomAssetConfigLocator::Instance()->GetAll<Diary>();
    for (const char* name : {"Default", "default"}) {
        runtime.WriteAsset("Elsewhere/"s + name, R"({"Type": "Diary"})");
        ASSERT_TRUE(engine::Assets::Load<Diary>("Elsewhere/"s + name));
    }
    // Unlisted like the first scene, so of the same build index: nothing new is looked for.
    runtime.LoadScene("Scenes/Unlisted");
    EXPECT_FALSE(engine::Assets::Load<Diary>("Elsewhere/default")->IsInitialized());

    runtime.LoadScene("Scenes/Other");
    std::vector<std::string> found;
    for (const auto& diary : diaries) {
        EXPECT_TRUE(diary->IsInitialized());
        found.push_back(diary->AssetName() + " " + diary->Text);
    }
    EXPECT_THAT(found, ElementsAre("Diary unsaved", "default authored"));

    // The name Default, compared with its case, marks an asset that GetAll passes over and that
    // even a direct Initialize leaves uninitialised.
    const auto pattern = engine::Assets::Load<Diary>("Elsewhere/Default");
    pattern->Initialize();
    EXPECT_FALSE(pattern->IsInitialized());
}

TEST_F(ConfigurationAssets, InitialisingAgainLeavesOneSubscription) {
    struct CountingSwitch : Model::KorCustomAssetConfigBase {
        void RegisterEventHandlers() override {
            Value.Subscribe([this] { ++Calls; }).AddTo(Disposables());
        }
        using KorCustomAssetConfigBase::HandleDisabled;

        engine::ObservableValue<int> Value;
        int Calls = 0;
    } asset;

    asset.Initialize();
    asset.Initialize();
    asset.Value.SetValue(1);
    // Each Subscribe calls the handler at once, giving 2, and the change reaches the one remaining
    // subscription, giving 3. If the first subscription had stayed, this would be 4.
    EXPECT_EQ(asset.Calls, 3);

    asset.HandleDisabled();
    asset.Value.SetValue(2);
    EXPECT_EQ(asset.Calls, 3);
}

TEST_F(ConfigurationAssets, ValidationIsAnnouncedExceptByADefaultAsset) {
    struct Validated : Diary {
        using Diary::HandleValidated;
    } asset;
    int announcements = 0;
    const auto listening = asset.OnEditorValidation().Subscribe([&] { ++announcements; });

    for (const char* name : {"Diary", "Default"}) {
        asset.SetAssetName(name);
        asset.HandleValidated();
        EXPECT_EQ(announcements, 1) << name;
    }
}

TEST_F(ConfigurationAssets, AHardResetDeletesEveryFileAndResetsEveryAsset) {
    Launch();
    Saver()->HardReset();
    // The directory being empty also shows that resetting the assets does not write them back.
    EXPECT_TRUE(fs::is_empty(FileOf<Diary>().parent_path()));
    EXPECT_EQ(Get<Diary>()->Text, "reset");
}

TEST_F(ConfigurationAssets, WhatIsMissingIsNamedInAnError) {
    // Nothing has been launched yet, so there is no load service to save through.
    Saver()->SaveAll();
    EXPECT_THAT(runtime.TakeErrors(), ElementsAre(HasSubstr("KorCustomAssetConfigLoadService")));

    const auto launchesWithErrors = [&](const char* naming) {
        Launch();
        // Each alone would pass on an empty list, hence the separate demand for at least one
        // error.
        EXPECT_THAT(runtime.TakeErrors(),
                    testing::AllOf(testing::Not(testing::IsEmpty()), Each(HasSubstr(naming))));
        EXPECT_TRUE(Get<KorAudioConfig>()->IsInitialized());
    };
    WriteSettings(R"("dataPath": "Resources")");
    launchesWithErrors("Resources");
    runtime.WriteAsset(Utils::KorCustomAssetConfigUtils::kServiceConfigPath, "{}");
    launchesWithErrors("KorCustomAssetConfigServiceConfig");
}

TEST_F(ConfigurationAssets, ASpriteTravelsThroughJson) {
    using Configuration::Model::KorSerializableSprite;
    engine::Bitmap pixels(4, 2);
    // A single pixel away from the centre makes a flipped or shifted image compare unequal.
    pixels.SetPixel(3, 0, engine::kRed);
    KorSerializableSprite stored;
    EXPECT_FALSE(stored.Sprite());
    stored.SetSprite(
        engine::Sprite::Create(engine::Texture::Create(pixels), {1, 0, 3, 2}, {0.25f, 1}, 32));

    const std::string json = engine::JsonSerializer::Serialize(stored);
    auto read = engine::JsonSerializer::Deserialize<KorSerializableSprite>(json).value();
    const auto sprite = read.Sprite();
    EXPECT_EQ(sprite->Texture->Pixels(), pixels);
    EXPECT_EQ(sprite->Rect, (engine::Rect{1, 0, 3, 2}));
    EXPECT_EQ(sprite->Pivot, engine::Vec2(0.25f, 1));
    EXPECT_EQ(sprite->PixelsPerUnit, 32);
    // A second call hands back the same sprite instead of building another.
    EXPECT_EQ(read.Sprite(), sprite);
}

}  // namespace
}  // namespace Korvane::Engine::Data::Configuration::CustomAsset
