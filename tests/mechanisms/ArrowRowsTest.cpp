// The arrow row and its arrows, the arrow-room plate and its movers, the switch stone and its relay, and the
// one-purpose zones, through the real loop (one physics step a frame).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "hazards/RIP.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/AccsasClimbScript.h"
#include "mechanisms/ArrowsContoler.h"
#include "mechanisms/JustForLevel12.h"
#include "mechanisms/JustSwitch.h"
#include "mechanisms/LightTrigger.h"
#include "mechanisms/MoveTarget.h"
#include "mechanisms/PullUpArrows.h"
#include "mechanisms/ShakeCameraHitTrigger.h"
#include "mechanisms/SingleMove.h"
#include "mechanisms/SpriteLayerTrigger.h"
#include "mechanisms/TriggerForArrows.h"
#include "mechanisms/TriggerForName.h"
#include "mechanisms/TriggerForSmartMove.h"
#include "player/RayCastsClimb.h"
#include "tests/mechanisms/MoverRig.h"

namespace {

using namespace kestrune;
using Kestrune_456::ArrowsContoler;
using Kestrune_456::MoveTarget;
using Kestrune_456::PullUpArrows;
constexpr float kDt = test::HubRig::kDt;

// Makes a tagged collider that the tests hand to the trigger handlers themselves. Without a parent
// it stands at (50, 50), well away from mechanisms built near the origin, so contacts come from
// the explicit calls and not from an overlap in the physics step.
engine::BoxCollider2D& tagged(test::MoverRig& r, const char* name, const char* tag, engine::Object* parent = nullptr) {
    auto& o = parent ? r.world().createObject(name, &parent->transform()) : r.make(name, {50, 50, 0});
    o.setTag(tag);
    return o.addComponent<engine::BoxCollider2D>();
}

// A shot or a drop can sound through one of several clips; adding up their counts keeps the tests
// independent of which one plays.
int shotSounds(const test::HubRig& r) { return r.plays(86) + r.plays(87) + r.plays(88); }
int dropSounds(const test::HubRig& r) { return r.plays(106) + r.plays(107) + r.plays(108) + r.plays(109); }

// A row of three arrows (up 1 s, down 0.5 s) stepped each physics step, and the boy: his sensor is a
// grandchild of the object that carries his death controller.
struct RowRig : test::MoverRig {
    ArrowsContoler* row = nullptr;
    std::vector<PullUpArrows*> arrows;
    Kestrune_456::RIP* rip = nullptr;
    engine::BoxCollider2D* sensor = nullptr;

