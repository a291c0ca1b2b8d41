#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/scene/SceneRunner.h"
#include "engine/ui/Button.h"
#include "frame/Camera_Zoom.h"
#include "frame/MainLevels.h"
#include "frame/Ui_Manu.h"
#include "hazards/CloseTome.h"
#include "hazards/FinalBattle.h"
#include "hazards/LastCebin.h"
#include "hazards/Queen.h"
#include "hazards/RIP.h"
#include "player/Play_Boy.h"
#include "support/SkipTitle.h"
#include "support/TempFolder.h"

using namespace kestrune::engine;
using namespace Kestrune_456;
using kestrune::test::TempFolder;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The demo world from the level 19 choice on, with the keys of an input script.
struct FinaleWorld {
    TempFolder folder;
    LogCapture log;
    SceneRunner runner;
    World& world = runner.world();
    Ui_Manu* menu = nullptr;
    Play_Boy* boy = nullptr;
    RIP* rip = nullptr;
    Camera_Zoom* camera = nullptr;
    int frame = 0;

    explicit FinaleWorld(const std::string& script) {
        DataFolder::setOverride(folder.path());
        std::string error;
        EXPECT_TRUE(runner.setInputScript(script, "finale-input.txt", error)) << error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        kestrune::test::skipTitle(world);
        menu = world.findFirst<Ui_Manu>();
        boy = world.findFirst<Play_Boy>();
        rip = world.findFirst<RIP>();
        camera = world.findFirst<Camera_Zoom>();
    }
    ~FinaleWorld() { DataFolder::clearOverride(); }
    bool ready() const { return menu && boy && rip && camera; }
    void step() {
        runner.runFrame(kDt);
        ++frame;
    }
    // Frames until the condition holds, at most `limit` more; false when it never did.
    bool until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    template <class T>
    T* first() const {
        return world.findFirst<T>();
    }
    Object* named(std::string_view name) const {
        for (const auto& o : world.objects())
            if (o->name() == name && !o->isDestroying()) return o.get();
        return nullptr;
    }
};

// The keys, from the level 19 choice: right to walk in to the Queen.
const char* kScript =
    "30 press right\n1830 release right\n"     // into the Queen's zone; she walks up to him
    "5010 press left\n5110 release left\n"     // back to the stick's ledge
    "5130 press right\n5400 release right\n"   // to the shield with the stick
    "9300 press right\n";                       // the player steers the Queen to her tomb

} // namespace

TEST(FinaleScenario, FromTheLevel19ChoiceToTheEndTitleAndANewGameAtLevel1) {
    FinaleWorld w(kScript);
    ASSERT_TRUE(w.ready());
    w.menu->ChoiceLevel(19);
    ASSERT_TRUE(w.until([&] { return w.first<Queen>() != nullptr; }, 120)) << "the last level's piece is made";
    Queen* queen = w.first<Queen>();
    FinalBattle* laser = w.first<FinalBattle>();
    LastCebin* cabin = w.first<LastCebin>();
    CloseTome* lid = w.first<CloseTome>();
    ASSERT_TRUE(laser && cabin && lid);
    ASSERT_TRUE(w.until([&] { return queen->Level >= 1; }, 60 * 60)) << "the boy walks into her zone at x "
                                                                         << w.boy->transform().position().x;
    ASSERT_TRUE(w.until([&] { return queen->Level >= 4; }, 60 * 40)) << "walk-up and gifts, stage " << queen->Level;
    EXPECT_EQ(queen->gift, 7) << "five gift particles, the glow's end, and the seventh moves on";
    ASSERT_TRUE(w.until([&] { return queen->Level >= 6; }, 60 * 60)) << "the vision, stage " << queen->Level;
    // The new hand ends his scripted facing of the Queen (stand-in for the boy's hand-state change).
    if (w.boy->NewHandAct || w.boy->FaceToQueenFirstStep) {
        w.boy->NewHandAct = false;
        w.boy->FaceToQueenFirstStep = false;
    }
    // The stick's part hands him the stick at its ledge (stand-in for the stick's pick-up).
    ASSERT_TRUE(w.until([&] { return w.boy->transform().position().x < 3010.0f; }, 60 * 5));
    w.boy->GetStick = true;
    ASSERT_TRUE(w.until([&] { return w.boy->MoveForGiveStick == 1; }, 60 * 20)) << "the shield stops him, x "
                                                                                 << w.boy->transform().position().x;
    // His give-stick clip asks for her hand (stand-in for the boy's clip event).
    w.boy->MoveForGiveStick = 2;
    ASSERT_TRUE(w.until([&] { return queen->Level >= 7; }, 60 * 60)) << "the take, the blow and the souls, stage "
                                                                       << queen->Level << " changer " << queen->Changer;
    ASSERT_TRUE(w.until([&] { return queen->Level >= 8; }, 60 * 5));
    EXPECT_TRUE(w.until([&] { return w.boy->MoveForGiveStick == 6; }, 60)) << "the souls' last step, 0.4 s after";
    EXPECT_EQ(laser->CameraChanger, 1);
    // The stick lands and the boy gets up and is walked back (stand-ins for the stick and his get-up clip).
    w.step();
    w.boy->AutoMove = true;
    w.boy->MoveForGiveStick = 7;
    ASSERT_TRUE(w.until([&] { return w.boy->TakeControleEnimey; }, 60 * 60)) << "walked back past the sunset, x "
                                                                              << w.boy->transform().position().x;
    EXPECT_EQ(laser->CameraChanger, 2);
    ASSERT_TRUE(w.until([&] { return queen->Changer == 8; }, 60 * 60)) << "the follower reaches her and wakes her";
    // Her wake-up clip lights the cabin through the stick (stand-in for the stick's invisible time).
    ASSERT_TRUE(w.until([&] { return w.log.contains("WaikUpAndGetControle") || w.log.contains("stickOnHand_"); }, 60 * 5));
    cabin->OnLight = true;
    ASSERT_TRUE(w.until([&] { return queen->StartMove; }, 60 * 6));
    ASSERT_TRUE(w.until([&] { return queen->ClimbStars; }, 60 * 60)) << "steered to her tomb, x "
                                                                     << queen->transform().position().x;
    ASSERT_TRUE(w.until([&] { return lid->changer == 3; }, 60 * 30)) << "the lid shuts";
    EXPECT_NEAR(lid->transform().position().x, lid->targetPosition.x, 1e-3f);
    ASSERT_TRUE(w.until([&] { return w.camera->ShowFinalName; }, 60 * 40)) << "the end title";
    ASSERT_TRUE(w.until([&] { return w.camera->ShowFinalNameFrame == 5; }, 60 * 20)) << "the blank view takes clicks";
    // A click on the blank view starts a new game at level 1.
    Object* blank = w.named("Blank View");
    ASSERT_NE(blank, nullptr);
    Button* button = blank->getComponent<Button>();
    ASSERT_NE(button, nullptr) << "the end title's blank view has its new-game button";
    button->click();
    const Vector2 one = MainLevels::startOf(1);
    ASSERT_TRUE(w.until([&] { return w.boy->transform().position().x == one.x; }, 120)) << "back at level 1";
    EXPECT_FLOAT_EQ(w.boy->transform().position().y, one.y);
    EXPECT_FALSE(w.rip->DEAD);
}
