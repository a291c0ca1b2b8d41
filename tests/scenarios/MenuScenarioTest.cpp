#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Application.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "support/TempFolder.h"
#include "engine/scene/SceneRunner.h"
#include "engine/ui/Button.h"
#include "frame/Camera_Zoom.h"
#include "frame/LevelCreater.h"
#include "frame/LevelPrefabCreater.h"
#include "frame/LevelSetPosition.h"
#include "frame/MainLevels.h"
#include "frame/OpenGametitle.h"
#include "frame/SaveGameCorentLevelAndUnlockLevel.h"
#include "frame/Shadow_Material.h"
#include "frame/Ui_Manu.h"
#include "player/Play_Boy.h"

using namespace kestrune::engine;
using kestrune::test::TempFolder;
using namespace Kestrune_456;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The demo world with its title and menu, played from a private data folder of the test's own
// with a fixed frame time; frame numbers count from the first frame, as the input script does.
struct MenuWorld {
    TempFolder folder;
    LogCapture log; // keeps the partners' "skipped" warnings out of the test output
    SceneRunner runner;
    World& world = runner.world();
    Ui_Manu* menu = nullptr;
    OpenGametitle* title = nullptr;
    Play_Boy* boy = nullptr;
    Shadow_Material* driver = nullptr;
    int frame = 0;

    explicit MenuWorld(const std::string& script, const std::string& save = "") {
        DataFolder::setOverride(folder.path());
        if (!save.empty()) TempFolder::write(folder / "saveData.json", save);
        std::string error;
        EXPECT_TRUE(runner.setInputScript(script, "menu-input.txt", error)) << error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        menu = world.findFirst<Ui_Manu>();
        title = world.findFirst<OpenGametitle>();
        boy = world.findFirst<Play_Boy>();
        driver = world.findFirst<Shadow_Material>();
    }
    ~MenuWorld() { DataFolder::clearOverride(); }
    bool ready() const { return menu && title && boy && driver; }

    void step() {
        runner.runFrame(kDt);
        ++frame;
    }
    void until(int f) {
        while (frame < f) step();
    }
    template <class Pred>
    int firstFrameWhere(int limit, Pred pred) {
        while (frame < limit) {
            step();
            if (pred()) return frame;
        }
        return -1;
    }
    Object* named(std::string_view name) const {
        for (const auto& o : world.objects())
            if (o->name() == name && !o->isDestroying()) return o.get();
        return nullptr;
    }
    bool shown(std::string_view name) const {
        Object* o = named(name);
        return o && o->activeInHierarchy();
    }
    void click(std::string_view name) {
        Object* o = named(name);
        ASSERT_NE(o, nullptr) << name;
        Button* b = o->getComponent<Button>();
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    float timeScale() const { return world.time().timeScale(); }
    Vector3 boyAt() const { return boy->transform().position(); }
};

Vector3 startOf(int level) {
    const Vector2 p = MainLevels::startOf(level);
    return {p.x, p.y, 0};
}

// Seconds of real time from the first frame, as a frame number.
int at(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }

// Title tapped at 4 s; the game then plays from about 14 s.
const char* kTitleTap = "240 tap action\n";
constexpr int kPlaying = 900;

} // namespace

// The start-up timeline: time held until the tap, the covers, the boy's step at T+2, the step
// driver at T+7 and input at T+10, with at most five memory collections.
TEST(MenuScenario, StartUpTimelineFromTheTapToTheBoysInput) {
    MenuWorld w("# an early tap is ignored: the prompt is not up yet\n100 tap action\n240 tap action\n");
    ASSERT_TRUE(w.ready());
    const int T = 240;
    EXPECT_TRUE(w.boy->PlatformeRunning);
    EXPECT_TRUE(w.boy->blockKeyControl);

    w.until(2);
    EXPECT_EQ(w.boyAt(), startOf(1)) << "the level choice at the end of the first frame";
    EXPECT_EQ(w.timeScale(), 0.0f);
    EXPECT_TRUE(w.shown("Title")) << "the title texts";
    w.until(at(1.5));
    EXPECT_TRUE(w.menu->FrontDisplayColor.a > 0.9f) << "the front cover holds 2 s";
    w.until(101);
    EXPECT_EQ(w.title->changer, 1) << "a tap before the prompt is ignored";
    w.until(at(2.5));
    EXPECT_EQ(w.menu->FrontDisplayColor.a, 0.0f) << "then clears at 5 per second";
    w.until(T - 1);
    EXPECT_EQ(w.title->changer, 2) << "the prompt is live from 3 s";
    EXPECT_EQ(w.timeScale(), 0.0f);
    EXPECT_EQ(w.world.time().time(), 0.0) << "no game time has passed";

    const int timeOn = w.firstFrameWhere(T + 200, [&] { return w.timeScale() == 1.0f; });
    const int boyStep = w.firstFrameWhere(T + 300, [&] { return !w.boy->PlatformeRunning; });
    const int driverOn = w.firstFrameWhere(T + 600, [&] { return w.driver->RunShadowScript; });
    const int audioOn = w.firstFrameWhere(T + 650, [&] { return w.boy->AudioPlay; });
    const int input = w.firstFrameWhere(T + 800, [&] { return !w.boy->blockKeyControl && !w.boy->PlatformeBlockInput; });
    EXPECT_NEAR(timeOn, T + at(1), 3);
    EXPECT_NEAR(boyStep, T + at(2), 3);
    EXPECT_NEAR(driverOn, T + at(7), 3);
    EXPECT_NEAR(audioOn, T + at(8), 3);
    EXPECT_NEAR(input, T + at(10), 3);
    EXPECT_EQ(w.title->changer, 7);
    EXPECT_FALSE(w.shown("Title"));
    EXPECT_FALSE(w.shown("Front Wall Dark"));
    // The title's collections, and the one the start-up level choice's respawn-reset pass asks the menu for.
    EXPECT_EQ(w.world.service<Application>()->garbageCollections(), OpenGametitle::maxCollections + 1);
}

