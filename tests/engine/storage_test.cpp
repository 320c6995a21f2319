/*
 * Checks that saved files survive failures, kills and damage. The lower half is the atomic write,
 * tested by failing or killing it at each of its steps through a callback. The upper half is the
 * preference store, tested by changing its file between launches. Kills happen in a forked child,
 * while the parent then reads what was left on disk.
 */
#include <cerrno>
#include <csignal>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/errors.h"
#include "engine/base/random.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/test_runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Lists the steps in the order in which a write takes them. The tests also compare steps with
// Rename, so the enum's values must follow the same order.
constexpr WriteStep kSteps[] = {WriteStep::MakeDirectory, WriteStep::OpenTemporary,
                                WriteStep::Write,         WriteStep::SyncFile,
                                WriteStep::Rename,        WriteStep::SyncDirectory};

/// Runs `work` in a process of its own, which must end by being killed.
void ExpectKilled(
    const std::function<void()>& work, const std::function<void(pid_t)>& meanwhile = [](pid_t) {}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // If the work returns instead of being killed, the child leaves through _exit with status
        // 1. It must not go on into the remaining tests, and the parent then sees an ordinary exit
        // and fails the check.
        Guarded(work);
        ::_exit(1);
    }
    // Runs in the parent while the child is still working, before the parent waits for it.
    meanwhile(child);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

class AtomicWrite : public testing::Test {
protected:
    // One entry means that no temporary file was left beside the save.
    std::ptrdiff_t FileCount() const {
        return std::distance(fs::directory_iterator(file_.parent_path()), {});
    }

    support::TempDirectory directory_;
    // The two folders don't exist yet, which gives the first step something to do.
    fs::path file_ = directory_.Path() / "new" / "folder" / "save";
};

TEST_F(AtomicWrite, LeavesAWholeFileAndNoLitterWhicheverStepFails) {
    for (const WriteStep failing : kSteps) {
        SCOPED_TRACE(EnumName(failing));
        WriteFileAtomically(file_, "the old text");
        // The write asks this before each step; 0 lets it go on, and an error number makes that
        // step fail.
        const auto fault = [&](WriteStep step) { return step == failing ? ENOSPC : 0; };
        EXPECT_THAT([&] { WriteFileAtomically(file_, "new", fault); },
                    ThrowsMessage<IoError>(HasSubstr(file_.string())));
        // Up to and including the rename, a failure leaves the old text. Once the rename is done
        // the new text is in place, although the call still throws.
        EXPECT_EQ(ReadFile(file_), failing > WriteStep::Rename ? "new" : "the old text");
        EXPECT_EQ(FileCount(), 1);
    }
}

TEST_F(AtomicWrite, SurvivesAKillBeforeEachStep) {
    for (const WriteStep last : kSteps) {
        SCOPED_TRACE(EnumName(last));
        // Has to work on top of whatever the last kill left behind. "old" is shorter than "the new
        // text", so a temporary file reused without being cut would show its tail. The leftovers
        // are counted here, after a complete write, because a killed one can't tidy up.
        WriteFileAtomically(file_, "old");
        EXPECT_EQ(ReadFile(file_), "old");
        EXPECT_EQ(FileCount(), 1);
        ExpectKilled([&] {
            WriteFileAtomically(file_, "the new text", [&](WriteStep step) {
                // The signal ends the process inside the callback, before the step itself runs.
                return step == last ? ::raise(SIGKILL) : 0;
            });
        });
        EXPECT_EQ(ReadFile(file_), last > WriteStep::Rename ? "the new text" : "old");
    }
}

TEST_F(AtomicWrite, MovingAsideKeepsEveryDamagedFile) {
    WriteFileAtomically(file_, "first");
    const fs::path first = MoveAside(file_);
    WriteFileAtomically(file_, "second");
    const fs::path second = MoveAside(file_);

    EXPECT_EQ(ReadFile(first), "first");
    EXPECT_EQ(ReadFile(second), "second");
    // A file that isn't there is an empty result, while a path that can't be read as a file is an
    // error.
    EXPECT_EQ(ReadFile(file_), std::nullopt);
    EXPECT_THROW(ReadFile(directory_.Path()), IoError);
}

class PreferenceStore : public testing::Test {
protected:
    void RelaunchWith(std::string_view text) {
        // Quitting comes first because it saves pending changes, which would otherwise overwrite
        // the text.
        runtime_.Quit();
        support::WriteFile(file_, text);
        runtime_.Relaunch();
    }

    support::TestRuntime runtime_;
    fs::path file_ = runtime_.DataDirectory() / "prefs.json";
};

