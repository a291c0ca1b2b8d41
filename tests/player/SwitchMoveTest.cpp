/*
 * Checks how the boy grabs levers and cranks, one frame at a time. A test writes what the grip
 * zone has found and what the boy's input is, then runs frames; GrabStep calls GearMecanical in
 * them, and the results are read from the mover, the lever or crank and the boy's position. The
 * zone's fields and the input must be set before the frame that should react to them. A lever grab
 * also needs GetGearAnimation called before the input moves it.
 */
#include "player/SwitchMove.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h" // the boy's records need the field codecs first
#include "engine/scene/SceneRunner.h"
#include "mechanisms/GearRotat.h"
#include "mechanisms/Gear_And_Switch.h"
#include "player/Play_Boy.h"
#include "player/SwitchTrigger.h"

namespace {

using namespace kestrune;
using Kestrune_456::Gear_And_Switch;
using Kestrune_456::GearRotat;
using Kestrune_456::Play_Boy;
using Kestrune_456::SwitchMove;
using Kestrune_456::SwitchTrigger;

// Stands in for the boy's step: calls the grab once per frame with the given ground flag.
struct GrabStep : engine::Component {
    SwitchMove* move = nullptr;
    bool ground = true;
    // The answer from the latest frame, so a test reads it after runFrame and sets ground before
    // it.
    bool held = false;
    void onFrame() override { held = move->GearMecanical(ground); }
};

// The boy (his controller switched off, its input fields written by the test), his grip zone,
// a lever with its grip "Trigger" under "gear", and the stand-point marker the zone would place.
struct GrabFixture : ::testing::Test {
    engine::SceneRunner runner;
    engine::Object* boyObj = nullptr;
    Play_Boy* boy = nullptr;
    SwitchMove* move = nullptr;
    SwitchTrigger* zone = nullptr;
    GrabStep* step = nullptr;
    Gear_And_Switch* lever = nullptr;
    engine::Object* grip = nullptr;
    // The grab's ikTransform ends up here, while the grip above is what the zone reports.
    engine::Object* handle = nullptr;
    engine::Object* marker = nullptr;

