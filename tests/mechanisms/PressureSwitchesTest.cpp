// Pressure plates, the wobbling platform, the check-point changer and the one-line relays, through the
// real loop (one physics step a frame).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "hazards/RefreshScript.h"
#include "hazards/SwingKiller.h"
#include "mechanisms/AcssesOtherScript.h"
#include "mechanisms/BIgVehicle.h"
#include "mechanisms/GearRotat.h"
#include "mechanisms/HitDo.h"
#include "mechanisms/LightOptimaizeTrigger.h"
#include "mechanisms/MoveThings.h"
#include "mechanisms/Rops_D.h"
#include "mechanisms/SwingTrigger.h"
#include "mechanisms/TagToTagChanger.h"
#include "mechanisms/TriggerForDustDrops.h"
#include "mechanisms/TriggerForName.h"
#include "mechanisms/TriggerForRoller.h"
#include "mechanisms/TriggerForSwitch.h"
#include "player/MovingPlatformStick.h"
#include "tests/mechanisms/MoverRig.h"
#include "tests/support/PlatformRig.h"
#include "tests/support/PartnerStandIns.h"

namespace {

using namespace kestrune;
using Kestrune_456::TriggerForSwitch;
using For = TriggerForSwitch::forScript;

// A tagged body whose collider is handed to the zone callbacks.
engine::BoxCollider2D& tagged(test::MoverRig& r, const char* name, const char* tag) {
    // (50, 50) is far from the plate at (2, 0), so these bodies do not start out touching it; the
    // tests pass the returned collider to a callback themselves.
    auto& o = r.make(name, {50, 50, 0});
    o.setTag(tag);
    return o.addComponent<engine::BoxCollider2D>();
}

// Puts the collider, the reset hub, the relay and the switch on one object, with the player sensor
// and the crate as separate bodies. press() and leave() call the zone callbacks directly, so a
// test decides in which frame a press begins and ends, without relying on physics contacts.
struct SwitchRig : test::MoverRig {
    engine::Object* plateHolder = nullptr;
    TriggerForSwitch* sw = nullptr;
    Kestrune_456::RefreshScript* hub_ = nullptr;
    Kestrune_456::AcssesOtherScript* relay = nullptr;
    engine::BoxCollider2D* boy = nullptr;
    engine::BoxCollider2D* box = nullptr;