    // Each arrow rests at local y -1 and has an offset of 1.2, so it stands at 0.2 when up. The
    // fields are filled before the one frame that lets the new components start, and the sound
    // record is emptied after it, so that a test counts from zero.
    RowRig() {
        auto& o = make("Row");
        row = &o.addComponent<ArrowsContoler>();
        row->timer = 1.0f;
        row->waitDownTimer = 0.5f;
        for (int i = 0; i < 3; ++i) {
            auto& a = world().createObject("Arrow", &o.transform());
            a.transform().setLocalPosition({0.2f * i, -1, 0});
            auto& arrow = a.addComponent<PullUpArrows>();
            arrow.target = {0, 1.2f};
            // Only arrow 0 may sound. That lets a test tell the row's own shot, one sound, from
            // that of its arrows, one more and not three.
            arrow.BlockSound = i > 0;
            arrows.push_back(&arrow);
            row->PullUpArrows_.emplace_back(&arrow);
        }
        auto& boy = make("Boy");
        rip = &boy.addComponent<Kestrune_456::RIP>();
        auto& holder = world().createObject("Sensors", &boy.transform());
        sensor = &tagged(*this, "Player Trigger", "PalyerTrigger", &holder);
        frames(1);
        record->clear();
    }
    // One physics step with the boy in the zone (or not) and the row stepped, as the driver does.
    void step(bool inZone) {
        // The contact goes in first, so the row already knows of it when it is stepped at the end
        // of the same call; one step(true) is therefore enough for a shot. The arrows move in the
        // frame between, before the row gives its order, so they answer that order one step later.
        if (inZone) row->onTriggerStay(*sensor);
        frames(1);
        row->FixedUpdateMe();
    }
    // Reads the order given to the arrows, not their height: it turns true on the very step of the
    // shot, before an arrow has risen.
    bool up() const { return arrows[0]->Pull; }
};

TEST(ArrowsContolerTest, ShootsAtOnceStaysUpTimerDropsWaitsAndShootsAgainWhileTheBoyStays) {
    RowRig r;
    r.step(true);
    EXPECT_TRUE(r.up()) << "the first step in the zone shoots";
    EXPECT_TRUE(r.rip->StopMovingArrows);
    EXPECT_EQ(r.row->RIP_.get(), r.rip) << "the death controller of the sensor's grandparent";
    EXPECT_EQ(shotSounds(r), 1) << "the row's shot";
    r.step(true);
    EXPECT_EQ(shotSounds(r), 2) << "and, on its next step, that of its one sounding arrow";
    int ups = 0, downs = 0;
    bool was = true;
    // Only changes are counted, and was starts as true, so the opening shot is left out. A cycle
    // is 1 + 0.5 s, or 96 steps. The 192 steps here and the two already run end just past the
    // second new shot, due at 3 s.
    for (int i = 0; i < 64 * 3; ++i) {
        r.step(true);
        if (r.up() != was) (r.up() ? ups : downs) += 1;
        was = r.up();
    }
    // 3 s: up until 1 s, down until 1.5, up until 2.5, down until 3: two drops and two more shots.
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
}

TEST(ArrowsContolerTest, LeavingWhileUpEndsTheCycleAtTheDropAndReEntryShootsAtOnce) {
    RowRig r;
    r.step(true);
    r.row->onTriggerExit(*r.sensor);
    EXPECT_FALSE(r.rip->StopMovingArrows);
    // With the first step this makes 61 of the 64 steps in timer; ten more make 71, about 1.11 s,
    // which is past the drop. The 192 steps after that are two whole cycles, long enough to show a
    // shot if the row were still running.
    for (int i = 0; i < 60; ++i) r.step(false);
    EXPECT_TRUE(r.up()) << "still up before timer";
    for (int i = 0; i < 10; ++i) r.step(false);
    EXPECT_FALSE(r.up()) << "dropped after timer";
    for (int i = 0; i < 64 * 3; ++i) r.step(false);
    EXPECT_FALSE(r.up()) << "and no further shot";
    EXPECT_FALSE(r.row->startar);
    r.step(true);
    EXPECT_TRUE(r.up()) << "a new entry shoots at once";
}

TEST(ArrowsContolerTest, APinFreezesTheArrowsUpAndTheResetSnapsThemToRest) {
    RowRig r;
    r.step(true);
    // An arrow climbs 40 / 64 = 0.625 a step, so the 1.2 to its top takes two steps. Five steps
    // make sure that all three stand at 0.2 before the pin is set.
    for (int i = 0; i < 5; ++i) r.step(true);
    r.row->Push = true;
    const float clock = r.row->setTime;
    // The end point matters: an unpinned row would be up from 3 s to 4 s and down after that, and
    // these steps end at 262 in all, about 4.09 s.
    for (int i = 0; i < 64 * 4; ++i) r.step(true);
    EXPECT_TRUE(r.up());
    EXPECT_EQ(r.row->setTime, clock) << "the cycle clock stops";
    for (auto* a : r.arrows) EXPECT_NEAR(a->transform().localPosition().y, 0.2f, 1e-5f);
    r.row->ResetValue();
    // One frame is enough to prove a snap. A normal fall of 1.2 would need at least 0.3 s, or
    // about 19 frames, even at the fast speed of 4.
    r.frames(1);
    EXPECT_FALSE(r.row->RIP_);
    for (auto* a : r.arrows) {
        EXPECT_FALSE(a->Pull);
        EXPECT_FLOAT_EQ(a->transform().localPosition().y, -1.0f);
    }
    EXPECT_TRUE(r.rip->StopMovingArrows) << "left to the respawn";
}

TEST(ArrowsContolerTest, FreezAndDontIgnoreTheZoneAndFreezAlsoTheStep) {
    for (bool freez : {true, false}) {
        RowRig r;
        (freez ? r.row->Freez : r.row->dont) = true;
        r.step(true);
        EXPECT_FALSE(r.up());
        EXPECT_FALSE(r.rip->StopMovingArrows);
        // Set by hand because step(false) leaves the zone out: the row now shoots if its own step
        // does any work. So dont closes just the zone handler, while Freez also stops the cycle
        // behind it.
        r.row->Glidge = true;
        r.step(false);
        EXPECT_EQ(r.up(), !freez) << "dont leaves the step running";
    }
}

// The row is not stepped here, so Pull is set by hand and the arrow works from its frames alone.
// The fall has two legs: 1.3 a second while the arrow is farther from rest than distanceRen, then
// 4 a second. The longest fall, with distanceRen at 1.1, takes 2.9 / 1.3 + 1.1 / 4, about 2.5 s,
// which fits in the 4 s loop.
TEST(PullUpArrowsTest, RisesAt40SinksAt13ThenDropsAt4InsideItsDrawnDistance) {
    RowRig r;
    PullUpArrows& a = *r.arrows[0];
    a.target = {0, 4};
    a.Pull = true;
    r.frames(1);
    EXPECT_NEAR(a.transform().localPosition().y, -1 + 40 * kDt, 1e-5f);
    EXPECT_GE(a.distanceRen, 1.1f);
    EXPECT_LE(a.distanceRen, 3.5f);
    EXPECT_EQ(a.SpeedDown, 1.3f);
    r.frames(20);
    EXPECT_FLOAT_EQ(a.transform().localPosition().y, 3.0f) << "no overshoot";
    a.Pull = false;
    const float near = a.distanceRen;
    float last = 3.0f;
    bool sawSlow = false, sawFast = false;
    for (int i = 0; i < 64 * 4; ++i) {
        r.frames(1);
        const float y = a.transform().localPosition().y;
        const float step = last - y;
        const float fromRest = y + 1;
        // A margin of 0.1 on both sides of the switch point is not judged. A slow step is about
        // 0.02 and a fast one 0.0625, so the single step that mixes both speeds falls inside it.
        if (step > 0 && fromRest > near + 0.1f) {
            EXPECT_NEAR(step, 1.3f * kDt, 1e-4f);
            sawSlow = true;
        }
        // The sum fromRest + step is the height before this frame, so the whole step must lie
        // below the switch point. The 1e-4 limit leaves out the last step, which is cut short at
        // rest.
        if (step > 0 && fromRest > 1e-4f && fromRest + step < near - 0.1f) {
            EXPECT_NEAR(step, 4 * kDt, 1e-4f);
            sawFast = true;
        }
        last = y;
    }
    EXPECT_TRUE(sawSlow);
    EXPECT_TRUE(sawFast);
    EXPECT_FLOAT_EQ(last, -1.0f);
    EXPECT_EQ(dropSounds(r), 1);
}

// Block A starts at y 4 and its target is an offset of 2, so its goal is 6. The plate is held,
// left and held again for 3 s each, because the sounds depend on history: the first arrival is
// silent, the way back plays 106 and the second arrival plays 86.
TEST(TriggerForArrowsTest, ThePlateSinksAndSlidesItsMoversWhileHeldAndStartsTheLiftOnce) {
    test::MoverRig r;
    auto& blockA = r.make("Block A", {0, 4, 0}).addComponent<MoveTarget>();
    blockA.target = {0, 2};
    blockA.speed = 4;
    auto& lift = r.make("Lift").addComponent<Kestrune_456::SingleMove>();
    auto& plateObject = r.make("Plate");
    auto& child = r.world().createObject("Visible Plate", &plateObject.transform());
    auto& plate = plateObject.addComponent<Kestrune_456::TriggerForArrows>();
    plate.moveTarget_ = &blockA;
    plate.singleMove_ = &lift;
    auto& boy = tagged(r, "Sensor", "PalyerTrigger");
    r.frames(1);
    plate.onTriggerEnter(boy);
    // Checked before any step has run: the contact itself starts the lift, without waiting for the
    // plate to sink.
    EXPECT_TRUE(lift.Move);
    for (int i = 0; i < 64 * 3; ++i) {
        r.frames(1);
        plate.FixedUpdateMe();
    }
    EXPECT_FLOAT_EQ(child.transform().localPosition().y, -0.2f);
    EXPECT_NEAR(blockA.transform().position().y, 6, 1e-3f);
    EXPECT_EQ(r.plays(86), 0) << "the first arrival is silent";
    plate.onTriggerExit(boy);
    for (int i = 0; i < 64 * 3; ++i) {
        r.frames(1);
        plate.FixedUpdateMe();
    }
    EXPECT_FLOAT_EQ(child.transform().localPosition().y, 0.0f);
    EXPECT_NEAR(blockA.transform().position().y, 4, 1e-5f);
    EXPECT_EQ(r.plays(106), 1) << "the way back sounds once";
    plate.onTriggerEnter(boy);
    for (int i = 0; i < 64 * 3; ++i) {
        r.frames(1);
        plate.FixedUpdateMe();
    }
    EXPECT_EQ(r.plays(86), 1) << "later arrivals sound";
    EXPECT_GT(r.hub->clock, 0.0f);
}

// MoveArrows is called directly, and each call is one physics step: the first covers 8 / 64 =
// 0.125. At that speed the distance of 1 would take 8 calls; 400 leave ample room for the slow end
// of the easing.
TEST(MoveTargetTest, LocalModeEasesBothWaysAndSoundsEightySevenFromTheSecondArrival) {
    test::MoverRig r;
    auto& parent = r.make("Parent", {10, 0, 0});
    auto& o = r.world().createObject("Block", &parent.transform());
    o.transform().setLocalPosition({1, 1, 0});
    auto& m = o.addComponent<MoveTarget>();
    m.LoclePosition = true;
    m.target = {0, 1};
    m.speed = 8;
    r.frames(1);
    ASSERT_FLOAT_EQ(m.target.y, 2.0f) << "the goal is start + offset, in the parent's space";
    m.MoveArrows(true);
    EXPECT_NEAR(o.transform().localPosition().y, 1 + 8 * kDt, 1e-6f);
    for (int i = 0; i < 400; ++i) m.MoveArrows(true);
    EXPECT_EQ(r.plays(87), 0);
    for (int i = 0; i < 400; ++i) m.MoveArrows(false);
    EXPECT_NEAR(o.transform().localPosition().y, 1, 1e-3f);
    for (int i = 0; i < 400; ++i) m.MoveArrows(true);
    EXPECT_EQ(r.plays(87), 1);
    // Puts the block back from close to 2 to its start at 1 within the call itself, with no
    // MoveArrows in between.
    m.ResetTriggerValue(false);
    EXPECT_FLOAT_EQ(o.transform().localPosition().y, 1.0f);
}

// A switch stone on its relay, with a zone, a mover and the level's death controller.
struct StoneRig : test::MoverRig {
    Kestrune_456::JustSwitch* stone = nullptr;
    Kestrune_456::TriggerForName* zone = nullptr;
    Kestrune_456::LightTrigger* relay = nullptr;
    Kestrune_456::RefreshScript* refresh = nullptr;
    MoveTarget* mover = nullptr;
    Kestrune_456::RIP* rip = nullptr;
    engine::Object* stoneObject = nullptr;

