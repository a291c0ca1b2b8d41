/*
 * Steps platforms, carriers and a sand stream through a rig at 64 frames a second and compares the
 * resulting poses with worked-out positions. The tests set the flags that another mechanism or the
 * player would set, run a number of frames, then read the transforms back. Two derived rigs build
 * layouts in which sizes, layers and the order of children matter. Bad set-ups are covered too:
 * those tests capture the log and expect a warning once, however many frames or contacts follow.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "hazards/GrundTriggerSwitch.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/BoxColliderMovingPlatform.h"
#include "mechanisms/FallingSand.h"
#include "mechanisms/FlyAndSlidePlatform.h"
#include "mechanisms/GearRotat.h"
#include "mechanisms/MovingPlat.h"
#include "mechanisms/PlatformMoveController2D.h"
#include "player/Play_Boy.h"
#include "support/PartnerStandIns.h"
#include "support/PlatformRig.h"

namespace {

using namespace kestrune;
using Kestrune_456::PlatformMoveController2D;
using Kestrune_456::Shadow_Material;
using test::PlatformRig;

TEST(PlatformMoveController2DTest, EaseRunsFromZeroToOneThroughTheMiddle) {
    PlatformRig r;
    auto& p = r.make("Lift", 0, 0).addComponent<PlatformMoveController2D>();
    struct Case {
        float x, ease;
    } cases[] = {{-1, 0}, {0, 0}, {0.5f, 0.5f}, {1, 1}, {2, 1}};
    for (const Case& c : cases) EXPECT_NEAR(p.Ease(c.x), c.ease, 1e-6f) << c.x;
    p.easeAmount = 0;
    EXPECT_NEAR(p.Ease(0.25f), 0.25f, 1e-6f) << "no easing: straight";
    p.easeAmount = 1;
    EXPECT_NEAR(p.Ease(0.25f), 0.0625f / (0.0625f + 0.5625f), 1e-6f);
}

// A raised Switch buys one leg and drops by itself at the end, so it has to be raised again for
// the way back. The lift starts at y = 1, so five up is 6 and the next leg returns to 1.
TEST(PlatformMoveController2DTest, TheDefaultPointsRiseFiveInOneLegAndComeBackOnTheNext) {
    PlatformRig r;
    auto& o = r.make("Lift", 2, 1);
    auto& hubRefresh = o.addComponent<Kestrune_456::RefreshScript>();
    auto& p = o.addComponent<PlatformMoveController2D>();
    p.waitTime = 0.5f;
    r.frames(1);
    p.trigger = true;
    p.Switch = true;
    r.frames(64 * 4);
    EXPECT_NEAR(r.y(o), 6, 1e-4f) << "the first raising puts it on point 0 and the first leg runs";
    EXPECT_FALSE(p.Switch);
    r.frames(64);
    EXPECT_NEAR(r.y(o), 6, 1e-4f) << "it rests at the end of a leg";
    p.Switch = true;
    r.frames(64 * 4);
    EXPECT_NEAR(r.y(o), 1, 1e-4f) << "back down on the next leg";
    EXPECT_FLOAT_EQ(r.x(o), 2);

    p.Switch = true;
    // One second leaves the lift away from home, so the reset has a distance to undo.
    r.frames(64);
    hubRefresh.ResetScript = true;
    // Lowered together with the reset to show that going home does not depend on trigger.
    p.trigger = false;
    r.frames(1);
    EXPECT_FALSE(hubRefresh.ResetScript) << "it takes its own reset";
    EXPECT_NEAR(r.y(o), 1, 1e-4f) << "and is home at once, trigger or not";
    EXPECT_FALSE(p.firstStart);
}

// No points and a single point both leave no leg to travel, so the lift must log it and stay put.
// In the third case the first two points are equal, and a progress computed as distance over
// length would divide by zero there.
TEST(PlatformMoveController2DTest, BadWayPointsAreLoggedAndNeverMakeANaNPose) {
    // One capture serves all the cases, which works because the warning texts differ; a count of 1
    // after 192 frames also shows that the message is not repeated per frame.
    engine::LogCapture log;
    struct Case {
        std::vector<engine::Vector3> points;
        bool Circle;
        const char* warning;
    } cases[] = {
        {{}, false, "0 way point(s)"},
        {{{0, 0, 0}}, true, "1 way point(s)"},
        {{{0, 0, 0}, {0, 0, 0}, {0, 2, 0}}, true, nullptr}, // a zero-length leg ends at once
    };
    for (const Case& c : cases) {
        PlatformRig r;
        auto& o = r.make("Lift", 2, 1);
        auto& p = o.addComponent<PlatformMoveController2D>();
        p.localWaypoints = c.points;
        p.Circle = c.Circle;
        p.AutoCircle = true;
        p.Switch = true;
        p.waitTime = 0;
        p.trigger = true;
        r.frames(64 * 3);
        EXPECT_TRUE(std::isfinite(r.x(o)) && std::isfinite(r.y(o)));
        if (c.warning) {
            EXPECT_EQ(log.count(c.warning), 1);
            EXPECT_FLOAT_EQ(r.y(o), 1) << "it stands";
        } else {
            // An index above 1 means that the lift has finished both the empty leg from point 0
            // and the real one from point 1.
            EXPECT_GT(p.fromWaypointIndex, 1) << "the empty leg did not hold it";
        }
    }
}

// Ten frames with RotatValue 2 end at 10 degrees, an average of one degree a frame, or half the
// value.
TEST(PlatformMoveController2DTest, TheSpinIsAFixedAnglePerFrame) {
    PlatformRig r;
    auto& o = r.make("Wheel", 0, 0);
    auto& p = o.addComponent<PlatformMoveController2D>();
    p.Optiuon = PlatformMoveController2D::choice::Rotat;
    p.RotatValue = 2;
    p.trigger = true;
    r.frames(10);
    EXPECT_NEAR(r.angle(o), 10, 1e-3f);
}

// The carrier's top edge is at 0.25, and the box spans 0.01 to 0.51, so it lies across that edge.
struct CarrierRig : PlatformRig {
    engine::Object* plat = nullptr;
    engine::Object* box = nullptr;
    Kestrune_456::MovingPlat* carrier = nullptr;

    CarrierRig() {
        plat = &make("Carrier", 0, 0);
        plat->addComponent<engine::BoxCollider2D>().setSize({2, 0.5f});
        plat->setLayer(8);
        carrier = &plat->addComponent<Kestrune_456::MovingPlat>();
        // Bit 9 matches the layer given to the box below. The carrier itself is on layer 8 and so
        // stays outside its own mask.
        carrier->collisionMask = 1 << 9;
        carrier->verticalRayCount = 8;
        box = &make("Box", 0, 0.26f);
        box->setLayer(9);
        box->addComponent<engine::BoxCollider2D>().setSize({0.5f, 0.5f});
        frames(2);
    }
};

// After the half-unit shift the carrier spans -0.5 to 1.5 and is still under the box at x = 0, so
// the box stays behind because of the sideways rule and not because it lost its support.
TEST(MovingPlatTest, CarriesWhatStandsOnItUpButNothingWhileItOnlyMovesSideways) {
    CarrierRig r;
    const float y0 = r.y(*r.box);
    r.plat->transform().translate({0.5f, 0, 0});
    r.frames(1);
    EXPECT_FLOAT_EQ(r.y(*r.box), y0) << "sideways only: nothing is carried";
    EXPECT_FLOAT_EQ(r.x(*r.box), 0);
    r.plat->transform().translate({0, 0.01f, 0});
    r.frames(1);
    EXPECT_GT(r.y(*r.box), y0);
    EXPECT_TRUE(std::isfinite(r.y(*r.box)));
}

TEST(MovingPlatTest, APausedFrameIsSkippedInsteadOfDividingByZero) {
    CarrierRig r;
    const float y0 = r.y(*r.box);
    r.plat->transform().translate({0, 0.01f, 0});
    // A frame of zero length, as in a pause. A speed taken as movement over time would be 0.01 / 0
    // here, and the infinity would spread into the box's position.
    r.runner.runFrame(0.0f);
    EXPECT_TRUE(std::isfinite(r.y(*r.box)));
    EXPECT_FLOAT_EQ(r.y(*r.box), y0);
    // The stored position matters as much as the box: a bad value kept here would spoil the next
    // frame's movement too.
    EXPECT_TRUE(std::isfinite(r.carrier->oldPosition.y));
}

// Runs six seconds of frames and checks after each one that the four lumps lie between the end at
// 0 and the start at 10, give or take rounding.
TEST(FallingSandTest, TheLumpsRunFromStartToEndAndStartAgain) {
    PlatformRig r;
    auto& s = r.make("Sand", 0, 0);
    auto& start = r.make("Start", 0, 10);
    auto& end = r.make("End", 0, 0);
    auto& sand = s.addComponent<Kestrune_456::FallingSand>();
    sand.Speed = 4;
    sand.DistancePosition = 1;
    sand.StartPosition = &start.transform();
    sand.EndPosition = &end.transform();
    engine::Object* lumps[4];
    for (int i = 0; i < 4; ++i) lumps[i] = &r.make("Lump", 0, 10, &s);
    sand.Sand_Ob_1 = &lumps[0]->transform();
    sand.Sand_Ob_2 = &lumps[1]->transform();
    sand.Sand_Ob_3 = &lumps[2]->transform();
    sand.Sand_Ob_4 = &lumps[3]->transform();
    bool restarted = false;
    float last = 0;
    for (int i = 0; i < 64 * 6; ++i) {
        r.frames(1);
        for (auto* l : lumps) {
            EXPECT_GE(r.y(*l), -1e-4f);
            EXPECT_LE(r.y(*l), 10 + 1e-4f);
        }
        if (r.y(*lumps[0]) > last + 0.5f) restarted = true;
        last = r.y(*lumps[0]);
    }
    EXPECT_TRUE(restarted) << "a lump at the end starts again up the stream";
}

// Child order is part of the set-up: Fly, Slide and Holder are children 0, 1 and 2, and the parts
// sit under Holder. Change the order in which they are made and the platform may move the wrong
// pieces.
struct SlideOutRig : PlatformRig {
    Kestrune_456::FlyAndSlidePlatform* m = nullptr;
    engine::Object *fly = nullptr, *slide = nullptr, *roller = nullptr, *sw = nullptr;
    Kestrune_456::GearRotat* crank = nullptr;
    Kestrune_456::GrundTriggerSwitch* plate = nullptr;

    explicit SlideOutRig(bool fullLayout = true) {
        auto& o = make("FlySlide", 0, 0);
        fly = &make("Fly", 0, 5, &o);
        slide = &make("Slide", 0, 0, &o);
        auto& holder = make("Holder", 0, -1, &o);
        // roller is overwritten on each pass and ends up at the last part, which is child 5 in the
        // full layout. The short layout stops at child 2, so child 5 does not exist.
        for (int i = 0; i < (fullLayout ? 6 : 3); ++i) roller = &make("Part", 0, -1, &holder);
        sw = &make("Switch", -2, 0);
        crank = &make("Crank", -4, 0).addComponent<Kestrune_456::GearRotat>();
        plate = &make("Plate", 6, 0).addComponent<Kestrune_456::GrundTriggerSwitch>();
        // The plate is there for its Arrows record; disabled, it does not run its own updates and
        // change the record during the test.
        plate->setEnabled(false);
        plate->Arrows.Wait = true;
        plate->Arrows.howManyArrows = 2;
        m = &o.addComponent<Kestrune_456::FlyAndSlidePlatform>();
        m->setPositon = {9, 0};
        m->Switch_ = &sw->transform();
        m->gearRotat_ = crank;
        m->grundTriggerSwitch_ = plate;
        frames(1);
        driver->SetSlot(Shadow_Material::Slot::FlyAndSlidePlatform, m);
    }
};

// Everything follows from the slide's x. At x = 8, for instance, the flyer is at 5 - 8 = -3 and
// the roller at 4, half the slide's way.
TEST(FlyAndSlidePlatformTest, SlidesOutDropsTheFlyerLetsTheVolleyGoAndTheCrankWindsItBack) {
    SlideOutRig r;
    r.m->Click = true;
    r.frames(64 * 8);
    EXPECT_GT(r.x(*r.slide), 7.4f);
    EXPECT_FLOAT_EQ(r.y(*r.fly), 5 - r.x(*r.slide)) << "the flyer drops as far as the slide has gone";
    EXPECT_FLOAT_EQ(r.x(*r.roller), r.x(*r.slide) * 0.5f);
    EXPECT_FALSE(r.plate->Arrows.Wait);
    EXPECT_EQ(r.plate->Arrows.howManyArrows, 2) << "the rest of the plate's record stays";
    EXPECT_NEAR(r.y(*r.sw), -0.1f, 1e-3f);
    EXPECT_EQ(r.plays(69), 1);

    r.crank->Moves = 1;
    r.frames(1);
    EXPECT_FALSE(r.m->Click) << "turning the crank stops it";
    const float at = r.x(*r.slide);
    // The test plays the crank and sets Moves again before each frame. The loop ends when Seps
    // falls, and the limit of 20 seconds keeps a failure from hanging the run.
    for (int i = 0; i < 64 * 20 && r.m->Seps; ++i) {
        r.crank->Moves = 1;
        r.frames(1);
    }
    EXPECT_LT(r.x(*r.slide), at);
    EXPECT_NEAR(r.x(*r.slide), 0, 0.05f);

    r.m->Click = true;
    r.frames(64);
    // The start pose and the waiting volley are expected after three calls in a row with no frame
    // between them.
    for (int i = 0; i < 3; ++i) r.m->ResetValue();
    EXPECT_FLOAT_EQ(r.x(*r.slide), 0);
    EXPECT_FLOAT_EQ(r.y(*r.fly), 5);
    EXPECT_TRUE(r.plate->Arrows.Wait) << "the volley waits again";
    EXPECT_FALSE(r.m->Click);
}

// With three parts in place of six the platform cannot find child 5. It must then leave the slide
// at 0 even though Click is set, and log the gap once in 64 frames.
TEST(FlyAndSlidePlatformTest, AMissingRollerSetIsLoggedAndTheSetStaysStill) {
    engine::LogCapture log;
    SlideOutRig r(false);
    r.m->Click = true;
    r.frames(64);
    EXPECT_FLOAT_EQ(r.x(*r.slide), 0);
    EXPECT_EQ(log.count("no child 5"), 1);
}

TEST(BoxColliderMovingPlatformTest, CarriesBoxesAndRollerRigsAndRaisesTheBoysGroundProbe) {
    engine::LogCapture log;
    PlatformRig r;
    auto& plat = r.make("Carrier", 0, 0);
    auto& home = r.make("Home", 0, 0);
    auto& c = plat.addComponent<Kestrune_456::BoxColliderMovingPlatform>();
    c.nulParant = &home.transform();
    auto& boy = r.make("Boy", 0, 1);
    auto& playBoy = boy.addComponent<Kestrune_456::Play_Boy>();
    // Disabled so that the boy's own updates do not touch GraundValue, which leaves the carrier's
    // callbacks as the source of the values 1 and 0.08.
    playBoy.setEnabled(false);
    // The tagged sensor sits two levels below the boy, so the carrier has to get from the collider
    // up to the component at the top.
    auto& sensors = r.make("Sensors", 0, 1, &boy);
    auto& elevator = r.make("Elevator", 0, 1, &sensors);
    elevator.setTag("Elevator");
    auto& sensorBox = elevator.addComponent<engine::BoxCollider2D>();
    r.frames(1);
    c.onTriggerEnter(sensorBox);
    EXPECT_FLOAT_EQ(playBoy.GraundValue, 1);
    c.onTriggerExit(sensorBox);
    EXPECT_FLOAT_EQ(playBoy.GraundValue, 0.08f);

    auto& lone = r.world().createObject("Lone");
    lone.setTag("RoolerBox");
    engine::Collision2D hit;
    hit.collider = &lone.addComponent<engine::BoxCollider2D>();
    // Three contacts and one message: a body without a parent rig is reported once, and the
    // carrier does not take it as a child.
    for (int i = 0; i < 3; ++i) c.onCollisionEnter(hit);
    EXPECT_EQ(log.count("has no parent rig"), 1);
    EXPECT_EQ(lone.transform().parent(), nullptr);
}

} // namespace