    SwitchRig(For action, float start, float delay, bool hold, bool withRelay = true) {
        plateHolder = &make("Switch", {2, 0, 0});
        plateHolder->addComponent<engine::BoxCollider2D>();
        hub_ = &plateHolder->addComponent<Kestrune_456::RefreshScript>();
        hub_->Access = false;
        if (withRelay) relay = &plateHolder->addComponent<Kestrune_456::AcssesOtherScript>();
        sw = &plateHolder->addComponent<TriggerForSwitch>();
        sw->CreateObject.name = "switch-plate";
        sw->thisIsFor = action;
        sw->triggeringName = "PalyerTrigger";
        sw->Speed = 4;
        sw->LittleDropSound = true;
        // The start value also picks the mode. Start 0 gives {0, 0, -0.2, hold, delay}, so the
        // angle has nowhere to go and the plate just sinks by 0.2; start 10 gives {10, 30, -0.2,
        // hold, delay}, so it turns from 10 to 30 degrees.
        sw->Setting = {start, start == 0 ? 0.0f : 30.0f, -0.2f, hold, delay};
        boy = &tagged(*this, "Sensor", "PalyerTrigger");
        box = &tagged(*this, "Crate", "BoxObject");
        frames(1);
    }
    // Dereferences createTransform without a check. The rig does not fill it in itself, so call
    // this after the constructor has run its frame.
    engine::Transform& plate() { return *sw->createTransform.get(); }
    void press() { sw->onTriggerEnter(*boy); }
    void leave() { sw->onTriggerExit(*boy); }
};

// A frame lasts 1/64 s, so 15 frames make 0.234 s and fall short of the 0.25 s delay, while 17
// make 0.266 s and pass it. Frame 16 would land exactly on 0.25, which is why the test steps over
// it with two frames at once.
TEST(TriggerForSwitchTest, SinksAfterItsDelayEasesBackAndPollsOnlyOnceTheDelayIsOut) {
    SwitchRig r(For::moves, 0, 0.25f, false);
    auto& mover = r.make("Mover").addComponent<Kestrune_456::MoveThings>();
    mover.targetPosition = {0, 1000}; // far: it is still on its way when looked at
    r.relay->_moveThings.emplace_back(&mover);
    ASSERT_TRUE(r.sw->switcheEnable);
    EXPECT_TRUE(r.plateHolder->getComponent<engine::BoxCollider2D>()->isTrigger());
    r.press();
    // This sound belongs to the press itself and is counted before any frame has run; the other
    // one, checked below, has to wait for the delay.
    EXPECT_EQ(r.plays(266), 1);
    // Raised during the delay to show that the switch leaves it alone until then.
    r.hub_->ResetScript = true;
    r.frames(15); // 0.234 s: still inside the delay
    EXPECT_EQ(r.sw->mover, 0.0f);
    EXPECT_EQ(r.plays(68), 0) << "no sound until the delay has run out";
    EXPECT_TRUE(r.hub_->ResetScript) << "nor the reset poll";
    EXPECT_FALSE(mover.move);
    // Must be cleared before the delay runs out. The switch would otherwise take the reset on its
    // first poll and drop the press, and the movement checks below would fail.
    r.hub_->ResetScript = false;
    r.frames(2);
    EXPECT_EQ(r.plays(68), 1);
    EXPECT_TRUE(mover.move);
    // Easing: each step covers Speed * dt of what is left.
    const float before = r.sw->mover;
    // With Speed 4 a step covers 4/64, or one sixteenth, of the remaining way: from 0 towards -0.2
    // the first step gives -0.0125, and later steps get smaller. The expected value is therefore
    // computed from the position just before the step.
    r.frames(1);
    EXPECT_NEAR(r.sw->mover, before + (-0.2f - before) * (4 * test::HubRig::kDt), 1e-6f);
    EXPECT_FLOAT_EQ(r.plate().localPosition().y, r.sw->mover);
    // After 200 steps (15/16)^200, about 0.0000025, of the distance is left, far below the
    // tolerance. Easing approaches its target without a fixed arrival time, so the check needs a
    // tolerance.
    r.frames(200);
    EXPECT_NEAR(r.sw->mover, -0.2f, 1e-4f);
    r.leave();
    EXPECT_FLOAT_EQ(r.sw->lateTimeTrigger, 0.25f) << "the next press waits again";
    r.frames(200);
    EXPECT_NEAR(r.plate().localPosition().y, 0.0f, 1e-4f);
}

// The hold flag is set and the delay is 0, so leave() straight after press() must not release the
// plate: it goes on turning from 10 to 30 degrees with nobody on it. The hub's reset is what lets
// go of it.
TEST(TriggerForSwitchTest, NotHoldForTimeKeepsItPressedAndTheTurningModeEasesTheAngle) {
    SwitchRig r(For::moves, 10, 0, true);
    EXPECT_NEAR(test::PlatformRig::angle(r.plate().gameObject()), 10, 1e-4f);
    r.press();
    r.leave();
    r.frames(300);
    EXPECT_TRUE(r.sw->trigger);
    EXPECT_NEAR(r.sw->arounder, 30, 1e-3f);
    EXPECT_NEAR(test::PlatformRig::angle(r.plate().gameObject()), 30, 1e-3f);
    r.hub_->ResetScript = true;
    r.frames(1);
    // The switch clears the flag when it takes the reset. In that same frame arounder jumps back
    // to 10 without easing, while the plate's own transform follows one frame later.
    EXPECT_FALSE(r.hub_->ResetScript);
    EXPECT_FALSE(r.sw->trigger);
    EXPECT_EQ(r.sw->arounder, 10.0f);
    r.frames(1);
    EXPECT_NEAR(test::PlatformRig::angle(r.plate().gameObject()), 10, 1e-4f) << "rest pose on the next step";
}

// Runs the same two presses for four actions, with a rope, a mover and a crank all wired to the
// relay, so an action that reaches the wrong target shows up as well as one that misses its own.
TEST(TriggerForSwitchTest, ActionsRunOncePerPressTheCrankOncePerResetAndRopesAreCut) {
    struct Case {
        For action;
        bool cutsRope, startsMover, turnsCrank;
    };
    for (const Case c : {Case{For::ropes, true, false, false}, Case{For::moves, false, true, false},
                         Case{For::moveAndRopeCut, true, true, false}, Case{For::operatingGearDoor, false, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.action));
        SwitchRig r(c.action, 0, 0, false);
        auto& rope = r.make("Rope").addComponent<Kestrune_456::Rops_D>();
        // True stands for an uncut rope here; a cut is seen as the flag falling to false.
        rope.EndRopeJoint = true;
        auto& mover = r.make("Mover").addComponent<Kestrune_456::MoveThings>();
        mover.targetPosition = {0, 1000};
        auto& crank = r.make("Crank").addComponent<Kestrune_456::GearRotat>();
        r.relay->Ropes.emplace_back(&rope);
        r.relay->_moveThings.emplace_back(&mover);
        r.relay->_gearRotat = &crank;
        int turns = 0;
        // The second press separates the two rules: ropes and movers must react again, but the
        // crank must not. For operatingGearDoor the two rounds add 1 and 0, so turns ends at 1.
        for (int press = 0; press < 2; ++press) {
            // The three outputs are put back by hand before a press, so what is read afterwards
            // comes from this press and not from the one before.
            mover.move = false;
            rope.EndRopeJoint = true;
            crank.SwitchRotat = false;
            r.press();
            r.frames(3);
            turns += crank.SwitchRotat ? 1 : 0;
            EXPECT_EQ(!rope.EndRopeJoint, c.cutsRope);
            EXPECT_EQ(mover.move, c.startsMover);
            // Cleared while the plate is still pressed. If the action ran on every pressed frame,
            // one of the next three frames would set it again.
            mover.move = false;
            r.frames(3);
            EXPECT_FALSE(mover.move) << "once per press";
            // The plate has to be left, with frames run after that, before the next press can
            // count as a new one.
            r.leave();
            r.frames(2);
        }
        EXPECT_EQ(turns, c.turnsCrank ? 1 : 0) << "the crank turns once until the reset";
        if (c.turnsCrank) {
            r.hub_->ResetScript = true;
            r.frames(1);
            // Cleared after the reset frame, so a true value below can come just from the new
            // press.
            crank.SwitchRotat = false;
            r.press();
            r.frames(2);
            EXPECT_TRUE(crank.SwitchRotat) << "and again after it";
        }
    }
}

// The trigger flag is read right after the callback with no frame between, so the tag decision has
// to be made inside onTriggerEnter. The same crate is refused first and accepted once Dubble is
// set, which leaves the flag as the sole difference.
TEST(TriggerForSwitchTest, TheBoxPressesOnlyWithDubbleAndOtherTagsNever) {
    SwitchRig r(For::moves, 0, 0, false);
    r.sw->onTriggerEnter(*r.box);
    EXPECT_FALSE(r.sw->trigger);
    auto& stranger = tagged(r, "Stranger", "Untagged");
    r.sw->onTriggerEnter(stranger);
    EXPECT_FALSE(r.sw->trigger);
    r.sw->Dubble = true;
    r.sw->onTriggerEnter(*r.box);
    EXPECT_TRUE(r.sw->trigger);
}

// The window is timed from the first landing. The second landing comes about 2.9 s in and must not
// extend it: riding is still on just after it, and off 0.2 s later at roughly 3.1 s. Had the
// second landing restarted the window, riding would have lasted until nearly 6 s.
TEST(HitDoTest, TheFirstLandingGivesThreeSecondsOfPerFrameRidingLaterOnesOnlyTightenTheJoint) {
    test::MoverRig r;
    auto& stickObject = r.make("Boy Follower");
    auto& stick = stickObject.addComponent<Kestrune_456::MovingPlatformStick>();
    // The stick is set on the rig's access record, not on HitDo, so this link has to be in place
    // before the first landing.
    r.access->MovingPlatformStick_ = &stick;
    auto& anchor = r.make("Anchor", {0, 3, 0});
    // A static body does not move under gravity, which gives the platform's joint a fixed point to
    // hang from.
    anchor.addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Static);
    auto& platform = r.make("Platform", {0, 2, 0});
    platform.addComponent<engine::Rigidbody2D>();
    platform.addComponent<engine::BoxCollider2D>();
    auto& joint = platform.addComponent<engine::FixedJoint2D>();
    joint.setConnectedBody(anchor.getComponent<engine::Rigidbody2D>());
    auto& hub = platform.addComponent<Kestrune_456::RefreshScript>();
    hub.Access = false;
    auto& hit = platform.addComponent<Kestrune_456::HitDo>();
    auto& boy = tagged(r, "Boy", "Player");
    r.frames(1);
    hit.onTriggerEnter(boy);
    r.frames(1);
    EXPECT_FLOAT_EQ(joint.frequency(), 0.3f);
    EXPECT_TRUE(stick.Physics2D_Update);
    EXPECT_EQ(r.plays(242), 1);
    r.until(r.now() + 2.9);
    // Weaker than the hub reset further down: the landing still counts as having happened, so the
    // next one brings neither a new sound nor a new window, though the joint must be at 0.3 again.
    hit.Resetpsoition();
    hit.onTriggerEnter(boy);
    r.frames(1);
    EXPECT_TRUE(stick.Physics2D_Update);
    r.until(r.now() + 0.2);
    EXPECT_FALSE(stick.Physics2D_Update) << "3 s from the first landing, not the second";
    EXPECT_FLOAT_EQ(joint.frequency(), 0.3f);
    EXPECT_EQ(r.plays(242), 1) << "the landing sound once";
    // The full reset clears hit and sets the joint frequency to 0, so the landing after it behaves
    // like a first one, sound included.
    hub.ResetScript = true;
    r.frames(1);
    EXPECT_FALSE(hit.hit);
    EXPECT_FLOAT_EQ(joint.frequency(), 0.0f);
    hit.onTriggerEnter(boy);
    r.frames(1);
    EXPECT_TRUE(stick.Physics2D_Update) << "after the reset a landing starts a new window";
    EXPECT_EQ(r.plays(242), 2);
}

