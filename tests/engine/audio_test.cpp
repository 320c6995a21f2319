/*
 * Plays short synthesised notes and measures what reaches the output: loudness in each ear, pitch,
 * and silence. Most tests spawn a source through the fixture, and a SoundRecorder captures the
 * sound as the runtime advances; without one, playback has only the runtime's clock to go by. One
 * test starts child processes to see how a missing device is reported. The rest cover the sharing
 * of voices, errors in recipes and the levels of the shipped clips.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "support/sound_recorder.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Audio : public testing::Test {
protected:
    /// A source of half a second of A4.
    Ref<AudioSource> AddSource() {
        // The hold of 0.49 and the decay of 0.01 add up to the half second that the timings below
        // count on.
        const auto object = runtime.Spawn(R"({"Components": {"AudioSource": {"Clip":
            {"Layers": [{"Notes": [[0, "A4"]], "Hold": 0.49, "Decay": 0.01}]}}}})");
        return object->GetComponent<AudioSource>();
    }

    support::TestRuntime runtime;
};

TEST_F(Audio, TheMixFollowsPitchVolumeAndPlace) {
    support::SoundRecorder recorder(runtime);
    // Turned by 90 degrees, the camera looks along +x, which puts -z on its right.
    runtime.Spawn(R"({"Rotation": [0, 90, 0], "Components": {"Camera": {}}})");
    const auto source = AddSource();
    // Plays the clip anew from a place and records 0.2 seconds. The clip is longer than that, so
    // each later call also has to cut off what is left of the one before.
    const auto playAt = [&](const Vec3& position) {
        source->GetTransform().SetPosition(position);
        source->Play();
        return recorder.Record(0.2f);
    };

    EXPECT_TRUE(recorder.Record(0.1f).IsSilent());
    const support::Recording ahead = playAt({10, 0, 0});
    const float level = ahead.Level().x;
    EXPECT_GT(level, 0.1f);
    EXPECT_NEAR(ahead.Level().y, level, 0.01f);
    EXPECT_NEAR(ahead.Frequency(), 440.0f, 10.0f);

    const Vec2 onTheRight = playAt({0, 0, -10}).Level();
    EXPECT_GT(onTheRight.y, 2.0f * onTheRight.x);
    // Eight times as far away gives a quarter of the level, not an eighth, so the falloff is not
    // plain inverse distance from the listener.
    EXPECT_NEAR(playAt({80, 0, 0}).Level().x, level / 4.0f, 0.02f);

    source->Volume = 0.5f;
    // Double pitch halves the clip to 0.25 seconds, which still fills the 0.2 that are recorded.
    source->Pitch = 2.0f;
    const support::Recording changed = playAt({10, 0, 0});
    EXPECT_NEAR(changed.Level().x, level / 2.0f, 0.02f);
    EXPECT_NEAR(changed.Frequency(), 880.0f, 15.0f);
}

TEST_F(Audio, ASoundOutlivesItsObjectButALoopDoesNot) {
    const auto once = AddSource();
    once->Play();
    // The first scene is loaded, and may sound, before the window opens the device.
    support::SoundRecorder recorder(runtime);
    DestroyImmediate(&once->GetSceneObject());
    recorder.Record(0.4f);
    // This stretch runs from 0.4 to 0.6 seconds and so contains the clip's last tenth; the next
    // one lies wholly after its end.
    EXPECT_FALSE(recorder.Record(0.2f).IsSilent());
    EXPECT_TRUE(recorder.Record(0.1f).IsSilent());

    const auto loop = AddSource();
    loop->Loop = true;
    loop->Play();
    // 1.1 seconds is past two full passes of the clip, so sound after it proves the loop.
    recorder.Record(1.1f);
    EXPECT_FALSE(recorder.Record(0.05f).IsSilent());
    loop->GetSceneObject().SetActive(false);
    // Leaves a moment for the cut sound to fade before silence is demanded.
    recorder.Record(0.05f);
    EXPECT_TRUE(recorder.Record(0.1f).IsSilent());

    loop->Play();
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(Audio, CuttingASoundShortDoesNotClick) {
    support::SoundRecorder recorder(runtime);
    const auto source = AddSource();
    // Carried over from one recording to the next, so the jump where a new Play cuts the old sound
    // is measured too.
    float previous = 0.0f;
    float steepest = 0.0f;
    // One frame holds 440 / 60, or about 7.33, cycles of the note, so different lengths cut the
    // wave at different points.
    for (int frames = 1; frames <= 6; ++frames) {
        source->Play();
        for (const Vec2& sample : recorder.Record(static_cast<float>(frames) / 60.0f).Samples) {
            steepest = std::max(steepest, std::abs(sample.x - previous));
            previous = sample.x;
        }
    }
    EXPECT_LT(steepest, 0.05f);
}

TEST_F(Audio, KeepsTimeWithoutADevice) {
    const auto source = AddSource();
    source->Pitch = 2.0f;
    source->Play();
    runtime.Advance(0.2f);
    // At double pitch the clip lasts 0.25 seconds: it is still playing at 0.2 and over at 0.3.
    EXPECT_TRUE(source->IsPlaying());
    runtime.Advance(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

// The library reads its settings only once, so each case needs a process of its own.
TEST(AudioDeathTest, AMissingDeviceIsOneWarningAndTheSoundLibrariesSayNothingUnlessAsked) {
    // This style runs the test program afresh for each child instead of carrying on from a fork of
    // this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* Drivers;
        /// What the user set as OpenAL's log level, if anything.
        const char* LogLevel;
        // Matched against what the child writes to its standard error.
        testing::Matcher<const std::string&> Output;
    };
    // The ALSA device is one that no machine has, whatever its sound cards.
    const Case cases[] = {
        {"none-such", nullptr, testing::IsEmpty()},
        {"alsa", nullptr, testing::IsEmpty()},
        {"alsa", "1", AllOf(HasSubstr("ALSA lib"), HasSubstr("AL lib: (EE)"))},
    };
    for (const auto& [drivers, logLevel, output] : cases) {
        // Called only inside EXPECT_EXIT, so the changed environment stays in the child. The
        // variables must be set before the runtime and the mixer start.
        const auto countWarnings = [&] {
            const support::TempDirectory directory;
            const std::filesystem::path settings = directory.Path() / "alsoft.conf";
            support::WriteFile(settings, "[alsa]\ndevice = none-such\n");
            setenv("ALSOFT_CONF", settings.c_str(), 1);
            setenv("ALSOFT_DRIVERS", drivers, 1);
            // A log file would draw the messages away from standard error, where the matcher
            // looks.
            unsetenv("ALSOFT_LOGFILE");
            if (logLevel) {
                setenv("ALSOFT_LOGLEVEL", logLevel, 1);
            } else {
                // A level inherited from the developer's own shell would count as having asked for
                // output.
                unsetenv("ALSOFT_LOGLEVEL");
            }
            support::TestRuntime runtime;
            AudioMixer::Current().Open();
            runtime.Step(10);
            return static_cast<int>(runtime.TakeWarnings().size());
        };
        // The number of warnings becomes the exit code, so 1 means exactly one warning in ten
        // frames. _Exit skips the exit handlers and static destructors; the runtime and the
        // directory are already gone, as the lambda has returned.
        EXPECT_EXIT(std::_Exit(countWarnings()), testing::ExitedWithCode(1), output)
            << drivers << " " << (logLevel ? logLevel : "");
    }
}

TEST_F(Audio, TheOldestSoundThatDoesNotLoopGivesUpItsVoice) {
    std::vector<Ref<AudioSource>> sources;
    // One source more than there are voices. Source 0 is the oldest but loops, so source 1 has to
    // give way to the last.
    for (std::size_t i = 0; i <= AudioDevice::kVoiceCount; ++i) {
        sources.push_back(AddSource());
        sources.back()->Loop = i == 0;
        sources.back()->Play();
    }
    for (std::size_t i = 0; i < sources.size(); ++i) {
        EXPECT_EQ(sources[i]->IsPlaying(), i != 1) << i;
    }
}

TEST_F(Audio, ABadRecipeIsAnErrorThatNamesTheFileAndTheValue) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Notes": [[0, "H4"]]})", "Notes[0][1]"},
        {R"({"Notes": [[0]]})", "Notes[0]"},
        {R"({"Notes": [[-1, 440]]})", "note's time"},
        {R"({"Notes": [[0, 440]], "Decay": 1e9})", "Decay"},
        {R"({"Notes": []})", "silent"},
    };
    int count = 0;
    for (const auto& [layer, problem] : cases) {
        const std::string path = "Bad" + std::to_string(++count);
        // Each case is the only layer of an otherwise valid clip, so the error can come from
        // nothing else.
        runtime.WriteAsset(path, R"({"Type": "AudioClip", "Layers": [)" + layer + "]}");
        EXPECT_FALSE(Assets::Load<AudioClip>(path)) << layer;
        EXPECT_THAT(runtime.TakeErrors(), ElementsAre(AllOf(HasSubstr(path), HasSubstr(problem))));
    }
}

TEST_F(Audio, TheShippedSoundsBeginAndEndInSilenceAndLeaveHeadroom) {
    const auto clips = Assets::LoadAll<AudioClip>("Sounds");
    // With no clips the loop below would pass without checking anything.
    ASSERT_FALSE(clips.empty());
    for (const Ref<AudioClip>& clip : clips) {
        SCOPED_TRACE(clip->AssetName());
        const auto [lowest, highest] = std::ranges::minmax(clip->Samples());
        // The peak is the larger swing to either side: samples from -0.5 to 0.3 give 0.5.
        EXPECT_THAT(std::max(-lowest, highest), AllOf(testing::Gt(0.1f), testing::Lt(0.8f)));
        EXPECT_NEAR(clip->Samples().front(), 0.0f, 1e-3f);
        EXPECT_NEAR(clip->Samples().back(), 0.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace engine
