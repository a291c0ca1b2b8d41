/*
 * Drives a lever through real frames: a running driver holds it in a slot and steps it, while the
 * tests set its inputs (Move_Side, the climb flag, zone calls) and then read the gear angle, end
 * flags, block position and recorded sounds. LeverFixture builds a world with no sound hub, and
 * LeverRig builds one where the hub and a recording audio backend can be watched. In both, make()
 * has to run before anything else, because it fills the pointers the tests use. A frame and a
 * fixed step are both 0.02 s, so 50 steps are one second and the step counts can be read as times.
 */
#include "mechanisms/Gear_And_Switch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneRunner.h"
#include "frame/AccessGetScript.h"
#include "frame/DropDust.h"
#include "frame/Shadow_Material.h"
#include "mechanisms/LineRenderRope.h"
#include "support/HubRig.h"

namespace {

using namespace kestrune;
using Kestrune_456::Gear_And_Switch;
using Kestrune_456::Shadow_Material;
using Mode = Gear_And_Switch::Gear_Mathurd;

// A lever with its child "gear", stepped by a running driver once per 0.02 s frame.
struct LeverFixture : ::testing::Test {
    // The raw pointers below lead into this runner's world. Replacing the runner destroys that
    // world and leaves them stale until make() fills them again, and block is only filled when a
    // block is asked for.
    std::unique_ptr<engine::SceneRunner> runner = std::make_unique<engine::SceneRunner>();
    Shadow_Material* driver = nullptr;
    Gear_And_Switch* lever = nullptr;
    engine::Object* gear = nullptr;
    engine::Object* block = nullptr;
    engine::Object* boy = nullptr;

    // Builds one lever in the current world. The gear is already a child when the lever component
    // is added, and the mode and block fields are set before the first frame runs, so the lever's
    // first step sees the finished setup.
    void make(Mode mode, bool upDown, float gearZ = 0.0f, float scaleX = 1.0f, bool withBlock = false) {
        auto& w = runner->world();
        w.time().setFixedDeltaTime(0.02f);
        auto& d = w.createObject("Driver");
        driver = &d.addComponent<Shadow_Material>();
        driver->RunShadowScript = true;
        auto& l = w.createObject("Lever");
        l.transform().setLocalScale({scaleX, 1, 1});
        gear = &w.createObject("gear");
        gear->transform().setParent(&l.transform());
        gear->transform().setEulerAngles({0, 0, gearZ});
        if (withBlock) {
            block = &w.createObject("Block");
            block->transform().setPosition({5, 0, 0});
        }
        lever = &l.addComponent<Gear_And_Switch>();
        lever->Gear_List = mode;
        lever->Its_Up_And_Down = upDown;
        if (withBlock) {
            lever->DoObject = block;
            // An offset from where the block stands: it starts at (5, 0), so its line ends at (5,
            // 2).
            lever->Moving_Posi = {0, 2};
        }
        boy = &w.createObject("Boy");
        boy->setTag("Player");
        // The driver steps the lever its slot holds. A lever outside the slot stays still unless
        // another lever passes the step on, which the chain test relies on.
        driver->SetSlot(Shadow_Material::Slot::Gear_And_Switch, lever);
    }
    // Runs n frames and checks the ON_OFF rule after each one. A failed ASSERT leaves only this
    // helper, so the calling test carries on with its own checks.
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            runner->runFrame(0.02f);
            ASSERT_EQ(lever->ON_OFF, lever->MoveUp) << "ON_OFF follows MoveUp at the end of every step";
        }
    }
};

// One stretch of constant input. Phases run back to back on the same lever, so {{200, 1}, {200,
// 0}} is a push of 4 s followed by 4 s of letting go.
struct Phase {
    int steps;
    float moveSide;
    bool climb = false;
};
// The angle and both end flags are those expected after the last phase. In between, only the check
// inside steps() applies.
struct ModeCase {
    const char* name;
    Mode mode;
    bool upDown;
    float scaleX;
    std::vector<Phase> phases;
    float angle;
    bool moveUp, moveDown;
};