    void SetUp() override {
        auto& w = runner.world();
        boyObj = &w.createObject("Boy");
        boyObj->setTag("Player");
        boyObj->transform().setPosition({0, 0, 0});
        boy = &boyObj->addComponent<Play_Boy>();
        boy->setEnabled(false);
        auto& zoneObj = w.createObject("Switch Chatch");
        zoneObj.transform().setParent(&boyObj->transform());
        zone = &zoneObj.addComponent<SwitchTrigger>();
        move = &boyObj->addComponent<SwitchMove>();
        step = &boyObj->addComponent<GrabStep>();
        // Needed before the first frame below, since onFrame uses the pointer unchecked.
        step->move = move;

        auto& l = w.createObject("Lever");
        l.transform().setPosition({2, 0, 0});
        auto& g = w.createObject("gear");
        g.transform().setParent(&l.transform());
        handle = &w.createObject("Trigger");
        handle->transform().setParent(&g.transform());
        handle->transform().setLocalPosition({0, 0.5f, 0});
        grip = &w.createObject("Grip");
        grip->setTag("GEAR");
        grip->transform().setParent(&l.transform());
        grip->transform().setLocalPosition({0, 0, 0});
        lever = &l.addComponent<Gear_And_Switch>();
        lever->Gear_List = Gear_And_Switch::Gear_Mathurd::Autometic;
        marker = &w.createObject("Position");
        // The grip is at x 2, so this point is 0.6 to its left and 1.4 from the boy: a grab shows
        // as a jump from 0 to 1.4, facing right.
        marker->transform().setPosition({1.4f, 0, 0});
        runner.runFrame(0.02f);
    }
    // Fills in the zone's findings by hand, so no colliders have to overlap. The grip and marker
    // come from SetUp.
    void gripInReach() {
        zone->Get_Gear = true;
        zone->Trigger_Object = &grip->transform();
        zone->hitPosition = marker;
    }
};

TEST_F(GrabFixture, HoldingTheGrabInputPullsTheBoyOntoTheStandPointAndHisInputPushesTheLever) {
    gripInReach();
    // Set ahead of the grab input to show that a direction alone takes nothing.
    boy->info_player.Input_ = {1, 0};
    runner.runFrame(0.02f);
    EXPECT_FALSE(step->held) << "no grab input yet";
    EXPECT_FLOAT_EQ(boyObj->transform().position().x, 0);

    boy->ContolKye = true;
    runner.runFrame(0.02f);
    EXPECT_TRUE(step->held);
    EXPECT_TRUE(move->On_Off);
    EXPECT_FLOAT_EQ(boyObj->transform().position().x, 1.4f);
    EXPECT_EQ(move->info_switch.face_right, 1) << "the boy is left of the grip and faces it";
    EXPECT_TRUE(lever->ItsTrigger);
    // The input is still 1 here, yet Move_Side stays 0 because GetGearAnimation has not been
    // called.
    runner.runFrame(0.02f);
    EXPECT_TRUE(boy->info_player.InTuoch);
    EXPECT_EQ(lever->Move_Side, 0.0f) << "no push until the hands are on the handle";

    move->GetGearAnimation();
    runner.runFrame(0.02f);
    EXPECT_EQ(lever->Move_Side, 1.0f);
    EXPECT_EQ(move->ikTransform.get(), &handle->transform());

    // Input_ is left at 1, so the push falling to 0 comes from letting go and not from a centred
    // input.
    boy->ContolKye = false;
    runner.runFrame(0.02f);
    EXPECT_FALSE(step->held);
    EXPECT_EQ(lever->Move_Side, 0.0f);
    EXPECT_FALSE(lever->ItsTrigger);
    EXPECT_FALSE(move->MovePoint);
}

TEST_F(GrabFixture, LeavingTheGroundLetsGoAndTheNextLeverStepZeroesThePush) {
    gripInReach();
    boy->ContolKye = true;
    boy->info_player.Input_ = {-1, 0};
    runner.runFrame(0.02f);
    move->GetGearAnimation();
    runner.runFrame(0.02f);
    ASSERT_EQ(lever->Move_Side, -1.0f);
    // The grab input stays on, so losing the ground is the sole reason for the release.
    step->ground = false;
    runner.runFrame(0.02f);
    EXPECT_FALSE(step->held);
    EXPECT_FALSE(move->On_Off);
    EXPECT_FALSE(move->MovePoint);
    // Back on the ground with the grab input off, otherwise this frame could take the lever again
    // and hide the zeroed push.
    step->ground = true;
    boy->ContolKye = false;
    runner.runFrame(0.02f);
    EXPECT_EQ(lever->Move_Side, 0.0f);
}

TEST_F(GrabFixture, AGripWithoutALeverIsReportedAndIgnored) {
    engine::LogCapture log;
    // The parent has no Gear_And_Switch, which is what the grab looks for from the grip.
    auto& bare = runner.world().createObject("Bare");
    auto& bareGrip = runner.world().createObject("Grip");
    bareGrip.transform().setParent(&bare.transform());
    zone->Get_Gear = true;
    zone->Trigger_Object = &bareGrip.transform();
    boy->ContolKye = true;
    // Three frames with the grab input held, but one message: the report is not repeated per
    // frame.
    runner.runFrames(3, 0.02f);
    EXPECT_EQ(log.count("+++++ Gear object ( Gear_And_Switch ) script add"), 1);
    EXPECT_FALSE(step->held);
}

TEST_F(GrabFixture, ACrankWithoutAHandlePointIsNeverTakenAndTheBoyStaysPut) {
    engine::LogCapture log;
    auto& c = runner.world().createObject("Crank");
    c.setTag("Rotat Gear");
    c.transform().setPosition({3, 0, 0});
    auto& crank = c.addComponent<GearRotat>();
    runner.runFrame(0.02f);
    // A crank is offered through its own flag and object, not through Get_Gear and Trigger_Object.
    // Its ikTransform is still null at this point, so the grab is refused before the boy is moved.
    zone->RotatTrigger = true;
    zone->RotatTriggerObject = &c.transform();
    zone->hitPosition = marker;
    boy->ContolKye = true;
    runner.runFrames(2, 0.02f);
    EXPECT_TRUE(log.contains("need to ikPosition Transform is null"));
    EXPECT_FALSE(move->oneFrame);
    EXPECT_FALSE(step->held);
    EXPECT_FLOAT_EQ(boyObj->transform().position().x, 0);

    // With its handle point the crank is taken and the boy's vertical input turns it.
    auto& crankHandle = runner.world().createObject("Handle");
    crankHandle.transform().setParent(&c.transform());
    auto& stone = runner.world().createObject("Stone");
    crank.ikTransform = &crankHandle.transform();
    crank.ForRotat.FunctionObject = &stone.transform();
    crank.ForRotat.distanceForMove = 2;
    // Called after the fields above are filled in, so the crank starts from its new set-up.
    crank.ResetValue();
    boy->DarectMoveY = 1;
    // Ten frames of 0.02 make 0.2 seconds, and the stone is expected 0.2 up: one unit per second,
    // counted from the first of these frames. Unlike the lever, the crank needs no
    // GetGearAnimation call.
    runner.runFrames(10, 0.02f);
    EXPECT_TRUE(step->held);
    EXPECT_TRUE(move->oneFrame);
    EXPECT_FLOAT_EQ(boyObj->transform().position().x, 1.4f);
    EXPECT_NEAR(stone.transform().position().y, 10 * 0.02f, 1e-4f);
    EXPECT_TRUE(boy->info_player.dontJump_call_from_odherScript);
    // DarectMoveY stays 1, so Moves returning to 0 is due to the release.
    boy->ContolKye = false;
    runner.runFrame(0.02f);
    EXPECT_FALSE(move->frame);
    EXPECT_EQ(crank.Moves, 0);
}

TEST_F(GrabFixture, ResetSwitchDropsEveryHold) {
    gripInReach();
    boy->ContolKye = true;
    runner.runFrame(0.02f);
    ASSERT_TRUE(move->On_Off);
    // Raised by hand on top of the lever grab, so the reset has both kinds of hold to clear. No
    // frame runs after it: ResetSwitch must do the clearing itself.
    zone->RotatTrigger = true;
    move->ResetSwitch();
    EXPECT_FALSE(move->On_Off);
    EXPECT_FALSE(zone->RotatTrigger);
    EXPECT_FALSE(move->switch_script_);
    EXPECT_EQ(move->info_switch.face_right, 0);
}

} // namespace
