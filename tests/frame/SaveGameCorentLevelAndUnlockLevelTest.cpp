#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <memory>
#include <nlohmann/json.hpp>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Display.h"
#include "engine/io/FixedDeviceInfo.h"
#include "engine/io/JsonFile.h"
#include "engine/io/RegularFile.h"
#include "support/TempFolder.h"
#include "engine/scene/SceneRunner.h"
#include "frame/MainLevels.h"
#include "frame/SaveGameCorentLevelAndUnlockLevel.h"
#include "frame/Ui_Manu.h"

namespace fs = std::filesystem;
using namespace kestrune::engine;
using kestrune::test::TempFolder;
using kestrune::engine::RegularFile;
using Kestrune_456::MainLevels;
using Kestrune_456::SaveGameCorentLevelAndUnlockLevel;
using Kestrune_456::Ui_Manu;

namespace {

// A boy with his level starts and the menu object with the save, as the demo world has them,
// started against a private data folder of the test's own.
struct SaveWorld {
    TempFolder folder;
    std::unique_ptr<SceneRunner> runner;
    LogCapture log;

    fs::path file() const { return folder / "saveData.json"; }
    fs::path badCopy(int n = 1) const { return folder / ("saveData.json.bad." + std::to_string(n)); }

    SaveWorld() { DataFolder::setOverride(folder.path()); }
    ~SaveWorld() {
        DataFolder::clearOverride();
        JsonFile::setBeforeReplaceHook({});
        RegularFile::setReadFault({});
    }

    // The boy's step is held (as the title holds it), so only the menu moves him.
    bool start(int sceneLevel, int sceneUnlocked = 1, bool newGame = false, int memoryMB = 8000, bool ram4gb = false) {
        runner = std::make_unique<SceneRunner>();
        runner->world().setService<DeviceInfo>(std::make_shared<FixedDeviceInfo>(memoryMB));
        nlohmann::json scene = {
            {"objects",
             {{{"id", 1},
               {"name", "Boy"},
               {"position", {3, 4, 0}},
               {"components",
                {{{"type", "Play_Boy"}, {"fields", {{"PlatformeRunning", true}}}}, {{"type", "LevelSetPosition"}}}}},
              {{"id", 2},
               {"name", "Menu"},
               {"components",
                {{{"type", "Ui_Manu"},
                  {"fields",
                   {{"BOY", {{"ref", 1}, {"component", "Play_Boy"}}},
                    {"Standing_Level_For_Save", sceneLevel},
                    {"Unlock_Levels_For_Save", sceneUnlocked},
                    {"ram_4gb", ram4gb}}}},
                 {{"type", "SaveGameCorentLevelAndUnlockLevel"}, {"fields", {{"itsNewGame", newGame}}}}}}}}}};
        std::string error;
        const bool loaded = runner->loadSceneText(scene.dump(), "save-test.json", error);
        EXPECT_TRUE(loaded) << error;
        return loaded;
    }
    void frames(int n) { runner->runFrames(n); }

    Ui_Manu& menu() { return *runner->world().find("Menu")->getComponent<Ui_Manu>(); }
    Vector3 boy() { return runner->world().find("Boy")->transform().position(); }
    std::string saved() const { return TempFolder::read(file()); }
    bool loggedError(std::string_view part) const { return errorsWith(part) > 0; }
    int errorsWith(std::string_view part) const {
        int n = 0;
        for (const auto& e : log.entries())
            if (e.level == LogLevel::Error && e.text.find(part) != std::string::npos) ++n;
        return n;
    }
};

std::string save(int level, int unlocked) { return SaveGameCorentLevelAndUnlockLevel::formatSave(level, unlocked); }

Vector3 startOf(int level) {
    const Vector2 p = MainLevels::startOf(level);
    return {p.x, p.y, 0};
}

} // namespace

TEST(SaveGame, WritesExactlyTheTwoIntegerFieldsCompactlyInOrder) {
    EXPECT_EQ(save(5, 7), R"({"charectorLevelPosition":5,"unlockingLevels":7})");
}