// Escape pauses (time held, driver stopped, menu shown), a second Escape within 1 s is ignored,
// a later one returns to the game and the boy gets his input back after the fades.
TEST(MenuScenario, PauseHoldsTimeStopsTheDriverAndTheBackKeyResumes) {
    MenuWorld w(std::string(kTitleTap) + "1000 tap back\n1040 tap back\n1100 tap back\n");
    ASSERT_TRUE(w.ready());
    w.until(kPlaying);
    ASSERT_TRUE(w.driver->RunShadowScript);
    ASSERT_FALSE(w.boy->blockKeyControl);

    w.until(1002); // the key goes up on 1001
    EXPECT_EQ(w.timeScale(), 0.0f);
    EXPECT_TRUE(w.menu->pauseFrame);
    EXPECT_TRUE(w.boy->blockKeyControl);
    EXPECT_FALSE(w.boy->AudioPlay);
    const double heldAt = w.world.time().time();

    w.until(1030); // the cover has closed: the menu is behind it
    EXPECT_TRUE(w.menu->Pause);
    EXPECT_TRUE(w.boy->PauseGame);
    EXPECT_FALSE(w.driver->RunShadowScript);
    EXPECT_TRUE(w.shown("Level Set"));
    EXPECT_TRUE(w.shown("Back Button"));
    EXPECT_FALSE(w.shown("Pause Button"));
    w.until(1090);
    EXPECT_TRUE(w.menu->uiManuFrame);
    EXPECT_TRUE(w.menu->Pause) << "the second Escape came within 1 s";
    EXPECT_EQ(w.world.time().time(), heldAt) << "game time holds while paused";

    w.until(1102);
    EXPECT_EQ(w.timeScale(), 1.0f);
    EXPECT_FALSE(w.menu->Pause);
    EXPECT_FALSE(w.boy->PauseGame);
    EXPECT_TRUE(w.driver->RunShadowScript);
    EXPECT_FALSE(w.shown("Level Set"));
    EXPECT_TRUE(w.shown("Pause Button"));
    w.until(1160);
    EXPECT_FALSE(w.menu->pauseFrame);
    EXPECT_FALSE(w.boy->blockKeyControl);
    EXPECT_TRUE(w.boy->AudioPlay);
    // And the game can be paused again.
    w.click("Pause Button");
    EXPECT_TRUE(w.menu->pauseFrame);
}

TEST(MenuScenario, ThePauseButtonDoesNothingWhileTheTitleHoldsTime) {
    MenuWorld w("");
    ASSERT_TRUE(w.ready());
    w.until(200);
    w.click("Pause Button");
    w.until(260);
    EXPECT_FALSE(w.menu->pauseFrame);
    EXPECT_FALSE(w.menu->Pause);
    EXPECT_EQ(w.timeScale(), 0.0f);
}