// Push input (Move_Side, or the climb flag of a climbing lever) over steps, and where the gear
// ends with its end flags. ON_OFF equals MoveUp throughout (checked every step).
const std::vector<ModeCase> kModes = {
    {"StartOrStopPushedRight", Mode::Start_Or_Stop, true, 1, {{200, 1}}, -27, true, false},
    {"StartOrStopStaysWhereItLeans", Mode::Start_Or_Stop, true, 1, {{200, 1}, {100, 0}}, -27, true, false},
    {"StartOrStopPushedBack", Mode::Start_Or_Stop, true, 1, {{200, 1}, {200, -1}}, 27, false, true},
    {"StartOrStopWithoutEndFlags", Mode::Start_Or_Stop, false, 1, {{200, 1}}, -27, false, false},
    {"AutometicHeld", Mode::Autometic, true, 1, {{200, 1}}, -27, true, false},
    {"AutometicSpringsBack", Mode::Autometic, true, 1, {{200, 1}, {200, 0}}, 0, false, false},
    {"AutometicPushedLeft", Mode::Autometic, true, 1, {{200, -1}}, 27, false, true},
    {"RightStartSettlesUpright", Mode::Right_Start_Alwais, true, 1, {{300, 0}}, 0, false, false},
    {"RightStartThrownStaysThrown", Mode::Right_Start_Alwais, true, 1, {{300, 0}, {200, 1}, {200, 0}}, -27, true,
     false},
    {"LeftStartSettlesUpright", Mode::Left_Start_Alwais, true, 1, {{300, 0}}, 0, false, false},
    {"LeftStartThrownStaysThrown", Mode::Left_Start_Alwais, true, 1, {{300, 0}, {200, -1}, {200, 0}}, 27, true,
     false},
    {"ClimbingRestsDown", Mode::Climbing_Switch, true, 1, {{200, 0, false}}, -27, false, true},
    {"ClimbingPulledUp", Mode::Climbing_Switch, true, 1, {{200, 0, true}}, 27, true, false},
    {"ClimbingMirrored", Mode::Climbing_Switch, true, -1, {{200, 0, true}}, -27, true, false},
};

// Runs each row of the table on a lever in a world of its own, so no angle, flag or latch carries
// over from the row before.
TEST_F(LeverFixture, ModesTurnTheGearToTheirTargetsAndSetTheEndFlags) {
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(c.name);
        runner = std::make_unique<engine::SceneRunner>();
        make(c.mode, c.upDown, 0, c.scaleX);
        for (const Phase& p : c.phases) {
            // Both inputs are written for every phase. A climbing lever's rows leave Move_Side at
            // 0 and the other rows leave the climb flag false, so one loop serves both kinds.
            lever->Move_Side = p.moveSide;
            lever->climb_switch = p.climb;
            steps(p.steps);
        }
        EXPECT_NEAR(lever->GEAR_Rotat, c.angle, 1e-4f);
        // Compares by the shortest turn, because a transform may report -27 degrees as 333.
        // GEAR_Rotat is the lever's own signed number and can be compared directly.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(gear->transform().eulerAngles().z, c.angle), 0.0f, 1e-3f);
        EXPECT_EQ(lever->MoveUp, c.moveUp);
        EXPECT_EQ(lever->MoveDown, c.moveDown);
        EXPECT_EQ(lever->ON_OFF, c.moveUp);
        EXPECT_EQ(lever->Gear_is_on_Grund, c.mode == Mode::Climbing_Switch);
    }
}

// Pins the turning formula by its first two steps, then the point at which the end flag may
// appear.
TEST_F(LeverFixture, StartOrStopTurnsSlowlyAtFirstThenFaster) {
    make(Mode::Start_Or_Stop, true);
    lever->Move_Side = 1;
    steps(1);
    // The gear was posed at 0, yet a start-or-stop lever begins from its rest end at 27. The first
    // step takes off 4 * 8 * 0.007 = 0.224 and leaves 26.776.
    EXPECT_NEAR(lever->GEAR_Rotat, 27 - 4 * 8 * 0.007f, 1e-5f);
    steps(1);
    // Both expected steps fit 4 * (35 - angle) * 0.007: the factor is 35 - 27 = 8 at first and 35
    // - 26.776 = 8.224 now. The step grows as the angle falls, so this one takes off about 0.230.
    EXPECT_NEAR(lever->GEAR_Rotat, 26.776f - 4 * (3.224f + 5) * 0.007f, 1e-4f);
    // Up only within 4 degrees of the far end.
    while (lever->GEAR_Rotat > -22.9f) {
        // The far end is -27, so the flag may come from about -23 on. The loop stops at -22.9, a
        // tenth of a degree before that, to keep rounding out of the check.
        EXPECT_FALSE(lever->MoveUp) << lever->GEAR_Rotat;
        steps(1);
    }
    steps(60);
    EXPECT_TRUE(lever->MoveUp);
}