    // The stone lies at y 1 and its pressed place at 0.5, so at speed 1 the way takes 0.5 s, or 32
    // steps. The relay is its parent and is what the tests step; it passes the step on to the
    // stone. The links, the death controller in access among them, are in place before the frame
    // in which the components start.
    explicit StoneRig(float holdTime) {
        rip = &make("Boy").addComponent<Kestrune_456::RIP>();
        access->RIP_ = rip;
        auto& relayObject = make("Relay");
        relay = &relayObject.addComponent<Kestrune_456::LightTrigger>();
        stoneObject = &world().createObject("Stone", &relayObject.transform());
        stoneObject->transform().setPosition({0, 1, 0});
        zone = &stoneObject->addComponent<Kestrune_456::TriggerForName>();
        refresh = &stoneObject->addComponent<Kestrune_456::RefreshScript>();
        auto& pressed = make("Pressed", {0, 0.5f, 0});
        mover = &make("Gate", {5, 0, 0}).addComponent<MoveTarget>();
        mover->target = {0, 2};
        stone = &stoneObject->addComponent<Kestrune_456::JustSwitch>();
        stone->target = &pressed.transform();
        stone->time = holdTime;
        stone->speed = 1;
        stone->_moveTarget = mover;
        relay->_justSwitch = stone;
        frames(1);
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            relay->FixedUpdateMe();
        }
    }
    float y() const { return stoneObject->transform().position().y; }
};

