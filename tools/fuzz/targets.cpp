/*
 * Builds the table of targets for the timed fuzzer: each has a name, a function that reads an
 * input, seeds to damage, and tokens to mix in. The functions run one parser each and let its
 * engine::Error pass to the caller as a refusal, while Require throws std::logic_error when a
 * property does not hold. Many seeds come from the program's own writers, so they start out well
 * formed. AllTargets needs a running runtime, because it sets keys in the current application and
 * looks up shipped assets.
 */
#include "fuzz/targets.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

#include "config/crypto/kor_encrypt_util.h"
#include "config/custom_asset/binary_record_codec.h"
#include "config/custom_asset/kor_switch_configs.h"
#include "core/utils/date_time.h"
#include "engine/assets/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/render/bitmap.h"
#include "engine/serialization/json_serializer.h"
#include "engine/serialization/json_utility.h"
#include "engine/storage/preferences.h"
#include "engine/ui/rich_text.h"
#include "services/random_user/kor_random_user.h"
#include "services/store/kor_android_store_app_version_api.h"
#include "services/store/kor_ios_store_app_version_api.h"
#include "simulation/fire/fire_sweep.h"
#include "simulation/fire/kor_grid_info_json.h"
#include "support/fire_grids.h"

namespace fuzz {

namespace {

namespace Cache = Korvane::Engine::Data::Configuration::CustomAsset;
namespace Cipher = Korvane::Security::Cryptography::Utils::KorEncryptUtil;
namespace Fire = Korvane::Engine::Systems::FireSystem;
namespace Store = Korvane::Engine::Web::Api::Store::Platform;
using Korvane::Engine::Web::API::Store::Model::AppVersion;
using support::TestRuntime;

// Besides punctuation, these hold the escapes for a NUL character and for half of a surrogate
// pair, both as six plain characters, and a raw byte that UTF-8 never contains.
const std::vector<std::string> kJsonTokens = {
    "{",  "}",    "[",    "]",    "{}",      "[]",      ",",    ":",
    "\"", "\"\"", "null", "true", "\\u0000", "\\ud800", "\xff",
};

void Require(bool holds, const char* expectation) {
    // std::logic_error is no engine::Error, so the caller's handler for refusals lets it through.
    if (!holds) {
        throw std::logic_error(std::string("Expected that ") + expectation + ".");
    }
}

void ReadPreferences(TestRuntime& runtime, const std::string& input) {
    // Quit, replace the file, launch: in this order the old runtime cannot write over the input,
    // and the new one finds it as its saved data.
    runtime.Quit();
    std::filesystem::remove_all(runtime.DataDirectory());
    support::WriteFile(runtime.DataDirectory() / "prefs.json", input);
    runtime.Relaunch();
    const int money = engine::Preferences::GetInt("Money");
    engine::Preferences::SetString("Saved", "again");
    // The second launch has to get both values from disk, as the runtime that held them is gone.
    runtime.Relaunch();
    Require(engine::Preferences::GetInt("Money") == money &&
                engine::Preferences::GetString("Saved") == "again",
            "saving works and loses nothing");
}

void ReadDateTime(TestRuntime& /*runtime*/, const std::string& input) {
    // What was parsed must also be writable as text; the two texts are not compared.
    Korvane::ToText(Korvane::ParseDateTime(input));
}

void ReadTimeSpan(TestRuntime& /*runtime*/, const std::string& input) {
    const engine::TimeSpan span = Korvane::ParseTimeSpan(input);
    // The seed "1.02:03:04.0050000" has to come back as the same span, even if ToText were to
    // write its fraction differently.
    Require(Korvane::ParseTimeSpan(Korvane::ToText(span)) == span, "a time span reads back");
}

void ReadCacheRecord(TestRuntime& /*runtime*/, const std::string& input) {
    const auto& codec = Cache::IO::BinaryRecordCodec::Shared();
    const auto config = engine::MakeObject<Cache::Model::KorAudioConfig>();
    const std::string json = codec.Decode(input).value_or("");
    // Decode gives an optional, and an empty one never equals a string, so failing to decode the
    // record just written breaks the rule too.
    Require(codec.Decode(codec.Encode(json)) == json, "a record reads back");
    // config is shared by both calls, so the second one overwrites an object that the first may
    // have changed.
    engine::Guarded([&] { engine::JsonUtility::Overwrite(json, *config); });
    engine::JsonSerializer::Overwrite(json, *config);
}

void ReadGrid(TestRuntime& /*runtime*/, const std::string& input) {
    if (auto grid = Fire::Serialization::Json::KorGridInfoJsonReader().Read(input)) {
        // Mins and Maxs are read from the input, so these calls try the grid's edges with whatever
        // bounds the mutator made.
        grid->FireLocalPosition(grid->Mins, 1);
        Fire::FireSweep(*grid, engine::RandomGenerator()).Run(1.0f);
        grid->CoolWorldPosition(grid->Maxs, 10.0f, 7);
    }
}

void ReadDataFile(TestRuntime& runtime, const std::string& input) {
    // WriteAsset writes the same file name for each input, so the relaunch makes every load start
    // in a runtime that has not loaded it before.
    runtime.Relaunch();
    runtime.WriteAsset("Fuzzed", input);
    if (const auto prefab = engine::Assets::Load<engine::Asset>("Fuzzed").As<engine::Template>()) {
        prefab->Instantiate();
        // Instantiating alone would miss faults that show only once the objects are stepped.
        runtime.Step(3);
    }
}

void ReadVersion(TestRuntime& /*runtime*/, const std::string& input) {
    const AppVersion version = AppVersion::Parse(input);
    // Goes through the parsed value, so a spelling that ToString would not produce is fine as long
    // as both versions are equal.
    Require(AppVersion::Parse(version.ToString()) == version, "a version reads back");
}

void ReadStorePage(TestRuntime& /*runtime*/, const std::string& input) {
    // The version found is not looked at, as damaged pages have no right answer to compare with.
    Store::Android::KorAndroidStoreAppVersionApi::ReadVersion(input);
}

void ReadStoreLookup(TestRuntime& /*runtime*/, const std::string& input) {
    Store::Ios::KorIosStoreAppVersionApi::ReadVersion(input);
}

void ReadRandomUser(TestRuntime& /*runtime*/, const std::string& input) {
    engine::JsonUtility::FromJson<Korvane::RandomUserApi::Model::KorRandomUserApiResponse>(input);
}

void ReadImage(TestRuntime& /*runtime*/, const std::string& input) {
    engine::Bitmap::Decode(std::vector<std::uint8_t>(input.begin(), input.end()));
}

// Used for the seeds and again for each input. The two must agree, or the enciphered seeds would
// not decipher when read.
void SetCipherKey() {
    auto& settings = engine::Application::Current().Settings;
    settings["EncryptionKey"] = "fuzz-key";
    settings["EncryptionVector"] = "fuzz-vec";
}

void ReadEnciphered(TestRuntime& /*runtime*/, const std::string& input) {
    // Targets ahead of this one relaunch the runtime, so the keys are not taken to be still set.
    SetCipherKey();
    Require(Cipher::DecryptString(Cipher::EncryptString(input)) == input, "any text deciphers");
    // Now the input itself is the enciphered text. Refusal is the usual end for damaged bytes, so
    // nothing may follow that has to run.
    Cipher::DecryptString(input);
}

void ReadRichText(TestRuntime& /*runtime*/, const std::string& input) {
    for (const engine::RichCharacter& character : engine::ParseRichText(input, 40.0f, 500.0f)) {
        // The tokens "nan" and "inf" aim at this check: replacing the 20 in "<size=20>" gives
        // "<size=nan>", which must not lead to such a size.
        Require(std::isfinite(character.Size + character.Rise + character.Position.value_or(0.0f)),
                "every character has a size and a place");
    }
}

/// The small ones, which load quickly.
std::vector<std::string> ShippedDataFiles() {
    // In bytes, and a file of exactly this size still counts. A larger one would also slow every
    // try that starts from it.
    constexpr std::uintmax_t kLargest = 4096;
    std::vector<std::string> texts;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(engine::Runtime::ShippedAssets())) {
        if (file.path().extension() == ".json" && file.file_size() <= kLargest) {
            texts.push_back(support::ReadFile(file.path()));
        }
    }
    // Directories are listed in no fixed order. Sorting makes a seed of the generator pick the
    // same texts on every run.
    std::ranges::sort(texts);
    return texts;
}

// Encoded by the engine's own writer, so the mutator starts from a whole image. The sides differ,
// so mixing up width and height would matter.
std::string SmallPng() {
    const std::vector<std::uint8_t> bytes = engine::Bitmap(3, 2).EncodePng();
    return {bytes.begin(), bytes.end()};
}

}  // namespace