TEST_F(LeverFixture, AGearThatStartsPastUprightStartsAtTheOtherEnd) {
    // Poses the gear at -27 before the lever's first step. That pose picks the end it starts from,
    // so without any push it already stands at the end that sets MoveUp.
    make(Mode::Start_Or_Stop, true, -27);
    steps(1);
    EXPECT_EQ(lever->Side_, 1);
    EXPECT_NEAR(lever->GEAR_Rotat, -27, 1e-4f); // leans left: falls to -27, already there
    EXPECT_TRUE(lever->MoveUp);
}

// Follows the block step by step for 12 s each way. A lift of 2 units at 0.01 per step needs 200
// steps, and the remaining time covers the gear's own turn before the block sets off.
TEST_F(LeverFixture, ABlockMovesAlongItsLineToTheTargetExactlyAndBack) {
    make(Mode::Start_Or_Stop, true, 0, 1, true);
    lever->LittleBrickMoveSound = true;
    lever->Move_Side = 1;
    float lastY = 0;
    int moved = 0;
    for (int i = 0; i < 600; ++i) {
        steps(1);
        const float y = block->transform().position().y;
        // Together these checks allow the block to stand still or rise by one step's worth, but
        // not to jump, fall back or drift sideways.
        EXPECT_GE(y, lastY - 1e-6f);
        EXPECT_LE(y - lastY, 0.01f + 1e-5f) << "at most Object_Speed x 0.005 per step";
        EXPECT_FLOAT_EQ(block->transform().position().x, 5);
        moved += y > lastY;
        lastY = y;
    }
    // Compared without a tolerance on purpose: the last step has to end on the target itself, not
    // merely close to it.
    EXPECT_EQ(block->transform().position().y, 2.0f) << "lands on the target exactly";
    // Counts the steps in which the block rose. A full lift takes about 200 of them, so more than
    // 150 rules out a block that covers the way in a few jumps.
    EXPECT_GT(moved, 150);
    EXPECT_TRUE(lever->blockSoundStarted());
    EXPECT_TRUE(lever->blockSoundEnded());

    lever->Move_Side = -1;
    steps(600);
    EXPECT_FALSE(lever->MoveUp);
    EXPECT_TRUE(lever->MoveDown);
    EXPECT_NEAR(block->transform().position().y, 0.0f, 1e-4f);
    // The check before it would accept a height slightly below 0. This one does not, so the way
    // back may not overshoot the start at all.
    EXPECT_GE(block->transform().position().y, 0.0f) << "never behind the start of its line";
}

// In this mode a thrown lever alone does not move its block: MoveUp is true after 300 steps and
// the block is still at 0. It starts to move only once ItsTrigger is set as well.
TEST_F(LeverFixture, AnAutometicLeverDrivesOnlyWhileHeld) {
    make(Mode::Autometic, true, 0, 1, true);
    lever->Move_Side = 1;
    steps(300);
    EXPECT_TRUE(lever->MoveUp);
    EXPECT_EQ(block->transform().position().y, 0.0f);
    lever->ItsTrigger = true;
    steps(50);
    // Fifty steps at 0.01 could lift it 0.5 at most. Asking for more than 0.3 leaves up to 19
    // steps of delay before it sets off.
    EXPECT_GT(block->transform().position().y, 0.3f);
}

TEST_F(LeverFixture, ZoneLevers) {
    // SWITCH_TYPE_ON keeps MoveDown after the boy leaves; only a reset clears it.
    make(Mode::SWITCH_TYPE_ON, false, 0, 1, true);
    steps(2);
    EXPECT_FALSE(lever->MoveDown);
    // The zone call is made once, not once per frame. The lever remembers the boy until ZoneExit,
    // which is why many steps can follow a single call.
    lever->ZoneStay(*boy);
    steps(1);
    lever->ZoneExit(*boy);
    steps(5);
    EXPECT_TRUE(lever->MoveDown);
    EXPECT_FALSE(lever->ON_OFF);
    // The reset works at once: the flag is read again with no step in between.
    lever->ResetValue();
    EXPECT_FALSE(lever->MoveDown);
    EXPECT_TRUE(lever->ResetAcssesOtherScript);

    // SWITCH_TYPE_Auto is on exactly while the boy stands in its zone, and lifts its block.
    runner = std::make_unique<engine::SceneRunner>();
    // A lever in a new world, so the flags of the first kind cannot leak into the second. The boy
    // and block pointers now lead to the new objects.
    make(Mode::SWITCH_TYPE_Auto, false, 0, 1, true);
    steps(1);
    EXPECT_FALSE(lever->ON_OFF);
    EXPECT_TRUE(lever->MoveDown);
    lever->ZoneStay(*boy);
    steps(20);
    EXPECT_TRUE(lever->ON_OFF);
    // Exactly 20 steps of 0.01 make 0.2, so the block has to start in the very first step after
    // the boy arrives, with no ramp.
    EXPECT_NEAR(block->transform().position().y, 20 * 0.01f, 1e-4f);
    lever->ZoneExit(*boy);
    steps(1);
    EXPECT_FALSE(lever->ON_OFF);
    // Only the boy's body counts.
    engine::Object& crate = runner->world().createObject("Crate");
    // Same call as for the boy, but with another tag: the lever looks at the tag, so a crate in
    // its zone leaves it off.
    crate.setTag("BoxObject");
    lever->ZoneStay(crate);
    steps(1);
    EXPECT_FALSE(lever->ON_OFF);
}