// The saved level must survive the first frame: the start moves the boy there and the file
// is left as it was.
TEST(SaveGame, ASavedLevelIsWhereTheBoyStartsAndTheFileKeepsIt) {
    SaveWorld w;
    TempFolder::write(w.file(), save(5, 7));
    ASSERT_TRUE(w.start(/*sceneLevel=*/2));
    w.frames(3);
    EXPECT_EQ(w.boy(), startOf(5));
    EXPECT_EQ(w.menu().Standing_Level_For_Save, 5);
    EXPECT_EQ(w.menu().main_level_Frame, 5);
    EXPECT_EQ(w.menu().Unlock_Levels_For_Save, 7);
    EXPECT_EQ(w.saved(), save(5, 7));
    EXPECT_FALSE(fs::exists(w.badCopy()));
}

TEST(SaveGame, ReachingNewLevelsWritesTheFileAndRaisesTheUnlockedCount) {
    SaveWorld w;
    TempFolder::write(w.file(), save(3, 7));
    ASSERT_TRUE(w.start(1));
    w.frames(1);
    w.menu().Standing_Level_For_Save = 5;
    w.frames(1);
    EXPECT_EQ(w.saved(), save(5, 7));
    w.menu().Standing_Level_For_Save = 9;
    w.frames(1);
    EXPECT_EQ(w.saved(), save(9, 9));
    // A second start reads back what the first wrote.
    ASSERT_TRUE(w.start(1));
    w.frames(1);
    EXPECT_EQ(w.boy(), startOf(9));
    EXPECT_EQ(w.menu().Unlock_Levels_For_Save, 9);
}

TEST(SaveGame, WithoutAFileTheSceneValuesStandAndAreWrittenOnTheFirstFrame) {
    SaveWorld w;
    ASSERT_TRUE(w.start(4, 6));
    w.frames(1);
    EXPECT_EQ(w.boy(), startOf(4));
    EXPECT_EQ(w.saved(), save(4, 6));
    EXPECT_FALSE(fs::exists(w.badCopy()));
    EXPECT_FALSE(w.loggedError("saveData"));
}

TEST(SaveGame, ANewGameWritesLevelOneBeforeReading) {
    SaveWorld w;
    TempFolder::write(w.file(), save(12, 15));
    ASSERT_TRUE(w.start(3, 1, /*newGame=*/true));
    w.frames(2);
    EXPECT_EQ(w.boy(), startOf(1));
    EXPECT_EQ(w.saved(), save(1, 1));
}