// With time 0 there is no hold: the stone sinks while Hit is true and comes back once it is false,
// 32 steps each way. The gate is made at y 0 with an offset of 2, so finding it at 2 after the
// rig's one frame means it was placed there and did not travel.
TEST(JustSwitchTest, WithTimeZeroItFollowsItsZoneSilentlyAndItsMoverStartsAtTheGoal) {
    StoneRig r(0);
    EXPECT_NEAR(r.mover->transform().position().y, 2, 1e-5f) << "put at its goal at the start";
    r.zone->Hit = true;
    r.step(32);
    EXPECT_NEAR(r.y(), 0.5f, 1e-5f);
    r.zone->Hit = false;
    r.step(32);
    EXPECT_NEAR(r.y(), 1.0f, 1e-5f);
    EXPECT_EQ(r.plays(86), 0) << "no press sound with time 0";
    EXPECT_LT(r.mover->transform().position().y, 2.0f) << "off: the mover went back";
}

TEST(JustSwitchTest, APressHoldsForItsTimeRepressesSilentlyAndNothingMovesWhileTheBoyIsDead) {
    StoneRig r(1.0f);
    auto& presser = r.make("Crate");
    auto& presserHub = presser.addComponent<Kestrune_456::RefreshScript>();
    r.zone->Hit = true;
    r.zone->CollitionObject = &presser;
    r.step(1);
    EXPECT_TRUE(r.stone->trigger);
    EXPECT_TRUE(presserHub.setPosition) << "the presser respawns where it pressed";
    EXPECT_EQ(r.plays(86), 1);
    r.zone->Hit = false;
    // These 64 steps are just the hold of 1 s, counted from the press. The two that follow take it
    // over the limit, with room for rounding in the clock.
    r.step(64);
    EXPECT_TRUE(r.stone->trigger) << "held for its time though the zone emptied";
    r.step(2);
    EXPECT_FALSE(r.stone->trigger);
    r.zone->Hit = true;
    // No object is named as the presser this time, so marking its respawn place has to be skipped
    // without losing the press.
    r.zone->CollitionObject = nullptr;
    r.step(1);
    EXPECT_TRUE(r.stone->trigger) << "a presser without a hub still presses";
    EXPECT_EQ(r.plays(86), 1) << "the press sound once until re-armed";
    r.rip->DEAD = true;
    const float frozen = r.y();
    r.step(30);
    EXPECT_EQ(r.y(), frozen);
    r.rip->DEAD = false;
    // The flag is a request: the stone's step acts on it and clears it, so one reset is not
    // carried out again on the next step.
    r.refresh->ResetScript = true;
    r.step(1);
    EXPECT_FALSE(r.refresh->ResetScript);
}