// Separates two things the boy's visit sets: Atack follows him in and out of the zone, while the
// volley starts at the first visit only.
TEST_F(LeverFixture, AnArrowLeverFiresOncePerPieceHoweverOftenTheBoyComesBack) {
    make(Mode::For_Arrow, false);
    lever->ZoneStay(*boy);
    steps(1);
    EXPECT_TRUE(lever->Atack);
    EXPECT_TRUE(lever->info_Gear.time_off_switch);
    EXPECT_TRUE(lever->volleyRunning());
    lever->ZoneExit(*boy);
    steps(1);
    EXPECT_FALSE(lever->Atack);
    // 250 steps are 5 s, one second more than the volley lasts, so it has surely ended before he
    // comes back.
    steps(250); // the volley runs 4 s
    EXPECT_FALSE(lever->volleyRunning());
    lever->ZoneStay(*boy);
    steps(1);
    EXPECT_TRUE(lever->Atack);
    EXPECT_FALSE(lever->volleyRunning()) << "fired once, the latch is never cleared";
    // No ZoneExit has been sent since his second visit. Even a reset with the boy still counted in
    // the zone does not start another volley.
    lever->ResetValue();
    steps(1);
    EXPECT_FALSE(lever->volleyRunning());
}

// Covers two ways to take a lever out of use: nunOparetor can be switched off again, while
// BlockGear changes the mode itself and so lasts.
TEST_F(LeverFixture, OutOfOrderBlockedAndDeadLevers) {
    // Out of order: one step, then nothing moves.
    make(Mode::Start_Or_Stop, true);
    lever->nunOparetor = true;
    lever->Move_Side = 1;
    steps(1);
    // The step right after nunOparetor is set still turns the gear, so the angle to hold is read
    // after it, not before.
    const float once = lever->GEAR_Rotat;
    EXPECT_LT(once, 27.0f);
    steps(50);
    EXPECT_EQ(lever->GEAR_Rotat, once);
    lever->nunOparetor = false;
    steps(1);
    EXPECT_LT(lever->GEAR_Rotat, once) << "back in order";

    // Blocked: a start-or-stop lever turns into a dead one, and a reset does not revive it.
    runner = std::make_unique<engine::SceneRunner>();
    make(Mode::Start_Or_Stop, true, 0, 1, true);
    lever->BlockGear = true;
    // The change of mode happens inside the step, so BlockGear has no effect on Gear_List until a
    // step has run.
    steps(1);
    EXPECT_EQ(lever->Gear_List, Mode::Nothig);
    lever->ResetValue();
    EXPECT_EQ(lever->Gear_List, Mode::Nothig);
    lever->Move_Side = 1;
    const float before = lever->GEAR_Rotat;
    steps(100);
    EXPECT_EQ(lever->GEAR_Rotat, before);
    EXPECT_FALSE(lever->ON_OFF);
}

// Separates what a reset does at once (flags, angle, pose, Rider) from the sound latches, which
// follow 2 s later.
TEST_F(LeverFixture, ResetStandsTheLeverBackAndRearmsItsSounds) {
    make(Mode::Start_Or_Stop, true, 0, 1, true);
    lever->LittleBrickMoveSound = true;
    lever->Move_Side = 1;
    steps(600);
    ASSERT_TRUE(lever->ON_OFF);
    // The push is dropped first. With Move_Side still at 1, the steps after the reset would throw
    // the lever again.
    lever->Move_Side = 0;
    lever->ResetValue();
    EXPECT_FALSE(lever->MoveUp);
    EXPECT_FALSE(lever->ON_OFF);
    EXPECT_FLOAT_EQ(lever->GEAR_Rotat, 27);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(gear->transform().eulerAngles().z, 27), 0, 1e-3f);
    EXPECT_EQ(lever->info_Gear.Rider, 0.0f);
    EXPECT_TRUE(lever->blockSoundEnded()) << "re-armed only after 2 s";
    // 101 steps are 2.02 s, one step past the 2 s delay, so the re-arm has run by the time the
    // latches are read.
    steps(101);
    EXPECT_FALSE(lever->blockSoundStarted());
    EXPECT_FALSE(lever->blockSoundEnded());
    EXPECT_FLOAT_EQ(lever->GEAR_Rotat, 27) << "rests at its end again";
}

