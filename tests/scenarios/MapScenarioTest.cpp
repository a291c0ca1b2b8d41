#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "support/TempFolder.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneRunner.h"
#include "engine/ui/Button.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/LEVAL_CHACK_Points.h"
#include "frame/LevelCreater.h"
#include "frame/LevelPrefabCreater.h"
#include "frame/MainLevels.h"
#include "frame/SaveGameCorentLevelAndUnlockLevel.h"
#include "frame/Shadow_Material.h"
#include "frame/Ui_Manu.h"
#include "hazards/RIP.h"
#include "player/BodyHit.h"
#include "player/Play_Boy.h"
#include "support/SkipTitle.h"

using namespace kestrune::engine;
using kestrune::test::TempFolder;
using namespace Kestrune_456;

namespace {

constexpr float kDt = 1.0f / 60.0f;
const char* kTitleTap = "240 tap action\n";
constexpr int kPlaying = 900; // the boy takes input 10 s after the tap

// The demo world played through its title and menu, saving into a data folder of the test's own.
struct MapWorld {
    TempFolder folder;
    LogCapture log;
    SceneRunner runner;
    World& world = runner.world();
    Ui_Manu* menu = nullptr;
    Play_Boy* boy = nullptr;
    RIP* rip = nullptr;
    LevelCreater* levels = nullptr;
    int frame = 0;

    explicit MapWorld(const std::string& script, const std::string& save = "") {
        DataFolder::setOverride(folder.path());
        if (!save.empty()) TempFolder::write(folder / "saveData.json", save);
        std::string error;
        EXPECT_TRUE(runner.setInputScript(script, "map-input.txt", error)) << error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        menu = world.findFirst<Ui_Manu>();
        boy = world.findFirst<Play_Boy>();
        rip = world.findFirst<RIP>();
        levels = world.findFirst<LevelCreater>();
    }
    ~MapWorld() { DataFolder::clearOverride(); }
    bool ready() const { return menu && boy && rip && levels; }

    void step() {
        runner.runFrame(kDt);
        ++frame;
    }
    void until(int f) {
        while (frame < f) step();
    }
    void click(const std::string& name) {
        for (const auto& o : world.objects())
            if (o->name() == name && !o->isDestroying())
                if (auto* b = o->getComponent<Button>()) return b->click();
        ADD_FAILURE() << "no button " << name;
    }
    Vector3 boyAt() const { return boy->transform().position(); }
    // The saved level, or 0 when there is no readable save.
    int savedLevel() const {
        const auto read = SaveGameCorentLevelAndUnlockLevel::readSave(folder / "saveData.json");
        return read.kind == SaveGameCorentLevelAndUnlockLevel::ReadOutcome::Kind::Ok
                   ? read.save.charectorLevelPosition
                   : 0;
    }
    // The check point that starts a main level, as the check-point parent numbers them.
    Object* firstCheckPoint(int level) const {
        Transform& parent = levels->transform();
        for (int i = 0; i < parent.childCount(); ++i) {
            auto* p = parent.child(i)->gameObject().getComponent<LEVAL_CHACK_Points>();
            if (p && p->MainLeval && p->MainLeval_For_Save == level) return &p->gameObject();
        }
        return nullptr;
    }
    // Runs through a death to the end of the fade back; false when he never came back.
    bool liveThroughDeath(int maxFrames = 60 * 30) {
        bool died = false;
        for (int f = 0; f < maxFrames; ++f) {
            step();
            died |= rip->DEAD;
            if (died && !rip->DEAD && !rip->deadFrame) return true;
        }
        return false;
    }
};

class EveryLevel : public ::testing::TestWithParam<int> {};

// A level chosen in the pause menu puts the boy on the ground at its start, inside its section's zone
// with its piece made, and the save takes that level; dying there brings him back at the level's
// first check point.
TEST_P(EveryLevel, ChosenInThePauseMenuItIsPlayedSavedAndRespawnedAt) {
    const int n = GetParam();
    MapWorld w(kTitleTap);
    ASSERT_TRUE(w.ready());
    w.until(kPlaying);
    w.click("Pause Button");
    w.until(w.frame + 70); // the cover closes, holds and opens on the menu
    ASSERT_TRUE(w.menu->uiManuFrame) << "the menu is open";
    w.click("Level Button " + std::to_string(n));
    w.until(w.frame + 240); // the cover closes and opens again; he drops onto the ground

    const Vector2 start = MainLevels::startOf(n);
    EXPECT_NEAR(w.boyAt().x, start.x, 0.05f);
    EXPECT_NEAR(w.boyAt().y, start.y, 0.05f);
    EXPECT_TRUE(w.boy->Its_Grund) << "standing on ground";
    EXPECT_EQ(w.boy->Face_Right, n == 4 ? -1 : 1) << "level 4 is entered facing left";
    LevelPrefabCreater* zone = w.levels->mainPrefabs[static_cast<std::size_t>(n - 1)].get();
    ASSERT_NE(zone, nullptr);
    auto* area = zone->gameObject().getComponent<Collider2D>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->overlapPoint(Vector2(w.boyAt().x, w.boyAt().y + 1.0f))) << "inside the section's zone";
    EXPECT_NE(zone->livePiece(), nullptr) << "the level's piece is made";
    EXPECT_EQ(w.savedLevel(), n);
    EXPECT_EQ(w.menu->Standing_Level_For_Save, n);