// Each of the 19 level buttons of the pause menu resets the world and puts the boy at that
// level's start; the menu closes behind the cover and the game goes on.
TEST(MenuScenario, ALevelChoicePutsTheBoyAtEachOfTheNineteenStartsAndResetsTheWorld) {
    MenuWorld w(kTitleTap);
    ASSERT_TRUE(w.ready());
    LevelCreater* levels = w.world.findFirst<LevelCreater>();
    Camera_Zoom* camera = w.world.findFirst<Camera_Zoom>();
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(camera, nullptr);
    w.until(kPlaying);
    for (int n = MainLevels::first; n <= MainLevels::last; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        w.click("Pause Button");
        w.until(w.frame + 70); // the cover closes, holds 0.5 s and opens on the menu
        ASSERT_TRUE(w.menu->uiManuFrame) << "the menu is open";
        ASSERT_FALSE(w.menu->FrontDisplayFrame);
        LevelPrefabCreater* zone = levels->mainPrefabs[static_cast<std::size_t>(n - 1)].get();
        ASSERT_NE(zone, nullptr);
        Object* pieceBefore = zone->storeTheCreation.get();
        w.driver->gear_And_Switch_Bool = true; // a mechanism registered before the choice

        w.click("Level Button " + std::to_string(n));
        EXPECT_EQ(w.boyAt(), startOf(n));
        EXPECT_FALSE(w.driver->gear_And_Switch_Bool) << "the driver's slots are emptied";
        EXPECT_FLOAT_EQ(camera->CorentZoomerSize, n == 1 ? 4.0f : 6.0f);
        EXPECT_FLOAT_EQ(camera->SmoothZoomer, n == 1 ? 4.01f : 6.01f);
        Object* pieceAfter = zone->storeTheCreation.get();
        EXPECT_NE(pieceAfter, nullptr) << "the level's piece is built anew";
        if (pieceBefore) {
            EXPECT_NE(pieceAfter, pieceBefore);
        }
        w.step();
        EXPECT_EQ(w.boyAt(), startOf(n)) << "time is still held behind the closing cover";

        // The cover closes, the game resumes behind it, and 2 s later it opens.
        w.until(w.frame + 20);
        EXPECT_FALSE(w.menu->Pause);
        EXPECT_EQ(w.timeScale(), 1.0f);
        EXPECT_TRUE(w.menu->pauseFrame) << "held until the cover opens";
        w.until(w.frame + 150);
        EXPECT_FALSE(w.menu->pauseFrame);
        EXPECT_FALSE(w.menu->choiceLevelPushFrame);
        EXPECT_FALSE(w.boy->blockKeyControl);
        EXPECT_EQ(w.menu->reset_times, 0);
    }
}

TEST(MenuScenario, AChoiceOutsideTheNineteenLevelsIsClampedAndLogged) {
    MenuWorld w(kTitleTap);
    ASSERT_TRUE(w.ready());
    w.until(kPlaying);
    w.menu->ChoiceLevel(40);
    EXPECT_EQ(w.boyAt(), startOf(19));
    w.menu->ChoiceLevel(-3);
    EXPECT_EQ(w.boyAt(), startOf(1));
    EXPECT_TRUE(w.log.contains("Ui_Manu on 'Menu': level choice 40 is outside 1..19, clamped"));
    EXPECT_TRUE(w.log.contains("Ui_Manu on 'Menu': level choice -3 is outside 1..19, clamped"));
}

// The demo world keeps the saved level across a start: level 5 with 7 unlocked.
TEST(MenuScenario, TheSavedLevelIsWhereTheDemoWorldStarts) {
    MenuWorld w(kTitleTap, SaveGameCorentLevelAndUnlockLevel::formatSave(5, 7));
    ASSERT_TRUE(w.ready());
    w.until(3);
    EXPECT_EQ(w.boyAt(), startOf(5));
    EXPECT_EQ(w.menu->Unlock_Levels_For_Save, 7);
    w.until(kPlaying);
    EXPECT_EQ(TempFolder::read(w.folder / "saveData.json"), SaveGameCorentLevelAndUnlockLevel::formatSave(5, 7));
}

TEST(MenuScenario, ControlHelpFadesInAndOutOverTheOpenMenu) {
    MenuWorld w(kTitleTap);
    ASSERT_TRUE(w.ready());
    w.until(kPlaying);
    w.click("Pause Button");
    w.until(w.frame + 70);
    w.click("Control Button");
    EXPECT_TRUE(w.shown("Control Help Backdrop"));
    w.until(w.frame + 20); // 0.8 at 3 per second takes 16 frames
    EXPECT_FLOAT_EQ(w.menu->ControlManuColor.a, 0.8f);
    EXPECT_TRUE(w.shown("Control Help"));
    w.click("Close Help");
    EXPECT_FALSE(w.shown("Control Help"));
    w.until(w.frame + 20);
    EXPECT_EQ(w.menu->ControlManuColor.a, 0.0f);
    EXPECT_FALSE(w.shown("Control Help Backdrop"));
}

// After the end title: the new-game cover closes in 1 s, the world goes back to level 1, black
// holds 6 s and opens in 1 s, and the boy plays again.
TEST(MenuScenario, ANewGameAfterTheEndTitleStartsAtLevelOne) {
    MenuWorld w(kTitleTap);
    ASSERT_TRUE(w.ready());
    w.until(kPlaying);
    w.menu->ChoiceLevel(7);
    w.until(w.frame + 200);
    w.menu->GameOverAngNewGame();
    w.menu->GameOverAngNewGame(); // once only
    EXPECT_TRUE(w.boy->blockKeyControl);
    EXPECT_TRUE(w.shown("Last Title Cover"));
    w.until(w.frame + 62);
    EXPECT_EQ(w.boyAt(), startOf(1));
    EXPECT_TRUE(w.menu->newGameFrame);
    EXPECT_TRUE(w.boy->blockKeyControl);
    w.until(w.frame + 6 * 60 + 70);
    EXPECT_FALSE(w.menu->newGameFrame);
    EXPECT_EQ(w.menu->LastTitleCoverColor.a, 0.0f);
    EXPECT_FALSE(w.boy->blockKeyControl);
    EXPECT_EQ(w.timeScale(), 1.0f);
}