// At start-up the changer saves the object's scene tag in SetTag and puts ThisTag in its place. A
// hit by the named tag then turns the solid box into a trigger with the check-point tag.
TEST(TagToTagChangerTest, BecomesACheckPointOnceOnTheNamedHitUntilMakeReaet) {
    test::MoverRig r;
    auto& o = r.make("Changer");
    o.setTag("Scene Tag");
    auto& box = o.addComponent<engine::BoxCollider2D>();
    auto& c = o.addComponent<Kestrune_456::TagToTagChanger>();
    c.ThisTag = "Ledge";
    c.HitObjectTag = "BoxObject";
    c.setDifarentPosition = true;
    auto& crate = r.make("Crate");
    crate.setTag("BoxObject");
    auto& crateBox = crate.addComponent<engine::BoxCollider2D>();
    auto& crateHub = crate.addComponent<Kestrune_456::RefreshScript>();
    auto& other = tagged(r, "Stone", "Stone");
    // Start-up needs this frame; before it the object still carries its scene tag.
    r.frames(1);
    EXPECT_EQ(c.SetTag, "Scene Tag");
    EXPECT_EQ(o.tag(), "Ledge");
    EXPECT_FALSE(box.isTrigger());
    // A hand-made contact with just the collider filled in, so the callback can be driven without
    // a real collision.
    engine::Collision2D hitBy;
    hitBy.collider = &other;
    c.onCollisionEnter(hitBy);
    EXPECT_EQ(o.tag(), "Ledge") << "only the named tag";
    hitBy.collider = &crateBox;
    c.onCollisionEnter(hitBy);
    EXPECT_EQ(o.tag(), "CHAKING Points Trigger");
    EXPECT_TRUE(box.isTrigger());
    // With setDifarentPosition on, the hit also raises a flag on the hub of the object that did
    // the hitting, here the crate.
    EXPECT_TRUE(crateHub.setPosition);
    // Lowered by hand so that a repeated hit would be noticed if it raised the flag again.
    crateHub.setPosition = false;
    c.onCollisionEnter(hitBy);
    EXPECT_FALSE(crateHub.setPosition) << "once until MakeReaet";
    // Goes back to ThisTag, not to the saved scene tag, and makes the box solid again, so the next
    // hit can convert it once more.
    c.MakeReaet();
    EXPECT_EQ(o.tag(), "Ledge");
    EXPECT_FALSE(box.isTrigger());
    c.onCollisionEnter(hitBy);
    EXPECT_EQ(o.tag(), "CHAKING Points Trigger");
}