// Values that parse but lie outside the 19 levels: the level reads as 1, the unlocked count is
// kept to 1..19 and never below the level.
TEST(SaveGame, OutOfRangeNumbersAreBroughtIntoRange) {
    struct Case {
        const char* text;
        int level;
        int unlocked;
    };
    const Case cases[] = {
        {R"({"charectorLevelPosition":25,"unlockingLevels":7})", 1, 7},
        {R"({"charectorLevelPosition":0,"unlockingLevels":3})", 1, 3},
        {R"({"charectorLevelPosition":-4,"unlockingLevels":3})", 1, 3},
        {R"({"charectorLevelPosition":99999999999999,"unlockingLevels":2})", 1, 2},
        {R"({"charectorLevelPosition":19,"unlockingLevels":19})", 19, 19},
        {R"({"charectorLevelPosition":5,"unlockingLevels":0})", 5, 5},
        {R"({"charectorLevelPosition":5,"unlockingLevels":3})", 5, 5},
        {R"({"charectorLevelPosition":5,"unlockingLevels":99})", 5, 19},
        {R"({"charectorLevelPosition":5,"unlockingLevels":-9223372036854775808})", 5, 5},
        {R"({"charectorLevelPosition":6,"unlockingLevels":18446744073709551615})", 6, 19},
        {R"({"unlockingLevels":8,"charectorLevelPosition":6,"note":"kept"})", 6, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SaveWorld w;
        TempFolder::write(w.file(), c.text);
        ASSERT_TRUE(w.start(2));
        w.frames(1);
        EXPECT_EQ(w.boy(), startOf(c.level));
        EXPECT_EQ(w.menu().Standing_Level_For_Save, c.level);
        EXPECT_EQ(w.menu().Unlock_Levels_For_Save, c.unlocked);
        EXPECT_FALSE(fs::exists(w.badCopy()));
    }
}

// Files that are not a usable save: each is logged with the file and what is wrong, kept aside
// byte for byte, and the game starts from the scene's level as with no file, whose first save
// then replaces the bad one.
TEST(SaveGame, ABadFileIsLoggedKeptAsideAndTheSceneValuesStand) {
    struct Case {
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {"", "malformed"},
        {"   \n", "malformed"},
        {"{", "malformed"},
        {R"({"charectorLevelPosition":5,"unlockingLev)", "malformed"},
        {R"({"charectorLevelPosition":5,"unlockingLevels":7)", "malformed"},
        {"saveData", "malformed"},
        {std::string("\x00\xff\xfe{", 4), "malformed"},
        {"[5,7]", "expected a JSON object"},
        {"7", "expected a JSON object"},
        {R"({"unlockingLevels":7})", "'charectorLevelPosition' is missing"},
        {R"({"charectorLevelPosition":5})", "'unlockingLevels' is missing"},
        {R"({"charectorLevelPosition":"5","unlockingLevels":7})", "'charectorLevelPosition' is not an integer"},
        {R"({"charectorLevelPosition":5.5,"unlockingLevels":7})", "'charectorLevelPosition' is not an integer"},
        {R"({"charectorLevelPosition":5.0,"unlockingLevels":7})", "'charectorLevelPosition' is not an integer"},
        {R"({"charectorLevelPosition":null,"unlockingLevels":7})", "'charectorLevelPosition' is not an integer"},
        {R"({"charectorLevelPosition":5,"unlockingLevels":true})", "'unlockingLevels' is not an integer"},
        {R"({"charectorLevelPosition":5,"unlockingLevels":[7]})", "'unlockingLevels' is not an integer"},
        {R"({"charectorLevelPosition":5,"unlockingLevels":{"a":[[[[[[7]]]]]]}})", "nested deeper"},
        {save(5, 7) + std::string(70000, ' '), "more than the limit"},
        {save(5, 7) + std::string("\0junk", 5), "NUL byte at byte offset 48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SaveWorld w;
        TempFolder::write(w.file(), c.text);
        ASSERT_TRUE(w.start(3, 2));
        w.frames(1);
        EXPECT_TRUE(w.loggedError(w.file().string())) << "the message names the file";
        EXPECT_TRUE(w.loggedError(c.why));
        ASSERT_TRUE(fs::exists(w.badCopy()));
        EXPECT_EQ(TempFolder::read(w.badCopy()), c.text);
        EXPECT_EQ(w.boy(), startOf(3));
        EXPECT_EQ(w.saved(), save(3, 3)) << "the first frame saves the scene's level over it";
    }
}

TEST(SaveGame, ANewGameOverABadFileKeepsTheBadFileFirst) {
    SaveWorld w;
    TempFolder::write(w.file(), "{oops");
    ASSERT_TRUE(w.start(3, 1, /*newGame=*/true));
    w.frames(1);
    EXPECT_EQ(TempFolder::read(w.badCopy()), "{oops");
    EXPECT_EQ(w.saved(), save(1, 1));
    EXPECT_EQ(w.boy(), startOf(1));
}

TEST(SaveGame, AWriteInterruptedBeforeTheRenameLeavesTheOldSave) {
    SaveWorld w;
    TempFolder::write(w.file(), save(6, 8));
    ASSERT_TRUE(w.start(1));
    w.frames(1);
    int interruptions = 0;
    JsonFile::setBeforeReplaceHook([&](const fs::path& temp) {
        ++interruptions;
        EXPECT_EQ(temp.parent_path(), w.folder.path()) << "the temporary file is beside the save";
        EXPECT_EQ(TempFolder::read(temp), save(7, 8)) << "it is complete before the rename";
        return false;
    });
    w.menu().Standing_Level_For_Save = 7;
    w.frames(3);
    EXPECT_EQ(interruptions, 1) << "a failed write is not retried every frame";
    EXPECT_TRUE(w.loggedError("interrupted"));
    EXPECT_EQ(w.saved(), save(6, 8));
    EXPECT_FALSE(fs::exists(w.folder / "saveData.json.tmp"));
    // The next level change writes again, and succeeds once the fault is gone.
    JsonFile::setBeforeReplaceHook({});
    w.menu().Standing_Level_For_Save = 8;
    w.frames(1);
    EXPECT_EQ(w.saved(), save(8, 8));
}

TEST(SaveGame, AStaleTemporaryFileFromACrashIsIgnoredAndReplaced) {
    SaveWorld w;
    TempFolder::write(w.file(), save(4, 4));
    TempFolder::write(w.folder / "saveData.json.tmp", R"({"charectorLevelPosition":1)");
    ASSERT_TRUE(w.start(1));
    w.frames(1);
    EXPECT_EQ(w.boy(), startOf(4));
    w.menu().Standing_Level_For_Save = 5;
    w.frames(1);
    EXPECT_EQ(w.saved(), save(5, 5));
    EXPECT_FALSE(fs::exists(w.folder / "saveData.json.tmp"));
}

TEST(SaveGame, ASaveThatIsAFolderIsReportedKeptAndNeverCrashes) {
    SaveWorld w;
    fs::create_directory(w.file());
    TempFolder::write(w.file() / "inside", "kept");
    ASSERT_TRUE(w.start(2));
    w.frames(2);
    EXPECT_TRUE(w.loggedError("not a regular file"));
    EXPECT_EQ(w.boy(), startOf(2));
    EXPECT_EQ(TempFolder::read(w.file() / "inside"), "kept");
    EXPECT_TRUE(SaveGameCorentLevelAndUnlockLevel::badCopies(w.file()).empty());
}

// A file that could not be read is not a bad file: it stays as it is, nothing is written over
// it while it cannot be read, and once it reads its unlocked count is kept.
TEST(SaveGame, AReadErrorKeepsTheFileAndItIsReadAgainBeforeEachWrite) {
    const int errors[] = {EIO, EMFILE, EACCES};
    for (int code : errors) {
        SCOPED_TRACE(std::strerror(code));
        SaveWorld w;
        TempFolder::write(w.file(), save(5, 7));
        int reads = 0;
        RegularFile::setReadFault([&](const fs::path& f) {
            if (f != w.file()) return 0;
            ++reads;
            return code;
        });
        ASSERT_TRUE(w.start(/*sceneLevel=*/1));
        w.frames(2);
        EXPECT_EQ(w.boy(), startOf(1)) << "the scene's values stand";
        EXPECT_EQ(w.saved(), save(5, 7)) << "the first frame's save does not replace it";
        EXPECT_TRUE(w.loggedError(std::strerror(code)));
        EXPECT_TRUE(w.loggedError(w.file().string()));
        w.menu().Standing_Level_For_Save = 2;
        w.frames(2);
        w.menu().Standing_Level_For_Save = 3;
        w.frames(2);
        EXPECT_EQ(w.saved(), save(5, 7)) << "nor do later level changes";
        EXPECT_EQ(reads, 4) << "one read at the start and one before each of the three writes";
        EXPECT_EQ(w.errorsWith(std::strerror(code)), 1) << "the same failure is logged once";
        EXPECT_TRUE(SaveGameCorentLevelAndUnlockLevel::badCopies(w.file()).empty());

        // It reads again: the next write keeps its larger unlocked count.
        RegularFile::setReadFault({});
        w.menu().Standing_Level_For_Save = 4;
        w.frames(1);
        EXPECT_EQ(w.saved(), save(4, 7));
        EXPECT_EQ(w.menu().Unlock_Levels_For_Save, 7);
        EXPECT_EQ(w.menu().main_level_Frame, 4);
    }
}

// A file read and found bad goes to a numbered copy; an older copy is never overwritten and
// only the last few are kept.
TEST(SaveGame, EachBadFileGetsANumberedCopyAndTheLastFewAreKept) {
    SaveWorld w;
    const int starts = SaveGameCorentLevelAndUnlockLevel::keptBadCopies + 2;
    for (int i = 1; i <= starts; ++i) {
        TempFolder::write(w.file(), "{bad " + std::to_string(i));
        ASSERT_TRUE(w.start(2));
        w.frames(1);
        EXPECT_EQ(w.saved(), save(2, 2));
    }
    const auto copies = SaveGameCorentLevelAndUnlockLevel::badCopies(w.file());
    ASSERT_EQ(static_cast<int>(copies.size()), SaveGameCorentLevelAndUnlockLevel::keptBadCopies);
    for (int k = 0; k < static_cast<int>(copies.size()); ++k) {
        const int n = starts - SaveGameCorentLevelAndUnlockLevel::keptBadCopies + 1 + k;
        EXPECT_EQ(copies[static_cast<size_t>(k)], w.badCopy(n));
        EXPECT_EQ(TempFolder::read(copies[static_cast<size_t>(k)]), "{bad " + std::to_string(n));
    }
}

// A failed write leaves the level unsaved: it is tried again at the next change of level (even
// back to the level saved before), never every frame, and each failure is logged once.
TEST(SaveGame, AFailedSaveIsRetriedAtTheNextLevelChangeAndLoggedOnce) {
    SaveWorld w;
    TempFolder::write(w.file(), save(6, 6));
    ASSERT_TRUE(w.start(1));
    w.frames(1);
    int attempts = 0;
    JsonFile::setBeforeReplaceHook([&](const fs::path&) {
        ++attempts;
        return false;
    });
    w.menu().Standing_Level_For_Save = 7;
    w.frames(5);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(w.errorsWith("interrupted"), 1);
    EXPECT_EQ(w.menu().main_level_Frame, 6) << "only a written level counts as saved";
    EXPECT_EQ(w.saved(), save(6, 6));
    JsonFile::setBeforeReplaceHook({});
    // Back to the level saved before: the unlocked 7 is not on disk yet, so this is written.
    w.menu().Standing_Level_For_Save = 6;
    w.frames(2);
    EXPECT_EQ(w.saved(), save(6, 7));
    EXPECT_EQ(w.menu().main_level_Frame, 6);
    EXPECT_EQ(w.errorsWith("interrupted"), 1);
}

// A save or a .bad name that is a link is never followed out of the data folder.
TEST(SaveGame, SymbolicLinksAreNotFollowed) {
    struct Case {
        const char* label;
        bool linkSave;    // saveData.json is a link to a good save outside
        bool linkBadCopy; // saveData.json.bad.1 is a link to a file outside
    };
    const Case cases[] = {{"linked save", true, false}, {"linked .bad copy", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SaveWorld w;
        // Outside the data folder: the test's own temporary folder.
        const fs::path outside = fs::path(std::getenv("TMPDIR")) / "outside";
        fs::create_directories(outside);
        const fs::path target = outside / (std::string("target-") + (c.linkSave ? "save" : "bad"));
        TempFolder::write(target, save(9, 9));
        if (c.linkSave) fs::create_symlink(target, w.file());
        else TempFolder::write(w.file(), "{broken");
        if (c.linkBadCopy) fs::create_symlink(target, w.badCopy(1));
        ASSERT_TRUE(w.start(2));
        w.frames(1);
        EXPECT_EQ(w.boy(), startOf(2)) << "nothing is read through the link";
        EXPECT_EQ(TempFolder::read(target), save(9, 9)) << "the link's target is left alone";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(w.file()))) << "the save is a file of its own";
        EXPECT_EQ(w.saved(), save(2, 2));
        if (c.linkSave) {
            EXPECT_TRUE(w.loggedError("symbolic link"));
            EXPECT_TRUE(SaveGameCorentLevelAndUnlockLevel::badCopies(w.file()).size() == 0);
        } else {
            EXPECT_TRUE(fs::is_symlink(w.badCopy(1)));
            EXPECT_EQ(TempFolder::read(w.badCopy(2)), "{broken") << "the copy takes the next free number";
        }
    }
}

TEST(SaveGame, StaleTemporaryFilesOfAGoneWriterAreRemovedAtTheStart) {
    SaveWorld w;
    TempFolder::write(w.file(), save(4, 4));
    // A process that has ended (a child reaped at once) and one that is running (this one's parent).
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const fs::path stale = w.folder / ("saveData.json.tmp-" + std::to_string(gone) + "-0");
    const fs::path live = w.folder / ("saveData.json.tmp-" + std::to_string(getppid()) + "-3");
    const fs::path legacy = w.folder / "saveData.json.tmp";
    const fs::path other = w.folder / "notes.json.tmp-1-1";
    for (const fs::path& p : {stale, live, legacy, other}) TempFolder::write(p, "{");
    ASSERT_TRUE(w.start(1));
    w.frames(1);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(legacy));
    EXPECT_TRUE(fs::exists(live)) << "a running writer's file is its own";
    EXPECT_TRUE(fs::exists(other)) << "only files of the save's own pattern";
    EXPECT_EQ(w.boy(), startOf(4));
}