// The relay turns the check point's collider off on contact and back on in its own step, once the
// stone is pressed. Turning it on makes it meet the zone again, so the relay must remember that it
// has let the point go; otherwise that new contact would shut it off once more.
TEST(LightTriggerTest, HoldsBackACheckPointUntilTheStoneIsPressedAndThenLetsItGo) {
    StoneRig r(0);
    r.relay->LevelTrigger = true;
    auto& point = tagged(r, "Check Point", "CHAKING Points Trigger");
    r.relay->onTriggerEnter(point);
    EXPECT_FALSE(point.enabled());
    EXPECT_TRUE(r.stone->refresh);
    r.step(5);
    EXPECT_FALSE(point.enabled()) << "until the stone is pressed";
    r.zone->Hit = true;
    r.step(1);
    EXPECT_TRUE(point.enabled());
    r.relay->onTriggerEnter(point); // the enabled collider meets the zone again
    EXPECT_TRUE(point.enabled()) << "once let go it stays free";
}

TEST(ZonesTest, LightLayerSandClimbAndFloorStrip) {
    test::MoverRig r;
    auto& sensor = tagged(r, "Sensor", "PalyerTrigger");
    auto& sand = tagged(r, "Sand", "Send");

    auto& layer = r.make("Layer Zone").addComponent<Kestrune_456::SpriteLayerTrigger>();
    auto& lift = r.make("Lift").addComponent<Kestrune_456::SingleMove>();
    auto& wall = r.make("Wall").addComponent<engine::SpriteRenderer>();
    auto& seal = r.make("Seal").addComponent<engine::BoxCollider2D>();
    auto& spikes = r.make("Spikes");
    layer.singleMove_ = &lift;
    layer.sprites.emplace_back(&wall);
    layer.Box2D_1 = &seal;
    layer.Arrows = &spikes;
    r.frames(1);
    layer.onTriggerEnter(sensor);
    r.frames(1);
    EXPECT_FALSE(layer.layerChange) << "not before its lift has moved";
    // The earlier contact was refused because the lift had not started, so the contact is repeated
    // now that Move is set. The frame after it carries out the change to the sprite, the collider
    // and the spikes.
    lift.Move = true;
    layer.onTriggerEnter(sensor);
    r.frames(1);
    EXPECT_EQ(wall.sortingLayer.name, "LIGHT");
    EXPECT_FALSE(seal.enabled());
    EXPECT_FALSE(spikes.activeSelf());
    layer.onTriggerExit(sensor);
    r.frames(1);
    EXPECT_EQ(wall.sortingLayer.name, "Briks");
    EXPECT_TRUE(seal.enabled());
    EXPECT_TRUE(spikes.activeSelf());

    auto& catcher = r.make("Sand Catch").addComponent<Kestrune_456::ShakeCameraHitTrigger>();
    r.frames(1);
    // Cleared first, so that a value left from earlier cannot pass for a shake. The boy's sensor
    // must leave it at 0; the collider tagged Send sets it to 1.
    r.hub->clock = 0;
    catcher.onTriggerEnter(sensor);
    EXPECT_EQ(r.hub->clock, 0.0f);
    catcher.onTriggerEnter(sand);
    EXPECT_EQ(r.hub->clock, 1.0f) << "shakes even with no particles";

    auto& climb = r.make("Climber").addComponent<Kestrune_456::RayCastsClimb>();
    // The permit is given no climber of its own and reaches it through access, so this link must
    // exist before the contact.
    r.access->Climb_ = &climb;
    auto& permit = r.make("Permit").addComponent<Kestrune_456::AccsasClimbScript>();
    r.frames(1);
    permit.onTriggerEnter(sensor);
    EXPECT_TRUE(climb.Cant_Climb_False);
    permit.onTriggerExit(sensor);
    EXPECT_FALSE(climb.Cant_Climb_False);

    // The floor spans x 0 to 1 below the strip, with its top at y -0.9, and bit 23 of the mask
    // matches its layer. While it is there the strip's box is 2 wide with its centre at 1, so it
    // reaches from x 0 to 2 and grows to one side only. With the floor gone, width 0.5 and offset
    // 0 return.
    auto& floor = r.make("Floor", {0.5f, -1, 0});
    floor.setLayer(23);
    floor.addComponent<engine::BoxCollider2D>().setSize({1, 0.2f});
    auto& stripObject = r.make("Strip", {0, 0, 0});
    auto& box = stripObject.addComponent<engine::BoxCollider2D>();
    box.setSize({0.5f, 0.5f});
    auto& strip = stripObject.addComponent<Kestrune_456::JustForLevel12>();
    strip.mask = 1 << 23;
    strip.xRay = 2;
    r.frames(2);
    EXPECT_FLOAT_EQ(box.size().x, 2.0f);
    EXPECT_FLOAT_EQ(box.size().y, 0.25f);
    EXPECT_FLOAT_EQ(box.offset().x, 1.0f);
    floor.transform().setPosition({50, -1, 0});
    r.frames(2);
    EXPECT_FLOAT_EQ(box.size().x, 0.5f) << "back to its own shape";
    EXPECT_FLOAT_EQ(box.offset().x, 0.0f);
}

