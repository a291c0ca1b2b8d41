/*
 * Builds small scenes of linked platforms, advances them frame by frame and checks travel,
 * direction, sounds, shadows and reset. AxleRig makes the two- and three-platform sets, and
 * GearSetRig makes the set worked by two levers. Most tests put the mechanism in a driver slot,
 * start it through Entry or a lever flag, and then compare child heights with the travel value the
 * mechanism exposes. Sound counts add up over the life of a rig, so a repeat after a reset is
 * checked as 2. The last test feeds sets with too few children and counts the warnings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "mechanisms/AsxePlatform.h"
#include "mechanisms/DubbleAsxePlatform.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/PlatformEffects.h"
#include "mechanisms/SwiftPlatformWithGearSwitch.h"
#include "support/PlatformRig.h"

namespace {

using namespace kestrune;
using Kestrune_456::AsxePlatform;
using Kestrune_456::DubbleAsxePlatform;
using Kestrune_456::PlatformEffects;
using Kestrune_456::Shadow_Material;
using Kestrune_456::SwiftPlatformWithGearSwitch;
using test::PlatformRig;

// The expected values spell out the formula: travel changes by dir * dt * ((s + dt) * f), then s
// grows by dt. In the second case s + dt is 0.5, times 4 is 2, times dt is 0.5, and with direction
// -1 the travel goes from 1 to 0.5.
TEST(AcceleratingEaseTest, AddsDtTimesDtPlusTermTimesFactorThenGrowsTheTerm) {
    struct Case {
        float travel, s, dt, f, dir, travelAfter, sAfter;
    } cases[] = {
        {0, 0, 0.5f, 2, 1, 0.5f * (0.5f * 2), 0.5f},
        {1, 0.25f, 0.25f, 4, -1, 1 - 0.25f * ((0.5f) * 4), 0.5f},
        {-2, 1, 0.125f, 0, 1, -2, 1.125f}, // factor 0: the term still grows
    };
    for (const Case& c : cases) {
        float t = c.travel, s = c.s;
        PlatformEffects::ease(t, s, c.dt, c.f, c.dir);
        EXPECT_FLOAT_EQ(t, c.travelAfter);
        EXPECT_FLOAT_EQ(s, c.sAfter);
    }
}

// A set at x 10 with up to three children at heights 1, 3 and 2, which are the rest heights the
// tests subtract. p2 and p3 stay null when fewer children are asked for, so a test may read only
// the children it built.
struct AxleRig : PlatformRig {
    engine::Object* set = nullptr;
    engine::Object* p1 = nullptr;
    engine::Object* p2 = nullptr;
    engine::Object* p3 = nullptr;

    // The children exist before the component is added, and one frame runs before the component is
    // returned, so callers set its fields after that first frame.
    template <class T>
    T& build(int children) {
        set = &make("Axle", 10, 0);
        p1 = &make("P1", 8, 1, set);
        if (children > 1) p2 = &make("P2", 12, 3, set);
        if (children > 2) p3 = &make("P3", 14, 2, set);
        T& m = set->addComponent<T>();
        frames(1);
        return m;
    }
};

TEST(AsxePlatformTest, DipsRisesComesBackAndStopsJustBelowLevelWithItsSoundsOnce) {
    AxleRig r;
    auto& a = r.build<AsxePlatform>(2);
    a.setPositionY = 3;
    a.speed = 2;
    r.driver->SetSlot(Shadow_Material::Slot::AsxePlatform, &a);
    a.Entry();
    // Entry itself sets the first small dip, before a frame has run. P1 follows the travel and P2
    // mirrors it, so the next frame must show 0.97 and 3.03.
    EXPECT_FLOAT_EQ(a.move, -0.03f);
    r.frames(1);
    EXPECT_FLOAT_EQ(r.y(*r.p1), 1 - 0.03f) << "the pair gives a little at once";
    EXPECT_FLOAT_EQ(r.y(*r.p2), 3 + 0.03f);
    float top = 0;
    // The ride is over once it has turned back and the travel is below zero. The cap of 1280
    // frames ends the loop even if that never happens, and the checks after it then report the
    // failure.
    for (int i = 0; i < 64 * 20 && !(a.revarse && a.move < 0); ++i) {
        r.frames(1);
        top = std::fmax(top, a.move);
        EXPECT_FLOAT_EQ(r.y(*r.p1) - 1, -(r.y(*r.p2) - 3)) << "one rises as far as the other sinks";
    }
    EXPECT_GE(top, 3.0f);
    EXPECT_LT(a.move, 0.0f);
    r.frames(64);
    EXPECT_LT(a.move, 0.0f);
    EXPECT_GT(a.move, -0.5f) << "it stops on the step that passes below level";
    // The comparison below is exact, so even a tiny drift during the next 30 frames fails.
    const float rest = a.move;
    r.frames(30);
    EXPECT_EQ(a.move, rest);
    EXPECT_EQ(r.plays(117), 1);
    EXPECT_EQ(r.plays(174), 1);
    EXPECT_EQ(r.plays(75), 1) << "the brake at the top";
    EXPECT_EQ(r.plays(53), 1);
    EXPECT_EQ(r.plays(41), 1);

    for (int i = 0; i < 3; ++i) a.ResetValue();
    EXPECT_FALSE(a.Swift);
    EXPECT_EQ(a.move, 0.0f);
    EXPECT_FLOAT_EQ(r.y(*r.p1), 1);
    EXPECT_FLOAT_EQ(r.y(*r.p2), 3);
    EXPECT_FLOAT_EQ(a.clickTime, 0.5f);

    // Ridden again after the reset, it plays its sounds again.
    a.Entry();
    r.frames(64 * 10);
    EXPECT_EQ(r.plays(117), 2);
    EXPECT_EQ(r.plays(53), 2);
}

TEST(AsxePlatformTest, AResetOfAnUntouchedPairDoesNothing) {
    AxleRig r;
    auto& a = r.build<AsxePlatform>(2);
    a.ResetValue();
    // A reset after a ride leaves clickTime at 0.5, as the test above shows, so 0 here proves that
    // the reset returned without touching the pair.
    EXPECT_EQ(a.clickTime, 0.0f) << "an untouched pair is left as it is";
}

// The set stands at x 10 and that value itself counts as the left side: 10 gives direction 1,
// 10.01 gives -1. Each case gets a new rig because Entry changes the state of the set.
TEST(DubbleAsxePlatformTest, TheSideOfEntryPicksTheDirectionAndTheFollowerIsCarriedFromItsPoint) {
    struct Case {
        float enterX;
        int dir;
    } cases[] = {{10, 1}, {9, 1}, {10.01f, -1}};
    for (const Case& c : cases) {
        AxleRig r;
        auto& d = r.build<DubbleAsxePlatform>(3);
        d.Entry(c.enterX);
        EXPECT_EQ(d.moveLoceat, c.dir) << c.enterX;
    }

    AxleRig r;
    auto& d = r.build<DubbleAsxePlatform>(3);
    d.setPositionY = 6;
    d.Speed = 2;
    d.waitTime = 0.5f;
    // The follower is met at a travel of 2 and carried from there, so its lift is the travel minus
    // 2. At the full travel of 6 that is 4, which is why its top must pass 3.5.
    d.getColliderPlatformPos = 2;
    r.driver->SetSlot(Shadow_Material::Slot::DubbleAsxePlatform, &d);
    d.Entry(0);
    float followerTop = 0;
    bool carriedRight = true;
    for (int i = 0; i < 64 * 30; ++i) {
        r.frames(1);
        const float lift = r.y(*r.p3) - 2;
        followerTop = std::fmax(followerTop, lift);
        // Below a travel of 2 the lift is not compared, since the follower has not been met yet.
        // The result is kept in a flag, so a bad ride gives one failure and not one for each
        // frame.
        if (d.move >= 2 && std::fabs(lift - (d.move - 2)) > 0.2f) carriedRight = false;
        // The ride ends when the direction is -1 and the travel is back at zero or below. The test
        // on i keeps the first 65 passes from ending the loop.
        if (d.moveLoceat == -1 && d.move <= 0 && i > 64) break;
    }
    EXPECT_TRUE(carriedRight) << "the follower rises by the travel past the point where it was met";
    EXPECT_GT(followerTop, 3.5f);
    EXPECT_NEAR(r.y(*r.p3), 2, 0.2f) << "the follower is left near its start after the full ride";
    EXPECT_LE(d.move, 0.0f);
    EXPECT_EQ(r.plays(178), 1);
    EXPECT_EQ(r.plays(181), 1) << "passing 5.5 shakes once";
    EXPECT_EQ(r.plays(179), 1);
    EXPECT_EQ(r.plays(182), 1);
    EXPECT_EQ(r.plays(173), 1) << "the follower is let go once";

    // From the right while the set is down nothing moves.
    d.Entry(20);
    r.frames(64 * 2);
    EXPECT_LE(d.move, 0.0f);
    for (int i = 0; i < 3; ++i) d.ResetValue();
    EXPECT_EQ(d.move, 0.0f);
    EXPECT_FLOAT_EQ(r.y(*r.p1), 1);
    EXPECT_FLOAT_EQ(r.y(*r.p3), 2);
}

// Both platforms start at height 0, so their heights can be compared with the travel directly: the
// right one equals move and the left one equals -move. No line here hands platforms or levers to
// the component; they are just created as children of the set before it is added.
struct GearSetRig : PlatformRig {
    engine::Object* set = nullptr;
    engine::Object* right = nullptr;
    engine::Object* left = nullptr;
    Kestrune_456::Gear_And_Switch* pull = nullptr;
    Kestrune_456::Gear_And_Switch* climb = nullptr;
    engine::SpriteRenderer* down = nullptr;
    engine::SpriteRenderer* up = nullptr;
    SwiftPlatformWithGearSwitch* s = nullptr;

    GearSetRig() {
        set = &make("GearSet", 0, 0);
        right = &make("Right", 3, 0, set);
        left = &make("Left", -3, 0, set);
        pull = &make("Lever", 0, -1, set).addComponent<Kestrune_456::Gear_And_Switch>();
        climb = &make("ClimbLever", 0, 3, set).addComponent<Kestrune_456::Gear_And_Switch>();
        pull->Gear_List = climb->Gear_List = Kestrune_456::GEAR_TYPE::Gear_Mathurd::Nothig; // flags set by hand
        down = &make("Down", 0, 0).addComponent<engine::SpriteRenderer>();
        down->color.a = 0;
        up = &make("Up", 0, 0).addComponent<engine::SpriteRenderer>();
        s = &set->addComponent<SwiftPlatformWithGearSwitch>();
        s->maxRangeY = -4;
        s->PullSpeed = 3;
        s->DropSpeed = 3;
        s->shake = 0.5f;
        // One renderer fills both shadow fields of a pair, so a test reads a single alpha for each
        // pair.
        s->downShadow2 = s->DownShadow1 = down;
        s->upShadow1 = s->upShadow2 = up;
        // The left platform stands at -move, so a height of 5.7 belongs to a travel of -5.7, the
        // stop the one-way test expects.
        s->oldEndPosition = {-3, 5.7f};
        frames(1);
        driver->SetSlot(Shadow_Material::Slot::SwiftPlatformWithGearSwitch, s);
    }
    // Runs frames until the condition holds (or about 30 s pass).
    template <class F>
    void until(F&& done) {
        // The condition is tested before each frame, so nothing runs if it already holds. Running
        // out of frames is silent, so callers have to check the state again afterwards.
        for (int i = 0; i < 64 * 30 && !done(); ++i) frames(1);
    }
};

TEST(SwiftPlatformWithGearSwitchTest, PulledItPartsLetGoItSlidesBackWithAShakeOfTheLeftDistance) {
    GearSetRig r;
    r.pull->MoveUp = true;
    r.frames(60); // under a second: the start-up wait holds it still
    EXPECT_EQ(r.s->move, 0.0f);
    r.until([&] { return r.s->move < -4; });
    EXPECT_FLOAT_EQ(r.y(*r.right), r.s->move);
    EXPECT_FLOAT_EQ(r.y(*r.left), -r.s->move);
    EXPECT_TRUE(r.hub->BassMove);
    r.frames(2);
    EXPECT_FALSE(r.hub->BassMove) << "the pull's end lowers the channels";
    EXPECT_FALSE(r.hub->GearLoop);
    r.frames(64);
    EXPECT_GT(r.down->color.a, 0.6f) << "the down shadows show while the platforms stand apart";
    EXPECT_LT(r.up->color.a, 0.5f);

    // The lift is read before the lever is released, because the slide back starts from it. A lift
    // of 4 gives a distance of (4 + 2) * 0.5 = 3, well over the 1 that raises the big dust.
    const float leftLift = r.y(*r.left);
    r.pull->MoveUp = false;
    r.frames(1);
    EXPECT_FLOAT_EQ(r.s->distance, (leftLift + 2) * 0.5f);
    r.until([&] { return r.s->move == 0 && !r.s->slip; });
    // This passes when the hub's clock is at most distance, since distance is then compared with
    // itself. A larger clock makes it compare 0 with distance.
    EXPECT_FLOAT_EQ(r.hub->clock <= r.s->distance ? r.s->distance : 0, r.s->distance);
    EXPECT_EQ(r.plays(190), 1);
    EXPECT_EQ(r.plays(194), 1) << "the rush after a full pull";
    EXPECT_FLOAT_EQ(r.y(*r.left), 0);
    EXPECT_TRUE(r.hub->BigDust) << "a shake over 1 raises the big dust";
}

TEST(SwiftPlatformWithGearSwitchTest, BreaksOnlyInOneWayModeRightSinksPointEightLeftFallsEightPointSix) {
    GearSetRig r;
    // A range of -6 lies beyond -5.7, so the slide-out reaches its own end and is not cut short by
    // the range.
    r.s->maxRangeY = -6;
    r.frames(70);
    r.s->Entry();
    EXPECT_FALSE(r.s->Brock) << "stepping on it in normal mode does nothing";
    r.climb->ON_OFF = true;
    r.frames(2);
    EXPECT_TRUE(r.s->Shift);
    r.until([&] { return r.s->move <= -5.7f; });
    EXPECT_FLOAT_EQ(r.s->move, -5.7f) << "it slides out by itself to its end";
    r.frames(5);
    // The travel just before the breaking step; the set must sink further from here, so dip has to
    // be negative.
    const float m = r.s->move;
    r.s->Entry();
    EXPECT_TRUE(r.s->Brock);
    r.until([&] { return r.s->stopRunScript; });
    ASSERT_TRUE(r.s->stopRunScript);
    const float dip = r.s->move - m;
    EXPECT_LT(dip, 0.0f);
    // Both heights are measured from the sunken travel. At a travel of -5.8 the right platform
    // would be near -6.6 and the left one near 5.8 - 8.6 = -2.8.
    EXPECT_NEAR(r.y(*r.right), r.s->move - 0.8f, 0.1f);
    EXPECT_NEAR(r.y(*r.left), -r.s->move - 8.6f, 0.4f);
    EXPECT_EQ(r.plays(192), 1);
    EXPECT_EQ(r.plays(59), 1);
    const float rx = r.y(*r.right);
    r.frames(64);
    EXPECT_EQ(r.y(*r.right), rx) << "after the break the step does nothing";

    // A reset brings it back; the second break sounds like the first.
    for (int i = 0; i < 3; ++i) r.s->ResetValue();
    // Lowered by hand so that one-way mode is not switched on again in the frames below. No frame
    // has run since the resets, so the next checks read what the resets alone did.
    r.climb->ON_OFF = false;
    EXPECT_FLOAT_EQ(r.y(*r.left), 0);
    EXPECT_FALSE(r.s->Shift);
    EXPECT_FLOAT_EQ(r.down->color.a, 0);
    r.frames(60);
    EXPECT_EQ(r.s->move, 0.0f) << "dead for a second after the reset";
    r.climb->ON_OFF = true;
    r.until([&] { return r.s->move <= -5.7f; });
    r.s->Entry();
    r.until([&] { return r.s->stopRunScript; });
    EXPECT_EQ(r.plays(192), 2);
    EXPECT_EQ(r.plays(59), 2);
    EXPECT_EQ(r.plays(195), 2);
}

TEST(SwiftPlatformWithGearSwitchTest, ARangeShorterThanTheSlideOutEndsItThereAndTheLeverWindsItBack) {
    GearSetRig r; // range -4, short of -5.7
    r.climb->ON_OFF = true;
    r.frames(70);
    r.until([&] { return r.s->move <= -4 && !r.s->slip; });
    EXPECT_FLOAT_EQ(r.s->move, -4);
    EXPECT_FALSE(r.s->slip);
    r.pull->MoveDown = true;
    r.until([&] { return r.s->move >= 0; });
    EXPECT_GE(r.s->move, 0.0f) << "wound back up";
}

// Child numbers count from 0, so one child lacks number 1 and two children lack number 2. The log
// capture is made before the rigs so that it also catches warnings from their first frame. The
// steps are called directly, without a driver slot, and each warning must still appear just once.
TEST(LinkedPlatformsTest, AMissingChildLayoutIsLoggedAndTheSetStaysStill) {
    engine::LogCapture log;
    AxleRig r;
    auto& a = r.build<AsxePlatform>(1);
    a.Entry();
    a.FixedUpdateMe();
    a.ResetValue();
    EXPECT_FALSE(a.Swift);
    EXPECT_EQ(log.count("no child 1"), 1);
    AxleRig r2;
    auto& d = r2.build<DubbleAsxePlatform>(2);
    d.Entry(0);
    d.FixedUpdateMe();
    EXPECT_EQ(d.move, 0.0f);
    EXPECT_EQ(log.count("no child 2"), 1);
}

} // namespace