TEST_F(PreferenceStore, KeepsValuesAndTheirTypesAcrossLaunches) {
    Preferences::SetInt("lowest", std::numeric_limits<int>::min());
    // A float without a fraction must not come back as an int, since GetFloat would then take it
    // for another type.
    Preferences::SetFloat("whole", 2.0f);
    Preferences::SetFloat("largest", std::numeric_limits<float>::max());
    Preferences::SetString("name", "Zoë \"Z\"\n");
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    // Deleted after the last explicit save, so it is the save on quitting that has to carry it to
    // disk.
    Preferences::DeleteKey("gone");
    runtime_.Relaunch();

    EXPECT_EQ(Preferences::GetInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetFloat("whole"), 2.0f);
    EXPECT_EQ(Preferences::GetFloat("largest"), std::numeric_limits<float>::max());
    EXPECT_EQ(Preferences::GetString("name"), "Zoë \"Z\"\n");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferenceStore, ReadsOtherTypesAsTheDefaultAndWritesThemBack) {
    // The last number is 2 to the power of 32, one of the values an int can't hold, so it reads as
    // the default just like the string, the fraction and the list.
    RelaunchWith(R"({"a":"7","b":1.5,"c":[true],"d":4294967296})");
    for (const char* key : {"a", "b", "c", "d", "missing"}) {
        EXPECT_EQ(Preferences::GetInt(key, -1), -1) << key;
    }
    Preferences::SetInt("e", 5);
    // Pausing saves. The values that couldn't be read as ints must still be in the file unchanged.
    runtime_.Runtime().SetPaused(true);
    EXPECT_EQ(ReadFile(file_), R"({"a":"7","b":1.5,"c":[true],"d":4294967296,"e":5})");
}

TEST_F(PreferenceStore, TouchesNoDiskWhenNothingChanged) {
    Preferences::SetInt("money", 5);
    Preferences::Save();
    // With the file removed, its absence at the end proves that setting an equal value and
    // deleting a missing key caused no write.
    fs::remove(file_);
    Preferences::SetInt("money", 5);
    Preferences::DeleteKey("missing");
    Preferences::Save();
    EXPECT_FALSE(fs::exists(file_));
}

TEST_F(PreferenceStore, MovesADamagedFileAsideAndGoesOnFromTheLastSave) {
    Preferences::SetInt("money", 5);
    for (const std::string& damage :
         {std::string(), std::string("{\"money\":"), std::string("[1]"), std::string(9, '\0')}) {
        // In the first round, quitting here is what saves the 5. After that, the value comes back
        // from the backup, the main file is written anew and the damaged text is kept beside it.
        RelaunchWith(damage);
        EXPECT_EQ(Preferences::GetInt("money"), 5);
        EXPECT_THAT(runtime_.TakeErrors(), ElementsAre(HasSubstr("prefs.json")));
        EXPECT_EQ(ReadFile(file_), R"({"money":5})");
        EXPECT_EQ(ReadFile(fs::path(file_) += ".damaged"), damage);
        // Frees the name for the next round, because a second damaged file would get a different
        // one.
        fs::remove(fs::path(file_) += ".damaged");
    }

    // Nothing has changed since the last save, so quitting writes nothing and the torn backup
    // stays as it is. With both files unusable, the store starts empty and logs one error, not
    // two.
    support::WriteFile(fs::path(file_) += ".bak", "torn");
    RelaunchWith("damaged");
    EXPECT_FALSE(Preferences::HasKey("money"));
    EXPECT_EQ(runtime_.TakeErrors().size(), 1U);
}

TEST_F(PreferenceStore, LogsAFailedSaveAndTriesAgainAtTheNext) {
    Preferences::SetInt("money", 5);
    Preferences::Save();
    const fs::path obstacle = fs::path(file_) += ".tmp";
    // A directory where the temporary file should go makes the save fail before it touches the
    // real file.
    fs::create_directory(obstacle);
    Preferences::SetInt("money", 6);
    Preferences::Save();
    EXPECT_THAT(runtime_.TakeErrors(), ElementsAre(HasSubstr("prefs.json")));
    EXPECT_EQ(ReadFile(file_), R"({"money":5})");

    fs::remove(obstacle);
    // No value is set again, so the failed change must still count as unsaved.
    Preferences::Save();
    EXPECT_EQ(ReadFile(file_), R"({"money":6})");
}

TEST_F(PreferenceStore, LosesNoFinishedSaveToAKillAtAnyMoment) {
    RandomGenerator random(1);
    for (int round = 0; round < 40; ++round) {
        // The child sends each value through this pipe once its save has returned, so what arrives
        // counts as finished.
        std::array<int, 2> saves{};
        ASSERT_EQ(::pipe(saves.data()), 0);
        const auto saveForEver = [&] {
            // The child starts from the values the parent had loaded when it forked.
            int money = Preferences::GetInt("money");
            do {
                Preferences::SetInt("money", ++money);
                Preferences::Save();
            } while (::write(saves[1], &money, sizeof money) > 0);
        };
        int finished = 0;
        const auto hearOfSave = [&] { return ::read(saves[0], &finished, sizeof finished) > 0; };

        ExpectKilled(saveForEver, [&](pid_t child) {
            ::close(saves[1]);
            // The parent has just closed its own writing end, so reading ends when the child dies.
            // Waiting for the first message makes sure that the kill can't come before a finished
            // save.
            EXPECT_TRUE(hearOfSave());
            // Idle work of a random length lets the kill fall anywhere in a later save.
            for (int spins = random.Range(0, 5000); spins > 0; --spins) {
                ::kill(child, 0);
            }
            ::kill(child, SIGKILL);
        });
        // Reads the messages still in the pipe, which leaves the last finished save in the
        // variable.
        while (hearOfSave()) {
        }
        ::close(saves[0]);

        runtime_.Relaunch();
        // One more than the last message is also right: the child may have been killed after a
        // save but before it could report it.
        EXPECT_THAT(Preferences::GetInt("money"), testing::AnyOf(finished, finished + 1));
    }
}

}  // namespace
}  // namespace engine