// A rope on the block and a wheel in the path turn the lever into a winch: it changes the rope's
// length and turns the wheel, and the block's own position is left alone.
TEST_F(LeverFixture, AWinchShortensAndPaysOutItsRopeWithinItsLength) {
    make(Mode::Start_Or_Stop, true, 0, 1, true);
    auto& rope = block->addComponent<Kestrune_456::LineRenderRope>();
    rope.RopeDistance = 3;
    auto& wheel = runner->world().createObject("Wheel");
    lever->WeelRotatPath.push_back(&wheel.transform());
    lever->Move_Side = 1;
    steps(600);
    EXPECT_LE(rope.RopeDistance, 0.5f);
    // The rope changes by 2 * 0.02 = 0.04 per step and stops at the first length at or past its
    // limit. From 3 that is 63 steps, ending at about 0.48, inside the band from 0.46 to 0.5.
    EXPECT_GT(rope.RopeDistance, 0.5f - 2 * 0.02f - 1e-4f);
    EXPECT_EQ(block->transform().position().y, 0.0f) << "a winch does not move its object itself";
    const float turned = wheel.transform().eulerAngles().z;
    EXPECT_NE(turned, 0.0f);
    lever->Move_Side = -1;
    steps(600);
    // Paying out stops in the same way at 2.5, not at the 3 the rope began with. From 0.48 it
    // takes 51 steps to reach about 2.52.
    EXPECT_GE(rope.RopeDistance, 2.5f);
    EXPECT_LE(rope.RopeDistance, 2.5f + 0.04f + 1e-4f);
}

// The second lever is not in the driver's slot, so any turn it makes has to come through the first
// one. NextUpdate on the leader decides whether the step is passed on.
TEST_F(LeverFixture, AChainedLeverStepsRightAfterItsLeader) {
    make(Mode::Autometic, true);
    auto& l2 = runner->world().createObject("Lever2");
    auto& g2 = runner->world().createObject("gear");
    g2.transform().setParent(&l2.transform());
    auto& second = l2.addComponent<Gear_And_Switch>();
    second.Gear_List = Mode::Autometic;
    second.Its_Up_And_Down = true;
    lever->Next_Gear_And_Switch = &second;
    // Both levers name each other as next, and from line to line of the chain the step would come
    // back without end if nothing stopped it. The test finishing at all is part of the result.
    second.Next_Gear_And_Switch = lever; // a loop must not step forever
    second.NextUpdate = true;
    second.Move_Side = 1;
    steps(100);
    EXPECT_EQ(second.GEAR_Rotat, 0.0f) << "not stepped while NextUpdate is off";
    lever->NextUpdate = true;
    steps(200);
    EXPECT_TRUE(second.MoveUp);
}

// ---- sounds ---------------------------------------------------------------------------------

// A lever under a level root whose reference holder leads to the sound hub, on the recording
// audio backend; driver steps of 0.02 s, one per frame.
using kestrune::test::HubRig;

// A plain struct and not a fixture, so a test can also create its own instance per case inside a
// loop, each with its own hub and record.
struct LeverRig {
    static constexpr float kStep = 0.02f;
    kestrune::test::HubRig rig;
    Shadow_Material* driver = nullptr;
    Gear_And_Switch* lever = nullptr;
    engine::Object* gear = nullptr;
    engine::Object* block = nullptr;
    // Bound to the hub inside rig. Members are initialised in the order they are declared, so this
    // has to stay below rig.
    Kestrune_456::Camera_Zoom& hub = *rig.hub;

    // The gear stands at its rest end (27) unless told otherwise.
    void make(Mode mode, float gearZ = 27.0f, bool withBlock = false) {
        // Driver, lever and block are made as children of the level root here, unlike in
        // LeverFixture. That is the way by which the lever reaches the hub.
        auto& w = rig.runner.world();
        w.time().setFixedDeltaTime(kStep);
        auto& level = w.createObject("Level");
        level.addComponent<Kestrune_456::AccessGetScript>().Camera_ = rig.hub;
        driver = &w.createObject("Driver", &level.transform()).addComponent<Shadow_Material>();
        driver->RunShadowScript = true;
        auto& l = w.createObject("Lever", &level.transform());
        gear = &w.createObject("gear", &l.transform());
        gear->transform().setEulerAngles({0, 0, gearZ});
        if (withBlock) {
            block = &w.createObject("Block", &level.transform());
            block->transform().setPosition({5, 0, 0});
        }
        lever = &l.addComponent<Gear_And_Switch>();
        lever->Gear_List = mode;
        lever->Its_Up_And_Down = true;
        if (withBlock) {
            lever->DoObject = block;
            lever->Moving_Posi = {0, 2};
        }
        driver->SetSlot(Shadow_Material::Slot::Gear_And_Switch, lever);
    }
    // Unlike the fixture's steps(), this checks nothing between frames.
    void steps(int n) { rig.runner.runFrames(n, kStep); }
    double now() { return rig.now(); }