// The trap is given plain objects and has to find the layer zone and the arrow row on them. The
// death controller is handed over during ZoneEnter itself, while dont is written in the frame
// after it. Clearing doThings gives the row back on the next frame, so the row is not left
// blocked.
TEST(TriggerForSmartMoveTest, ItGivesItsLayerZoneTheDeathControllerAndHoldsTheArrowRowWhileSet) {
    test::MoverRig r;
    auto& rip = r.make("Boy").addComponent<Kestrune_456::RIP>();
    r.access->RIP_ = &rip;
    auto& layer = r.make("Layer Zone").addComponent<Kestrune_456::SpriteLayerTrigger>();
    auto& row = r.make("Row").addComponent<ArrowsContoler>();
    auto& trap = r.make("Trap").addComponent<Kestrune_456::TriggerForSmartMove>();
    trap.layerTrigger = &layer.gameObject();
    trap.arrowsContoler_ = &row.gameObject();
    auto& sensor = r.make("Sensor");
    sensor.setTag("PalyerTrigger");
    r.frames(1);
    trap.ZoneEnter(sensor);
    EXPECT_EQ(layer.BOY_RIP.get(), &rip);
    r.frames(1);
    EXPECT_TRUE(row.dont);
    trap.doThings = false;
    r.frames(1);
    EXPECT_FALSE(row.dont);
}

} // namespace