// Calls the callbacks directly and runs no frame of its own, so the relays must do their work in
// the callback itself. A foreign tag is tried as well as the right one, to catch a relay that
// answers to anything.
TEST(RelaysTest, EachReactsToItsTagOnly) {
    test::MoverRig r;
    auto& sensor = tagged(r, "Sensor", "PalyerTrigger");
    auto& sand = tagged(r, "Sand", "Send");
    auto& particles = tagged(r, "Roller Dust", "Particles Trigger");
    // Sits on the same object as the collider that enters the dust zone, because that collider is
    // all the zone is given to find it by.
    auto& roller = particles.gameObject().addComponent<Kestrune_456::TriggerForRoller>();
    roller.parentOrder = true; // the machine runs

    auto& name = r.make("Name Zone").addComponent<Kestrune_456::TriggerForName>();
    name.Select = Kestrune_456::TriggerForName::collitions::triggers;
    name.TagName = "Send";
    name.onTriggerEnter(sensor);
    EXPECT_FALSE(name.Hit);
    name.onTriggerEnter(sand);
    EXPECT_TRUE(name.Hit);
    EXPECT_EQ(name.CollitionObject.get(), &sand.gameObject());
    engine::Collision2D contact;
    contact.collider = &sand;
    name.onCollisionExit(contact);
    EXPECT_TRUE(name.Hit) << "a trigger-zone relay ignores contacts";
    name.onTriggerExit(sand);
    EXPECT_FALSE(name.Hit);
    // The reference is emptied on leaving, so the relay does not go on pointing at an object that
    // is no longer in its zone.
    EXPECT_FALSE(name.CollitionObject);

    auto& lights = r.make("Room").addComponent<Kestrune_456::LightOptimaizeTrigger>();
    auto& lamp = r.make("Lamp").addComponent<engine::Light2D>();
    lights.lights.emplace_back(&lamp);
    // The exit comes first to put the lamp out. With a lit lamp, the sand's entry below would
    // prove nothing.
    lights.onTriggerExit(sensor);
    EXPECT_FALSE(lamp.enabled());
    lights.onTriggerEnter(sand);
    EXPECT_FALSE(lamp.enabled());
    lights.onTriggerEnter(sensor);
    EXPECT_TRUE(lamp.enabled());

    auto& swing = r.make("Swing Zone").addComponent<Kestrune_456::SwingTrigger>();
    auto& killer = r.make("Blade").addComponent<Kestrune_456::SwingKiller>();
    auto& vehicle = r.make("Vehicle").addComponent<Kestrune_456::BIgVehicle>();
    swing.SwingKiller_ = &killer;
    // Takes the vehicle's object and not its component, yet the check below expects Freez on the
    // component to be set through it.
    swing.bIgVehicle_ = &vehicle.gameObject();
    // This zone answers to the sand's tag, so here the player sensor is the foreign one.
    swing.onTriggerEnter(sensor);
    EXPECT_FALSE(killer.Trigg);
    swing.onTriggerEnter(sand);
    EXPECT_TRUE(killer.Trigg);
    EXPECT_TRUE(vehicle.Freez) << "the vehicle is stopped";

    auto& dust = r.make("Dust Zone").addComponent<Kestrune_456::TriggerForDustDrops>();
    dust.onTriggerEnter(sand);
    EXPECT_FALSE(roller._trigger);
    dust.onTriggerEnter(particles);
    EXPECT_TRUE(roller._trigger) << "the dust reached the bucket";
}

} // namespace