namespace {

// A child process that saves in a loop through the real writer, alternating two values, until
// it is killed or has written count times; it exits with the number of failed writes.
pid_t startWriter(const fs::path& file, int first, int count) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    int failures = 0;
    for (int i = 0; count < 0 || i < count; ++i) {
        const int v = first + (i % 2);
        if (!JsonFile::writeAtomic(file, save(v, v))) ++failures;
    }
    _exit(failures > 100 ? 100 : failures);
}

int exitCode(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool noTemporaries(const fs::path& folder) {
    for (const auto& e : fs::directory_iterator(folder))
        if (RegularFile::isTemporaryName(e.path().filename().string(), "saveData.json")) return false;
    return true;
}

} // namespace

// Two processes saving into one folder never share a temporary file: every write succeeds and
// the save is always whole.
TEST(SaveGame, TwoWritersInOneFolderNeverTearTheSave) {
    TempFolder folder;
    LogCapture log;
    const fs::path file = folder / "saveData.json";
    const pid_t a = startWriter(file, 2, 200);
    const pid_t b = startWriter(file, 12, 200);
    EXPECT_EQ(exitCode(a), 0) << "no write of the first writer failed";
    EXPECT_EQ(exitCode(b), 0) << "no write of the second writer failed";
    const auto outcome = SaveGameCorentLevelAndUnlockLevel::readSave(file);
    ASSERT_EQ(outcome.kind, SaveGameCorentLevelAndUnlockLevel::ReadOutcome::Kind::Ok) << outcome.problem;
    const int v = outcome.save.charectorLevelPosition;
    EXPECT_TRUE(v == 2 || v == 3 || v == 12 || v == 13) << v;
    EXPECT_TRUE(noTemporaries(folder.path()));
}