    Object* checkPoint = w.firstCheckPoint(n);
    ASSERT_NE(checkPoint, nullptr);
    const auto* record = checkPoint->getComponent<LEVAL_CHACK_Points>();
    EXPECT_EQ(w.rip->LEVAL, record->_leval) << "his sensor met the level's first check point";
    EXPECT_NEAR(checkPoint->transform().position().x, start.x, 1e-3f) << "the first check point stands at the start";

    w.rip->DeadBody = true;
    ASSERT_TRUE(w.liveThroughDeath()) << "level " << n;
    const Vector3 at = checkPoint->transform().position();
    EXPECT_NEAR(w.boyAt().x, at.x, 0.05f);
    w.until(w.frame + 60);
    EXPECT_NEAR(w.boyAt().y, start.y, 0.05f) << "back on the ground of the start";
    EXPECT_EQ(w.rip->LEVAL, record->_leval);
    EXPECT_EQ(w.savedLevel(), n);
}

INSTANTIATE_TEST_SUITE_P(MapScenario, EveryLevel, ::testing::Range(MainLevels::first, MainLevels::last + 1),
                         [](const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

// The walk from level 1 over the end of its section down to level 2's first check point saves level
// 2, and a fresh start with that save begins at level 2's start.
TEST(MapScenario, WalkingIntoLevelTwoSavesItAndTheNextStartBeginsThere) {
    std::string saved;
    {
        // The first section's walk (its jumps as in the demo input), then on down the way to level 2.
        MapWorld w(std::string(kTitleTap) + "840 press right\n1070 tap up\n1274 tap up\n");
        ASSERT_TRUE(w.ready());
        w.until(3);
        EXPECT_EQ(w.savedLevel(), 1) << "the start saves level 1";
        const float level2 = MainLevels::startOf(2).x;
        while (w.frame < 4000 && w.boyAt().x < level2 + 2.0f) w.step();
        EXPECT_GE(w.boyAt().x, level2 + 2.0f) << "he never got to level 2; stopped at " << w.boyAt().x;
        EXPECT_FALSE(w.rip->DEAD) << "the way is no trap";
        w.step();
        EXPECT_EQ(w.menu->Standing_Level_For_Save, 2);
        EXPECT_EQ(w.savedLevel(), 2);
        auto* sensor = w.world.findFirst<BodyHit>();
        ASSERT_NE(sensor, nullptr);
        EXPECT_EQ(sensor->unlockValue, 2) << "the boy's body sensor holds the levels reached, for the hints";
        saved = TempFolder::read(w.folder / "saveData.json");
    }
    MapWorld fresh(kTitleTap, saved);
    ASSERT_TRUE(fresh.ready());
    fresh.until(3);
    const Vector2 start = MainLevels::startOf(2);
    EXPECT_EQ(fresh.boyAt(), Vector3(start.x, start.y, 0));
    fresh.until(kPlaying);
    EXPECT_NEAR(fresh.boyAt().x, start.x, 0.05f);
    EXPECT_NEAR(fresh.boyAt().y, start.y, 0.05f);
    EXPECT_TRUE(fresh.boy->Its_Grund);
    EXPECT_EQ(fresh.savedLevel(), 2);
}

// The links the demo world's scene makes: the level root's holder reaches the death controller, the step
// driver holds the shared shadow material, and the boy's slide down a slope too steep to stand on sounds
// the hub's slide loop while it lasts.
TEST(MapScenario, TheSceneLinksTheHolderTheShadowMaterialAndTheSlideLoop) {
    MapWorld w("");
    ASSERT_TRUE(w.ready());
    kestrune::test::skipTitle(w.world);
    w.step();
    auto* access = w.world.findFirst<AccessGetScript>();
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->RIP_.get(), w.rip);
    auto* driver = w.world.findFirst<Shadow_Material>();
    ASSERT_NE(driver, nullptr);
    EXPECT_NE(driver->InShadowsMat.get(), nullptr);
    auto* hub = w.world.findFirst<Camera_Zoom>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(w.boy->camera_.get(), hub);

    // The first section's steep slope (60 degrees, from x 27 up to the step at -2.5).
    w.boy->transform().setPosition({27.3f, -1.6f, 0});
    bool slid = false;
    for (int f = 0; f < 120; ++f) {
        w.step();
        if (w.boy->Info_collisions.slidingDownMaxSlope) {
            slid = true;
            EXPECT_TRUE(hub->Slide) << "frame " << f;
        }
    }
    EXPECT_TRUE(slid) << "he slid down";
    EXPECT_FALSE(w.boy->Info_collisions.slidingDownMaxSlope);
    EXPECT_FALSE(hub->Slide) << "the loop ends with the slide";
}

} // namespace