std::vector<Target> AllTargets() {
    // Has to come before the list, whose seeds for "enciphered" are made with these keys.
    SetCipherKey();
    const auto& codec = Cache::IO::BinaryRecordCodec::Shared();
    // Seeds must not be empty, as the mutator picks from them without a check. The second cache
    // record holds "{}" padded with spaces to 200 characters, which is still valid JSON but a
    // longer record. The JPEG is looked up with value(), so if it is missing this throws and no
    // target runs.
    return {
        {"preferences",
         &ReadPreferences,
         {R"({"Money": 120, "Volume": 0.5, "LevelInfo": "{\"FakeLevelIndex\":3}", "Other": [1, {}]})"},
         kJsonTokens},
        {"date-time",
         &ReadDateTime,
         {"2024-02-29T07:08:09.1234567Z", "9999-12-31T23:59:59.9999999+03:00",
          "0001-01-01T00:00:00"},
         {"+", "-14:00", ":", "T"}},
        {"time-span",
         &ReadTimeSpan,
         {"1.02:03:04.0050000", "-10675199.02:48:05.4775808", "00:00:00"},
         {":"}},
        {"cache-record",
         &ReadCacheRecord,
         {codec.Encode(R"({"isEnabled":false})"), codec.Encode(fmt::format("{:200}", "{}"))},
         {"\x06", "\x0b", "\x80", "\xff\xff\xff\xff\x07", "null"}},
        {"grid",
         &ReadGrid,
         {engine::JsonSerializer::Serialize(support::ColdGrid({2, 1, 2}))},
         kJsonTokens},
        {"data-file",
         &ReadDataFile,
         ShippedDataFiles(),
         {"{}", "[]", "null", "Fuzzed", "..", "/", "*"}},
        {"version", &ReadVersion, {"1.4", "10.0.2.33"}, {".", " ", "+", "-"}},
        {"store-page", &ReadStorePage, {R"(<p>[["1.2.3"]], [["4.5.6.7"]]</p>)"}, kJsonTokens},
        {"store-lookup",
         &ReadStoreLookup,
         {R"({"resultCount": 1, "results": [{"version": "2.1.0"}]})"},
         kJsonTokens},
        {"random-user",
         &ReadRandomUser,
         {R"({"results": [{"picture": {"large": "http://127.0.0.1/1.png"}}], "info": {"page": 1}})"},
         kJsonTokens},
        {"image",
         &ReadImage,
         {SmallPng(), support::ReadFile(engine::Assets::Locate("data/red_3x2.jpg").value())},
         {"\xff\xd8\xff", "PLTE", "tRNS"}},
        {"enciphered",
         &ReadEnciphered,
         {Cipher::EncryptString(""), Cipher::EncryptString("more than one block")},
         {"=", "==", "\n"}},
        {"rich-text",
         &ReadRichText,
         {"<b>a<i>é</i></b><u><color=#ff5d73>c</color></u>",
          "<size=150%>a<size=20>b</size></size><pos=50%>c",
          R"(<sup>1</sup><sub>2</sub><sprite name="CoinBead">)"},
         {"<", ">", "</", "=", "%", "em", "nan", "inf", "\xf0\x9f"}},
    };
}

}  // namespace fuzz