// A writer killed at random points: afterwards the save parses and holds the value from before
// the round or one the writer wrote. KESTRUNE_KILL_ROUNDS sets the count (30 by default).
TEST(SaveGame, ASaverKilledAtRandomPointsLeavesAWholeSave) {
    TempFolder folder;
    const fs::path file = folder / "saveData.json";
    const char* env = std::getenv("KESTRUNE_KILL_ROUNDS");
    const int rounds = env ? std::atoi(env) : 30;
    std::mt19937 random(20261230u);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    ASSERT_TRUE(JsonFile::writeAtomic(file, save(1, 1)));
    int before = 1;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int first = before == 1 ? 4 : 1; // the writer alternates first and first + 1
        const pid_t pid = startWriter(file, first, -1);
        usleep(static_cast<useconds_t>(delayUs(random)));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        const auto outcome = SaveGameCorentLevelAndUnlockLevel::readSave(file);
        ASSERT_EQ(outcome.kind, SaveGameCorentLevelAndUnlockLevel::ReadOutcome::Kind::Ok) << outcome.problem;
        const int v = outcome.save.charectorLevelPosition;
        ASSERT_TRUE(v == before || v == first || v == first + 1) << v;
        ASSERT_EQ(outcome.save.unlockingLevels, v);
        before = v;
        RegularFile::removeStaleTemporaries(file);
        EXPECT_TRUE(noTemporaries(folder.path()));
    }
}

TEST(StartUp, DisplayScalingFollowsDeviceMemoryAndTheLowMemorySwitch) {
    struct Case {
        int memoryMB;
        bool ram4gb;
        float factor;
    };
    const Case cases[] = {{5000, false, 1.0f}, {4999, false, 0.9f}, {16000, false, 1.0f},
                          {16000, true, 0.9f}, {0, false, 0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.memoryMB) + (c.ram4gb ? " with the switch" : ""));
        SaveWorld w;
        ASSERT_TRUE(w.start(1, 1, false, c.memoryMB, c.ram4gb));
        EXPECT_FLOAT_EQ(w.menu().dpiScaleFactor, c.factor);
        const Display* display = w.runner->world().service<Display>();
        ASSERT_NE(display, nullptr);
        EXPECT_FLOAT_EQ(display->scalingFactor(), c.factor);
        EXPECT_EQ(display->targetFrameRate(), 60);
        EXPECT_TRUE(w.log.contains("Game Script Start Form Here."));
    }
}
