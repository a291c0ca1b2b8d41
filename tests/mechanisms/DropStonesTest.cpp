// The turning stone, the tipping slab and the drop slab, through the real loop (one physics step a frame).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/RotatByTrigger.h"
#include "mechanisms/ShadowObjectHidder.h"
#include "mechanisms/TriggerForDorpPlatform.h"
#include "mechanisms/TriggerForDropDole.h"
#include "mechanisms/TriggerForName.h"
#include "tests/mechanisms/MoverRig.h"

namespace {

using namespace kestrune;
using Kestrune_456::RotatByTrigger;
using Kestrune_456::TriggerForDorpPlatform;
using Kestrune_456::TriggerForDropDole;
// Expected values are worked out from the same step the rig runs at. The counts below treat 64
// frames as one second, and 1/64 is exact in binary, so the sums of equal steps can land on round
// angles.
constexpr float kDt = test::HubRig::kDt;

// Parks a tagged collider at (50, 50) and returns it, because the tests pass it straight to
// onTriggerEnter and onTriggerExit instead of moving it into an overlap.
engine::BoxCollider2D& tagged(test::MoverRig& r, const char* name, const char* tag) {
    auto& o = r.make(name, {50, 50, 0});
    o.setTag(tag);
    return o.addComponent<engine::BoxCollider2D>();
}

// Reads the angle from the transform, so a test can tell that the script's own running angle also
// reached the object.
float z(const engine::Transform& t) { return t.localEulerAngles().z; }

// A switch-driven stone that turns 90 degrees at 45 degrees a second.
struct StoneRig : test::MoverRig {
    RotatByTrigger* stone = nullptr;
    // The fields are filled before the first frame runs, so that frame already sees the target and
    // speed. 90 degrees at 45 a second takes 2 s, which is 128 steps.
    StoneRig() {
        stone = &make("Stone").addComponent<RotatByTrigger>();
        stone->rotat = {0, 0, 90};
        stone->Speed = 45;
        frames(1);
    }
    // Drives the stone for n physics steps, as a switch stone does from its own step.
    void drive(bool on, int n) {
        // Frames here are one fixed step long, so the frame time is the caller's step.
        for (int i = 0; i < n; ++i) {
            // The clock moves first, then the stone gets one call. Each call is worth 45 / 64,
            // about 0.7 degrees, so the number of calls sets how far it turns.
            frames(1);
            stone->TriggerAccses(on);
        }
    }
};

TEST(RotatByTriggerTest, APressTurnsItWithTheLiftLoopAndSixtyAndTheReleaseBringsItBackWith189) {
    StoneRig r;
    r.drive(true, 1);
    EXPECT_TRUE(r.hub->MediamStoneLift);
    EXPECT_NEAR(r.stone->angles().z, 45 * kDt, 1e-4f) << "straight toward rotat at Speed";
    // Together with the single step above this makes 128 calls: 128 * 45 / 64 = 90. One call fewer
    // would leave the stone short of rotat, with the lift flag still up and no arrival sound.
    r.drive(true, 127); // 2 s: exactly there
    EXPECT_EQ(r.plays(60), 1);
    EXPECT_FALSE(r.hub->MediamStoneLift);
    EXPECT_NEAR(z(r.stone->transform()), 90, 1e-3f);
    r.drive(true, 20);
    EXPECT_EQ(r.plays(60), 1) << "the arrival sound once";
    r.drive(false, 200);
    EXPECT_EQ(r.plays(189), 1);
    EXPECT_NEAR(r.stone->angles().z, 0, 1e-6f);
    // plays() counts from the start of the test, so a total of 2 means the release armed the
    // arrival sound again.
    r.drive(true, 200);
    EXPECT_EQ(r.plays(60), 2) << "and the same again on the next press";
}

TEST(RotatByTriggerTest, AReleaseMidTurnComesBackWithoutEitherSound) {
    StoneRig r;
    // 40 calls reach about 28 degrees, well short of 90. The 200 release calls are more than the
    // way back needs, so the silence is not due to an unfinished return.
    r.drive(true, 40);
    r.drive(false, 200);
    EXPECT_EQ(r.plays(60), 0);
    EXPECT_EQ(r.plays(189), 0);
    EXPECT_NEAR(r.stone->angles().z, 0, 1e-6f);
}

TEST(RotatByTriggerTest, DropModeSwingsWhenItsZoneIsHitFasterEachFrameAndTheResetPutsItBack) {
    test::MoverRig r;
    auto& o = r.make("Drop Stone");
    auto& zone = o.addComponent<Kestrune_456::TriggerForName>();
    zone.Select = Kestrune_456::TriggerForName::collitions::triggers;
    zone.TagName = "PalyerTrigger";
    auto& stone = o.addComponent<RotatByTrigger>();
    stone.DropDoor = true;
    stone.rotat = {0, 0, -80};
    // A drop stone has two gates: this collider enters the stone's own trigger, and the sensor
    // below enters the name zone. The first ten frames open just the first gate and must leave the
    // angle at 0.
    auto& driver = tagged(r, "Driver", "TIRGGER OTHER SCRIPT");
    auto& boy = tagged(r, "Sensor", "PalyerTrigger");
    r.frames(1);
    stone.onTriggerEnter(driver);
    r.frames(10);
    EXPECT_EQ(stone.angles().z, 0.0f) << "not until its zone is hit";
    stone.TriggerAccses(true);
    EXPECT_EQ(stone.angles().z, 0.0f) << "a switch does not move a drop stone";
    zone.onTriggerEnter(boy);
    r.frames(1);
    ASSERT_TRUE(stone.set);
    float speed = stone.dropSpeed;
    for (int i = 0; i < 3; ++i) {
        r.frames(1);
        // The speed feeds on itself: from 1 it would go to 1 + 1 * 2 / 64 + 1 = 2.03125. Each pass
        // compares with the speed measured one frame earlier, so it must be refreshed after the
        // check.
        EXPECT_FLOAT_EQ(stone.dropSpeed, speed + speed * 2 * kDt + 1);
        speed = stone.dropSpeed;
    }
    r.frames(120);
    // The tight tolerance leaves no room for overshoot, although the speed is still growing when
    // the stone arrives.
    EXPECT_NEAR(stone.angles().z, -80, 1e-4f);
    EXPECT_EQ(r.plays(17), 1);
    stone.ResetValue();
    EXPECT_FALSE(stone.set);
    EXPECT_EQ(stone.dropSpeed, 0.0f);
    EXPECT_NEAR(z(stone.transform()), 0, 1e-4f);
    stone.onTriggerExit(driver);
    r.frames(30);
    EXPECT_NEAR(stone.angles().z, 0, 1e-6f) << "out of the activation zone it waits";
}

TEST(TriggerForDorpPlatformTest, TheSlabStopsAtTheFirstAngleAtOrPast2755AndRestsAt787Otherwise) {
    test::MoverRig r;
    r.rig->setTag("Shake Camera");
    auto& slab = r.make("Slab");
    auto& plate = r.make("Plate");
    auto& cover = r.make("Cover").addComponent<Kestrune_456::ShadowObjectHidder>();
    auto& d = r.make("Slab Switch").addComponent<TriggerForDorpPlatform>();
    d.rotatPlatform = &slab.transform();
    d.SwitchPlatform = &plate.transform();
    d.objectHidder = &cover;
    auto& boy = tagged(r, "Sensor", "PalyerTrigger");
    r.frames(2);
    EXPECT_NEAR(z(slab.transform()), TriggerForDorpPlatform::kRestAngle, 1e-3f);
    EXPECT_TRUE(cover.trigger) << "the cover is set on its first step";
    // Lowered by hand, so that finding it raised after the fall proves the fall set it and not the
    // first step.
    cover.trigger = false;
    d.onTriggerEnter(boy);
    EXPECT_NEAR(z(plate.transform()), 359, 1e-3f);
    // Each step adds the angular speed, which grows by 0.7 * dt.
    float angle = TriggerForDorpPlatform::kRestAngle, gravity = 0;
    // Replays the fall in the same order, speed first and angle second. The first step adds 0.7 /
    // 64 = 0.0109 degrees and the second twice that. The loop ends on the first angle at or past
    // the limit, which is where the slab must rest.
    while (angle < TriggerForDorpPlatform::kDownAngle) {
        gravity += 0.7f * kDt;
        angle += gravity;
    }
    r.frames(400);
    EXPECT_NEAR(d.smoothDrop, angle, 2e-3f);
    EXPECT_NEAR(z(slab.transform()), angle, 2e-3f);
    EXPECT_GT(d.smoothDrop, TriggerForDorpPlatform::kDownAngle) << "it overshoots by its last step";
    EXPECT_EQ(r.plays(36), 1);
    EXPECT_EQ(r.plays(37), 1) << "one landing";
    EXPECT_EQ(r.stops(36), 1);
    EXPECT_TRUE(cover.trigger);
    d.onTriggerExit(boy);
    EXPECT_NEAR(z(plate.transform()), 355.9f, 1e-3f);
    d.ResetValue();
    r.frames(1);
    EXPECT_NEAR(z(slab.transform()), TriggerForDorpPlatform::kRestAngle, 1e-3f);
    EXPECT_EQ(d.gravity, 0.0f);
}

// Two hubs are in play: hub_ is the RefreshScript on the slab's own object, which carries the
// reset flag, while the inherited hub holds the gear loop flag.
struct DoleRig : test::MoverRig {
    TriggerForDropDole* dole = nullptr;
    Kestrune_456::RefreshScript* hub_ = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    explicit DoleRig(bool withSprite) {
        auto& o = make("Dole");
        hub_ = &o.addComponent<Kestrune_456::RefreshScript>();
        dole = &o.addComponent<TriggerForDropDole>();
        dole->SetDropValue = 60;
        dole->DropSpeed = 2;
        dole->OnShadow = 10;
        dole->CameraShakeValue = 0.7f;
        if (withSprite) {
            sprite = &make("Dole Sprite").addComponent<engine::SpriteRenderer>();
            dole->renderer_.emplace_back(sprite);
        }
        frames(1);
    }
};

TEST(TriggerForDropDoleTest, FallsFadesLandsOnceThenSwingsBackAtTwoDegreesASecondAndFadesIn) {
    DoleRig r(true);
    r.dole->drop = true;
    // 400 frames are 6.25 s, enough for the fall, the landing and the fade to finish.
    r.frames(400);
    EXPECT_GE(r.dole->smoothDrop, 60.0f);
    EXPECT_EQ(r.plays(36), 1);
    EXPECT_EQ(r.plays(37) + r.plays(38), 1) << "one landing sound";
    EXPECT_EQ(r.sprite->color.a, 0.0f) << "faded out while down";
    r.dole->drop = false;
    r.frames(1);
    EXPECT_EQ(r.plays(40), 1);
    // Taken after the frame that starts the swing, so the next 64 frames are one full second of
    // movement: 2 degrees.
    const float a = r.dole->smoothDrop;
    r.frames(64);
    EXPECT_NEAR(a - r.dole->smoothDrop, 2.0f, 1e-3f) << "2 degrees a second";
    EXPECT_TRUE(r.hub->GearLoop);
    EXPECT_EQ(r.plays(39), 0);
    r.frames(70);
    EXPECT_EQ(r.plays(39), 1) << "at 2 s of the swing";
    // 2240 frames are 35 s, or 70 degrees at 2 a second. That covers the 60 degree drop and its
    // overshoot with time to spare.
    r.frames(70 * 64 / 2);
    EXPECT_LT(r.dole->smoothDrop, 0.0f);
    EXPECT_EQ(r.plays(41), 1);
    EXPECT_FALSE(r.hub->GearLoop);
    EXPECT_FLOAT_EQ(r.sprite->color.a, 1.0f) << "faded back in";
}

TEST(TriggerForDropDoleTest, ClearingDropMidFallSwingsBackAtOnceAndAnEmptySpriteListNeverFades) {
    DoleRig r(false);
    r.dole->drop = true;
    r.frames(20);
    const float mid = r.dole->smoothDrop;
    ASSERT_GT(mid, 0.0f);
    ASSERT_LT(mid, 60.0f);
    r.dole->drop = false;
    r.frames(64);
    // Expects 63 of the 64 steps, 1.96875 degrees. The tolerance is wider than one step of
    // 0.03125, so the frame in which the swing begins is not pinned down.
    EXPECT_NEAR(mid - r.dole->smoothDrop, 2.0f - 2.0f * kDt, 0.05f);
    EXPECT_EQ(r.plays(37) + r.plays(38), 0) << "it never landed";
    EXPECT_FALSE(r.dole->randerBool);
    EXPECT_FLOAT_EQ(r.dole->renderFloat, 1.0f);
}

TEST(TriggerForDropDoleTest, TheHubsFlagResetsItAndASlabThatStartsDownSwingsBack) {
    DoleRig r(true);
    r.dole->drop = true;
    r.frames(400);
    // Raised from outside as a request. The slab acts on it within one frame, and the flag is down
    // again afterwards, so one request gives one reset.
    r.hub_->ResetScript = true;
    r.frames(1);
    EXPECT_FALSE(r.hub_->ResetScript);
    EXPECT_FALSE(r.dole->drop);
    EXPECT_EQ(r.dole->smoothDrop, 0.0f);
    EXPECT_FLOAT_EQ(r.sprite->color.a, 1.0f);
    EXPECT_NEAR(r.dole->transform().localEulerAngles().z, 0, 1e-4f);

    test::MoverRig down;
    auto& o = down.make("Down Dole");
    auto& d = o.addComponent<TriggerForDropDole>();
    d.SetDropValue = 30;
    // Set before the first frame, so the slab begins at its full 30 degrees instead of falling
    // there, and the exact comparison below holds.
    d.drop = true;
    down.frames(2);
    EXPECT_EQ(d.smoothDrop, 30.0f);
    d.drop = false;
    // 1024 frames are 16 s, one more than the 15 s the swing takes.
    down.frames(64 * 16); // 30 degrees at 2 a second end exactly on 0 with these binary steps
    EXPECT_LE(d.smoothDrop, 0.0f);
    EXPECT_EQ(down.plays(41), 1) << "it arrives, rather than being stuck with its gear loop running";
    EXPECT_FALSE(down.hub->GearLoop);
}

} // namespace