    // Sounds made in a driver step carry the fixed-step clock, up to one step behind the frame's.
    struct Call {
        HubRig::Kind kind;
        int sound;
        double at;
        // Allowed difference in seconds. One step is enough for a sound made in the step itself;
        // sounds that follow a delay are given two.
        double within = kStep;
    };
    // Every play and stop of the given sounds, in order.
    std::vector<Call> calls(std::initializer_list<int> sounds) const {
        std::vector<Call> out;
        for (const auto& e : rig.record->calls()) {
            // The backend records other kinds of calls as well. Leaving them out keeps the
            // expected lists down to what starts and what ends.
            if (e.kind != HubRig::Kind::Play && e.kind != HubRig::Kind::Stop) continue;
            for (int n : sounds)
                if (e.clip == HubRig::clip(n)) out.push_back({e.kind, n, e.time});
        }
        return out;
    }
    static void expectCalls(const std::vector<Call>& got, const std::vector<Call>& want) {
        // A fatal check, because the loop below indexes got by the size of want and would run past
        // its end if got were shorter.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].kind, want[i].kind);
            EXPECT_EQ(got[i].sound, want[i].sound);
            EXPECT_NEAR(got[i].at, want[i].at, want[i].within);
        }
    }
};
// Inherits the rig, so tests can name lever, hub and steps() directly.
struct LeverSounds : ::testing::Test, LeverRig {};

using Kind = HubRig::Kind;

TEST_F(LeverSounds, AThrownLeverSoundsItsGearAndItsStoneBlockFromSettingOffToLanding) {
    // Raised before the lever exists, so the first step has something to lower. Starting from
    // false would prove nothing.
    rig.hub->Gear = rig.hub->MediamStoneLift = true; // left up by whatever sounded before
    make(Mode::Start_Or_Stop, 27, true);
    lever->LittleBrickMoveSound = true;
    steps(1);
    EXPECT_FALSE(hub.Gear) << "a lever starts with its channels down";
    EXPECT_FALSE(hub.MediamStoneLift);
    rig.record->clear();

    // Watch the gear and the block move, and note when each sound is due.
    lever->Move_Side = 1;
    // -1 means not seen yet. Each time is written once, by the first frame that shows the event,
    // and later serves as the expected time of a sound.
    double turnStarts = -1, turnEnds = -1, blockSetsOff = -1, blockLanded = -1;
    float angle = lever->GEAR_Rotat;
    float y = block->transform().position().y;
    for (int i = 0; i < 400 && blockLanded < 0; ++i) {
        steps(1);
        const bool turned = lever->GEAR_Rotat != angle;
        if (turned && turnStarts < 0) turnStarts = now();
        if (!turned && turnStarts >= 0 && turnEnds < 0) turnEnds = now();
        const float ny = block->transform().position().y;
        if (ny != y && blockSetsOff < 0) blockSetsOff = now();
        // The step after the block stands on its target is the one that finds it there.
        if (blockSetsOff >= 0 && y == 2.0f && ny == 2.0f) blockLanded = now();
        // The first frame without a turn sets turnEnds and is skipped here, as are the still
        // frames after it. Up to then the channel has to match the movement frame by frame.
        if (turned || turnEnds < 0) {
            EXPECT_EQ(hub.Gear, turned && turnStarts >= 0) << now();
        }
        angle = lever->GEAR_Rotat;
        y = ny;
    }
    ASSERT_GT(turnEnds, turnStarts);
    ASSERT_GT(blockSetsOff, turnStarts);
    // 200 steps of 0.01 take 4 s. That is long enough for one change of clips at 3.4 s and too
    // short for a second at 6.8 s, which is why 51 is expected only once.
    ASSERT_GT(blockLanded, blockSetsOff + 3.4) << "a 2 unit lift at 0.01 a step";
    EXPECT_FALSE(hub.MediamStoneLift);
    // 30 steps are 0.6 s, enough for the clips that stop 0.5 s after the landing to be on record.
    steps(30);

    // The gear sounds while it turns; the block's grinding loop starts with sound 103, takes
    // turns every 3.4 s and ends 0.5 s after sound 41 marks its landing.
    expectCalls(calls({196, 103, 41, 51, 52}), {
                                                    {Kind::Play, 196, turnStarts},
                                                    {Kind::Play, 103, blockSetsOff},
                                                    {Kind::Play, 52, blockSetsOff},
                                                    {Kind::Stop, 196, turnEnds},
                                                    {Kind::Play, 51, blockSetsOff + 3.4, 2 * kStep},
                                                    {Kind::Play, 41, blockLanded},
                                                    {Kind::Stop, 51, blockLanded + 0.5, 2 * kStep},
                                                    {Kind::Stop, 52, blockLanded + 0.5, 2 * kStep},
                                                });
    // Pushed back, the gear sounds again, the block comes down in silence.
    rig.record->clear();
    lever->Move_Side = -1;
    // 8 s hold both the gear's turn and the 4 s the block needs to come down.
    steps(400);
    EXPECT_EQ(block->transform().position().y, 0.0f);
    EXPECT_EQ(rig.plays(196), 1);
    EXPECT_EQ(rig.stops(196), 1);
    EXPECT_EQ(rig.plays(103) + rig.plays(41) + rig.plays(52), 0);
}

