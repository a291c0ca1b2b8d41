#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Display.h"
#include "engine/io/FixedDeviceInfo.h"
#include "engine/io/JsonFile.h"
#include "support/TempFolder.h"
#include "engine/scene/SceneRunner.h"
#include "frame/MainLevels.h"
#include "frame/SaveGameCorentLevelAndUnlockLevel.h"
#include "frame/Ui_Manu.h"

namespace fs = std::filesystem;
using namespace kestrune::engine;
using kestrune::test::TempFolder;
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
    fs::path badCopy() const { return folder / "saveData.json.bad"; }

    SaveWorld() { DataFolder::setOverride(folder.path()); }
    ~SaveWorld() {
        DataFolder::clearOverride();
        JsonFile::setBeforeReplaceHook({});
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
    bool loggedError(std::string_view part) const {
        for (const auto& e : log.entries())
            if (e.level == LogLevel::Error && e.text.find(part) != std::string::npos) return true;
        return false;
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

TEST(SaveGame, ASaveThatIsAFolderIsReportedAndNeverCrashes) {
    SaveWorld w;
    fs::create_directory(w.file());
    ASSERT_TRUE(w.start(2));
    w.frames(2);
    EXPECT_TRUE(w.loggedError("not a regular file"));
    EXPECT_TRUE(w.loggedError("cannot write"));
    EXPECT_EQ(w.boy(), startOf(2));
    EXPECT_TRUE(fs::is_directory(w.file()));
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
