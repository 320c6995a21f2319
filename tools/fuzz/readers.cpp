/*
 * Maps reader names to functions that push raw bytes through one parser each, and judges the
 * outcome for libFuzzer. Feed finds the function, launches the runtime on the first call and keeps
 * it for later ones, runs the reader, and then empties the log. An engine::Error counts as a
 * refusal and is dropped. Other exceptions, and logged errors that begin with "std.", go to Fault,
 * which aborts. The readers also check properties of what was parsed, through Require and
 * ReadBack, and these throw std::logic_error so that a broken property is not mistaken for a
 * refusal.
 */
#include "fuzz/readers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "app/register_types.h"
#include "config/crypto/kor_encrypt_util.h"
#include "config/custom_asset/binary_record_codec.h"
#include "config/custom_asset/kor_switch_configs.h"
#include "core/utils/date_time.h"
#include "engine/assets/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/errors.h"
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
#include "support/test_runtime.h"

namespace fuzz {

namespace {

namespace Cache = Korvane::Engine::Data::Configuration::CustomAsset;
namespace Cipher = Korvane::Security::Cryptography::Utils::KorEncryptUtil;
namespace Fire = Korvane::Engine::Systems::FireSystem;
namespace Store = Korvane::Engine::Web::Api::Store::Platform;
using Korvane::Engine::Web::API::Store::Model::AppVersion;
using support::TestRuntime;

// The expectation completes a sentence: "a version reads back" becomes "Expected that a version
// reads back."
void Require(bool holds, const char* expectation) {
    if (!holds) {
        throw std::logic_error(std::string("Expected that ") + expectation + ".");
    }
}

/// What a reader gets from its own writer it must take: refusing it is a fault too.
template <class Read>
auto ReadBack(Read&& read) {
    // Parse the outside input before calling this, not within it: there an engine::Error is a
    // plain refusal, while here it becomes a fault.
    try {
        return std::forward<Read>(read)();
    } catch (const engine::Error& error) {
        throw std::logic_error(fmt::format("Refused what it wrote: {}", error.what()));
    }
}

void ReadPreferences(TestRuntime& runtime, const std::string& input) {
    // The runtime is gone before its files are replaced, so it cannot write to the data directory
    // in between. WriteFile then makes the directory again for the next launch.
    runtime.Quit();
    std::filesystem::remove_all(runtime.DataDirectory());
    support::WriteFile(runtime.DataDirectory() / "prefs.json", input);
    runtime.Relaunch();
    // Money is whatever the damaged file yields. Only its staying the same over a save and a
    // relaunch is checked, not its value.
    const int money = engine::Preferences::GetInt("Money");
    engine::Preferences::SetString("Saved", "again");
    runtime.Relaunch();
    Require(engine::Preferences::GetInt("Money") == money &&
                engine::Preferences::GetString("Saved") == "again",
            "saving works and loses nothing");
}

void ReadDateTime(TestRuntime& /*runtime*/, const std::string& input) {
    const Korvane::DateTime time = Korvane::ParseDateTime(input);
    // The first parse may refuse. Once a time was accepted, its text must parse again, and to an
    // equal time, whatever offset the input had.
    Require(ReadBack([&] { return Korvane::ParseDateTime(Korvane::ToText(time)); }) == time,
            "a date and time reads back");
}

void ReadTimeSpan(TestRuntime& /*runtime*/, const std::string& input) {
    const engine::TimeSpan span = Korvane::ParseTimeSpan(input);
    // Compares spans and not texts, so an input may be written in another form than ToText uses.
    Require(ReadBack([&] { return Korvane::ParseTimeSpan(Korvane::ToText(span)); }) == span,
            "a time span reads back");
}

void ReadCacheRecord(TestRuntime& /*runtime*/, const std::string& input) {
    const auto& codec = Cache::IO::BinaryRecordCodec::Shared();
    const auto config = engine::MakeObject<Cache::Model::KorAudioConfig>();
    // A record that cannot be decoded becomes an empty text, and the steps below run on that too.
    const std::string json = codec.Decode(input).value_or("");
    Require(ReadBack([&] { return codec.Decode(codec.Encode(json)); }) == json,
            "a record reads back");
    engine::Guarded([&] { engine::JsonUtility::Overwrite(json, *config); });
    // The same text goes through both ways of overwriting. This one runs outside Guarded, so an
    // engine::Error from it reaches Feed as a refusal.
    engine::JsonSerializer::Overwrite(json, *config);
}

void ReadGrid(TestRuntime& /*runtime*/, const std::string& input) {
    if (auto grid = Fire::Serialization::Json::KorGridInfoJsonReader().Read(input)) {
        // The bounds come from the input itself. Fire starts at one and cooling acts at the other,
        // with a sweep in between, so a grid that parsed but does not hold together shows up here.
        grid->FireLocalPosition(grid->Mins, 1);
        Fire::FireSweep(*grid, engine::RandomGenerator()).Run(1.0f);
        grid->CoolWorldPosition(grid->Maxs, 10.0f, 7);
    }
}

void ReadDataFile(TestRuntime& runtime, const std::string& input) {
    // A new runtime for each input, so that objects spawned from earlier ones do not take part in
    // these steps.
    runtime.Relaunch();
    runtime.WriteAsset("Fuzzed", input);
    // An asset of another kind gives nothing here and ends the test after loading.
    if (const auto prefab = engine::Assets::Load<engine::Asset>("Fuzzed").As<engine::Template>()) {
        prefab->Instantiate();
        // A few frames let the new objects run, so that bad values which only matter after loading
        // are met as well.
        runtime.Step(3);
    }
}

void ReadVersion(TestRuntime& /*runtime*/, const std::string& input) {
    const AppVersion version = AppVersion::Parse(input);
    Require(ReadBack([&] { return AppVersion::Parse(version.ToString()); }) == version,
            "a version reads back");
}

void ReadStorePage(TestRuntime& /*runtime*/, const std::string& input) {
    // The result is dropped: for this reader, as for the lookup, the random user and the image,
    // only how the call ends matters.
    Store::Android::KorAndroidStoreAppVersionApi::ReadVersion(input);
}

void ReadStoreLookup(TestRuntime& /*runtime*/, const std::string& input) {
    Store::Ios::KorIosStoreAppVersionApi::ReadVersion(input);
}

void ReadRandomUser(TestRuntime& /*runtime*/, const std::string& input) {
    engine::JsonUtility::FromJson<Korvane::RandomUserApi::Model::KorRandomUserApiResponse>(input);
}

void ReadImage(TestRuntime& /*runtime*/, const std::string& input) {
    // The conversion keeps each byte as it is, so a char of -1 becomes 255.
    engine::Bitmap::Decode(std::vector<std::uint8_t>(input.begin(), input.end()));
}

void ReadEnciphered(TestRuntime& /*runtime*/, const std::string& input) {
    // Set for each input, since another reader may have relaunched the runtime since.
    auto& settings = engine::Application::Current().Settings;
    settings["EncryptionKey"] = "fuzz-key";
    settings["EncryptionVector"] = "fuzz-vec";
    // Here the input is plain text, and below it is taken as enciphered text. This check comes
    // first because the second call may refuse and leave the function.
    Require(ReadBack([&] { return Cipher::DecryptString(Cipher::EncryptString(input)); }) == input,
            "any text deciphers");
    Cipher::DecryptString(input);
}

void ReadRichText(TestRuntime& /*runtime*/, const std::string& input) {
    for (const engine::RichCharacter& character : engine::ParseRichText(input, 40.0f, 500.0f)) {
        // One sum tests all three values, as a NaN or an infinity in any of them leaves it not
        // finite; even infinity minus infinity is NaN. A character without a position counts as 0.
        Require(std::isfinite(character.Size + character.Rise + character.Position.value_or(0.0f)),
                "every character has a size and a place");
    }
}

using Reader = void (*)(TestRuntime& runtime, const std::string& input);

// The keys are the names that Feed accepts, and they view string literals, which outlive the map.
const std::map<std::string_view, Reader> kReaders = {
    {"preferences", &ReadPreferences},
    {"cache-record", &ReadCacheRecord},
    {"grid", &ReadGrid},
    {"data-file", &ReadDataFile},
    {"version", &ReadVersion},
    {"store-page", &ReadStorePage},
    {"store-lookup", &ReadStoreLookup},
    {"random-user", &ReadRandomUser},
    {"image", &ReadImage},
    {"enciphered", &ReadEnciphered},
    {"rich-text", &ReadRichText},
    {"date-time", &ReadDateTime},
    {"time-span", &ReadTimeSpan},
};

// Aborts instead of throwing, so that libFuzzer sees a crash and keeps the input. No destructor
// runs, hence the flush.
[[noreturn]] void Fault(std::string_view what) {
    fmt::print(stderr, "Fault: {}\n", what);
    std::fflush(stderr);
    std::abort();
}

/// The same zone on every machine, with an offset in half hours and a summer time, so that local
/// times cross changes of the clocks.
struct TimeZone {
    // In POSIX notation the offset counts westward: standard time is 3:30 behind UTC and summer
    // time, one hour ahead of that, runs from the second Sunday in March to the first in November.
    // Noon UTC is 08:30 in January and 09:30 in July.
    TimeZone() {
        ::setenv("TZ", "WIN3:30SUM,M3.2.0,M11.1.0", 1);
        ::tzset();
    }
};

// A base is built before the members, so the zone is set before the runtime launches.
struct Launch : TimeZone {
    TestRuntime Runtime{&Korvane::RegisterAllTypes};
};

}  // namespace

void Feed(std::string_view reader, std::string_view input) {
    // Checked before the launch, so a wrong name fails at once.
    const auto found = kReaders.find(reader);
    if (found == kReaders.end()) {
        Fault(fmt::format("there is no reader \"{}\".", reader));
    }
    // Launched once, as a launch for every input would be slow. State left by one input can
    // therefore meet the next, and readers that need a clean start relaunch by themselves.
    static Launch launch;
    TestRuntime& runtime = launch.Runtime;
    try {
        // Handlers are tried in order, so the one for engine::Error has to stay ahead of the
        // broader ones.
        found->second(runtime, std::string(input));
    } catch (const engine::Error&) {
        // Refused, as it may be.
    } catch (const std::exception& exception) {
        Fault(exception.what());
    } catch (...) {
        Fault("an exception that is not a std::exception.");
    }

    // The log outlives the call, so it is emptied after refusals too. Errors without the prefix
    // are simply dropped.
    runtime.TakeLog(engine::LogLevel::Info);
    runtime.TakeWarnings();
    for (const std::string& error : runtime.TakeErrors()) {
        // A boundary logs what it catches, so a fault can also show as a line of the log.
        if (error.starts_with("std.")) {
            Fault(error);
        }
    }
}

}  // namespace fuzz