// The grinding channel outlives the reset by 2 s, because it is lowered together with the latches
// that let the next lift sound.
TEST_F(LeverSounds, AResetMidLiftEndsTheGrindingTwoSecondsLaterAndTheNextLiftSoundsAgain) {
    make(Mode::Start_Or_Stop, 27, true);
    lever->LittleBrickMoveSound = true;
    lever->Move_Side = 1;
    while (block->transform().position().y < 0.5f) steps(1);
    ASSERT_TRUE(hub.MediamStoneLift);
    lever->Move_Side = 0;
    lever->ResetValue();
    const double reset = now();
    steps(1);
    EXPECT_TRUE(hub.MediamStoneLift) << "the channel is only cleared with the re-arm";
    // Half a step is taken off the limit so that rounding in the clock cannot add one more pass
    // just when the channel is due to go down.
    while (now() < reset + 2.0 - kStep / 2) {
        EXPECT_TRUE(hub.MediamStoneLift) << now() - reset;
        steps(1);
    }
    steps(2);
    EXPECT_FALSE(hub.MediamStoneLift);
    // The clips end about 0.5 s after the channel is lowered, so 0.6 s more are run before the
    // stops are counted.
    steps(30);
    EXPECT_EQ(rig.stops(51), 1);
    EXPECT_EQ(rig.stops(52), 1);

    rig.record->clear();
    lever->Move_Side = 1;
    while (block->transform().position().y == 0.0f) steps(1);
    EXPECT_EQ(rig.plays(103), 1);
    EXPECT_TRUE(hub.MediamStoneLift);
}

TEST_F(LeverSounds, TheStoneLiftSoundFollowsTheTurningGearOnlyWhileItTurns) {
    struct Case {
        const char* name;
        Mode mode;
        float gearZ;        // the gear's start pose
        int resetTurnPlays; // a spring lever let go after the reset turns back upright: heard
    };
    // Levers whose gears start at either end and upright: standing still is never heard.
    for (const Case& c : {Case{"StartOrStop", Mode::Start_Or_Stop, 27, 0},
                          Case{"StartsAtTheOtherEnd", Mode::Start_Or_Stop, -27, 0},
                          Case{"Autometic", Mode::Autometic, 0, 1}}) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so plays and stops are counted from zero.
        LeverRig f;
        f.make(c.mode, c.gearZ);
        f.lever->MoveBrickSoundInGear = true;
        f.steps(20);
        EXPECT_FALSE(f.hub.BigStoneLift);
        EXPECT_EQ(f.rig.plays(189) + f.rig.plays(187), 0);

        // Turn it to the far end and let it come to rest.
        f.lever->Move_Side = f.lever->GEAR_Rotat > 0 ? 1.0f : -1.0f;
        f.steps(1);
        const double start = f.now();
        EXPECT_TRUE(f.hub.BigStoneLift);
        float angle = f.lever->GEAR_Rotat;
        double stop = -1;
        for (int i = 0; i < 300 && stop < 0; ++i) {
            f.steps(1);
            // The first frame with an unchanged angle is the end of the turn. The channel has to
            // be down in that same frame, which the check after the loop reads.
            if (f.lever->GEAR_Rotat == angle) {
                stop = f.now();
            } else {
                EXPECT_TRUE(f.hub.BigStoneLift) << f.now() - start;
            }
            angle = f.lever->GEAR_Rotat;
        }
        ASSERT_GT(stop, start);
        EXPECT_FALSE(f.hub.BigStoneLift);
        f.steps(30);
        // Compares the whole list of times, so a second play anywhere fails as surely as one at
        // the wrong time.
        EXPECT_EQ(f.rig.times(Kind::Play, 189), std::vector<double>{start});
        EXPECT_EQ(f.rig.times(Kind::Play, 187), std::vector<double>{start}) << "the channel's start clips";
        ASSERT_EQ(f.rig.times(Kind::Stop, 186).size(), 1u);
        EXPECT_NEAR(f.rig.times(Kind::Stop, 186)[0], stop + 0.5, 2 * LeverRig::kStep);

        // A reset stands the lever back without the stone being heard.
        f.lever->Move_Side = 0;
        f.rig.record->clear();
        f.lever->ResetValue();
        // 0.6 s are also enough for the spring lever to finish its way back upright, so the
        // channel is down again for it too.
        f.steps(30);
        EXPECT_FALSE(f.hub.BigStoneLift);
        EXPECT_EQ(f.rig.plays(189), c.resetTurnPlays);
    }
}

// The turning channels are lowered by ResetValue itself, not by a later step. With the slot
// cleared no further step would come, and the sounds would go on.
TEST_F(LeverSounds, AResetMidTurnEndsTheTurningSoundsEvenIfTheLeverIsNotSteppedAgain) {
    make(Mode::Autometic, 0);
    lever->MoveBrickSoundInGear = true;
    lever->Move_Side = 1;
    steps(3);
    ASSERT_TRUE(hub.Gear);
    ASSERT_TRUE(hub.BigStoneLift);
    lever->ResetValue();
    driver->ClearSlot(Shadow_Material::Slot::Gear_And_Switch); // the boy respawns elsewhere
    EXPECT_FALSE(hub.Gear);
    EXPECT_FALSE(hub.BigStoneLift);
    // The hub still runs without the lever and ends the clips after their delay; 40 steps give it
    // 0.8 s.
    steps(40);
    EXPECT_EQ(rig.stops(196), 1);
    EXPECT_EQ(rig.stops(186), 1);
    EXPECT_EQ(rig.stops(187), 1);
}

// The lever puffs in the second step after nunOparetor is set, since the first still turns the
// gear. A latch then holds back further puffs until a reset.
TEST_F(LeverSounds, AnOutOfOrderLeverPuffsOnceFallsSilentAndAResetLetsItPuffAgain) {
    make(Mode::Start_Or_Stop);
    engine::LogCapture quiet; // the emitter has no puff template here
    auto& dust = lever->gameObject().addComponent<Kestrune_456::DropDust>();
    dust.Count = 3;
    lever->dropDust = &dust;
    lever->Move_Side = 1;
    steps(3);
    ASSERT_TRUE(hub.Gear);
    EXPECT_FALSE(dust.drop);

    // Going out of order while the gear turns: the turn stops there, and so does its sound.
    lever->nunOparetor = true;
    steps(1); // the one step it still makes
    EXPECT_FALSE(dust.drop);
    steps(1);
    EXPECT_TRUE(dust.drop) << "the puff";
    EXPECT_EQ(dust.countCreate, 1);
    EXPECT_FALSE(hub.Gear);
    // 4 s let the burst of 3 finish and would show a second one if the latch did not hold.
    steps(200);
    EXPECT_FALSE(dust.drop) << "the burst is over and no second one starts";
    EXPECT_EQ(rig.plays(196), 1);
    EXPECT_EQ(rig.stops(196), 1);

    lever->ResetValue();
    // This time one step is enough: the lever was out of order before the reset, so there is no
    // last turning step to wait for, although Move_Side is still 1.
    steps(1);
    EXPECT_TRUE(dust.drop) << "still out of order after the reset: one puff again";
    EXPECT_FALSE(hub.Gear);
}

TEST_F(LeverFixture, ALeverWithoutASoundHubWorksSilently) {
    // The fixture's levers have no level root: every sound is skipped, the lever still works.
    make(Mode::Start_Or_Stop, true, 0, 1, true);
    lever->LittleBrickMoveSound = true;
    lever->MoveBrickSoundInGear = true;
    lever->Move_Side = 1;
    steps(600);
    EXPECT_EQ(block->transform().position().y, 2.0f);
    lever->Move_Side = 0;
    lever->ResetValue();
    // 2.4 s reach past the 2 s re-arm, so the delayed part of the reset also runs without a hub.
    steps(120);
    EXPECT_FALSE(lever->ON_OFF);
}

} // namespace
