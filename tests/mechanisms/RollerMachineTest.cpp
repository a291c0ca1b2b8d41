/*
 * Runs the roller machine as a whole: a drum started by a lever, a gear that slides in, and a
 * four-bucket conveyor that starts after it. RollerRig wires the parts together; the tests set
 * flags, advance frames and read public fields. Times are checked from both sides, with a reading
 * before and after the expected moment and 64 frames counted as a second. The last two tests use
 * the rig for its world and cover the wheel copies and the bucket's fade and mask.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateLibrary.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/PathFounding.h"
#include "mechanisms/ReCreateAndDestroyPrefab.h"
#include "mechanisms/RoolerEngin.h"
#include "mechanisms/TriggerForRoller.h"
#include "support/PlatformRig.h"

namespace {

using namespace kestrune;
using Kestrune_456::Gear_And_Switch;
using test::PlatformRig;

struct RollerRig : PlatformRig {
    Kestrune_456::RoolerEngin* drum = nullptr;
    Kestrune_456::PathFounding* conveyor = nullptr;
    Gear_And_Switch *start = nullptr, *bigWheel = nullptr, *locked = nullptr;
    engine::Object* gear = nullptr;

    Gear_And_Switch& lever(const char* name) {
        auto& g = make(name, 0, 0).addComponent<Gear_And_Switch>();
        g.Gear_List = Gear_And_Switch::Gear_Mathurd::Nothig;
        return g;
    }
    RollerRig() {
        start = &lever("Start");
        bigWheel = &lever("Big Wheel Lever");
        locked = &lever("Locked Lever");
        gear = &make("Big Gear", 5, 3);
        auto& c = make("Conveyor", 0, 0);
        conveyor = &c.addComponent<Kestrune_456::PathFounding>();
        for (int i = 0; i < 4; ++i) {
            auto& b = make("Bucket", 0, 0);
            conveyor->R_Buckets.emplace_back(&b.transform());
        }
        // The left column spans y 0 to 10 and the right one y 20 to 10; the bounds in the
        // recycling test come from these ends.
        conveyor->StartPosition = {0, 0};
        conveyor->MiddlePosition = {0, 5};
        conveyor->endPosition = {0, 10};
        conveyor->RightStartPosition = {4, 20};
        conveyor->RightMiddlePosition = {4, 15};
        conveyor->RightEndPosition = {4, 10, 0};
        auto& d = make("Drum", 0, 0);
        drum = &d.addComponent<Kestrune_456::RoolerEngin>();
        drum->_gear = start;
        drum->_BigWheelGear = bigWheel;
        drum->EnableSwitck = locked;
        drum->_PathFounding = conveyor;
        drum->bigGearOb = &gear->transform();
        drum->setPosition = {5, 2};
        drum->diarwction = 0;
        frames(1);
    }
};

TEST(RoolerEngin, TheDrumIdlesForOneAndAHalfSecondsThenSpeedsUpToFortyDegreesASecond) {
    RollerRig r;
    r.drum->StartSpeed = 20;
    r.start->ON_OFF = true;
    const double on = r.now();
    // Polling stops a little before 1.5 s, and the 8 frames after the loop, 0.125 s, carry the
    // clock past it.
    while (r.now() - on < 1.45) {
        r.frames(1);
        ASSERT_EQ(r.drum->diarwction, 0.0f) << "idle at " << r.now() - on;
    }
    r.frames(8);
    EXPECT_LT(r.drum->diarwction, 0.0f) << "it speeds up in the negative direction";
    // Gaining 20 degrees a second each second, the drum reaches 40 in 2 s, so 4 s also show that
    // it stays there.
    r.frames(64 * 4);
    EXPECT_GE(std::fabs(r.drum->diarwction), 40.0f);
    // The last step may overshoot the limit by up to 20 / 64, about 0.31.
    EXPECT_LT(std::fabs(r.drum->diarwction), 40.0f + 20.0f * PlatformRig::kDt) << "and stops speeding up at 40";
    EXPECT_TRUE(r.drum->dust) << "the dust pours from 20 degrees a second";
    EXPECT_NEAR(r.hub->RoolerVolumrOb.x, 1039, 1e-3f) << "the machine is heard from its point";
}

TEST(RoolerEngin, TheGearSlidesInWhenItsLeverIsOnAndTheConveyorStartsFiveSecondsLater) {
    RollerRig r;
    // Ten times the speed-up of the test above brings the drum to 40 in about 0.2 s, which leaves
    // most of the 15 s loop for the slide and the wait.
    r.drum->StartSpeed = 200;
    r.bigWheel->ON_OFF = true;
    r.start->ON_OFF = true;
    double sliding = -1;
    double conveyorOn = -1;
    for (int i = 0; i < 64 * 15 && conveyorOn < 0; ++i) {
        r.frames(1);
        // startP is seen above zero after the frame that moved it, so the slide began one step
        // earlier.
        if (sliding < 0 && r.drum->startP > 0) sliding = r.now() - PlatformRig::kDt;
        if (r.conveyor->OnEleveator) conveyorOn = r.now();
    }
    ASSERT_GT(sliding, 0) << "the gear slid in";
    ASSERT_GT(conveyorOn, 0);
    EXPECT_NEAR(conveyorOn - sliding, 5.0, 2 * PlatformRig::kDt);
    // Speed grows by 0.25 a second, so 4 s bring it to about 1.
    r.frames(64 * 4);
    EXPECT_NEAR(r.conveyor->Speed, 1.0f, 0.02f) << "about 1 unit a second after about 4 s";
    EXPECT_TRUE(r.drum->gearHitSoundFrame) << "meshed";
    EXPECT_FALSE(r.locked->nunOparetor) << "meshed, the locked lever is free";
}

TEST(RoolerEngin, AfterARestartTheStartEffectsWaitThreeSeconds) {
    RollerRig r;
    r.start->ON_OFF = true;
    r.frames(10);
    EXPECT_TRUE(r.drum->UpdateStart);
    r.drum->Restart();
    EXPECT_FALSE(r.start->ON_OFF);
    EXPECT_FALSE(r.hub->Rooler);
    // The flag is still set 2 s after the restart and clear after 4 s, which brackets the 3 s
    // wait.
    r.frames(64 * 2);
    EXPECT_TRUE(r.drum->UpdateStart);
    r.frames(64 * 2);
    EXPECT_FALSE(r.drum->UpdateStart);
    EXPECT_EQ(r.drum->diarwction, 0.0f);
    EXPECT_TRUE(r.locked->nunOparetor);
}

TEST(PathFounding, EachPairRecyclesTheBucketPastTheMiddle) {
    RollerRig r;
    r.conveyor->Speed = 0;
    r.conveyor->OnEleveator = true;
    // At about 1 unit a second, 30 s is far more than a 10 unit column, so a bucket that was not
    // recycled would have left its range.
    r.frames(64 * 30);
    for (int i = 0; i < 4; ++i) {
        const float y = r.conveyor->R_Buckets[static_cast<size_t>(i)]->position().y;
        const float low = i < 2 ? 0.0f : 10.0f;
        EXPECT_GE(y, low - 0.01f) << i;
        EXPECT_LE(y, low + 10.01f) << i;
    }
    EXPECT_LE(r.conveyor->Speed, 1.0f + 0.25f * PlatformRig::kDt);
}

TEST(ReCreateAndDestroyPrefab, OneWheelCopyPerTwoSecondsHoweverOftenTheResetCalls) {
    RollerRig r;
    auto templates = std::make_shared<engine::TemplateLibrary>("/nonexistent-kestrune-templates");
    templates->addFromText("wheel", R"({"objects":[{"id":1,"name":"Wheel"}]})");
    r.world().setTemplateSource(templates);
    auto& holder = r.make("Wheel Holder", 3, 0);
    auto& re = holder.addComponent<Kestrune_456::ReCreateAndDestroyPrefab>();
    re.WheelPrefab = {"wheel"};
    r.frames(1);
    // The first copy appears in the component's first frame, without a call to DestroyPrefab.
    engine::Object* first = re.wheelPrefabObject.get();
    ASSERT_NE(first, nullptr);
    re.DestroyPrefab();
    engine::Object* second = re.wheelPrefabObject.get();
    EXPECT_NE(second, first);
    re.DestroyPrefab();
    re.DestroyPrefab();
    EXPECT_EQ(re.wheelPrefabObject.get(), second) << "within 2 s no second replacement";
    r.frames(64 * 2 + 2);
    re.DestroyPrefab();
    EXPECT_NE(re.wheelPrefabObject.get(), second);
    // One more frame gives the destroyed copies time to leave the holder before its children are
    // counted.
    r.frames(1);
    EXPECT_EQ(holder.transform().childCount(), 1) << "the old copies are gone";
}

TEST(TriggerForRoller, FadesInOnlyOnceTheMachineRunsThenSlidesItsMask) {
    RollerRig r;
    auto& b = r.make("Bucket", 0, 0);
    auto& mask = r.make("Mask", 0, 0, &b);
    auto& from = r.make("Far", 10, 0);
    auto& sprite = b.addComponent<engine::SpriteRenderer>();
    auto& bucket = b.addComponent<Kestrune_456::TriggerForRoller>();
    bucket._spritMask = &mask.transform();
    bucket.distancePosition = &from.transform();
    bucket._renderer = &sprite;
    r.frames(1);
    bucket.ParticleOparetor(true);
    EXPECT_FALSE(bucket._trigger) << "the machine has not started";
    bucket.parentOrder = true;
    bucket.ParticleOparetor(true);
    // Alpha rises by 1 a second: 32 frames give 0.5, and the 40 further down take the fade past
    // its end.
    r.frames(32);
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.02f);
    r.frames(40);
    EXPECT_FALSE(bucket._trigger) << "the mask reached its end at once: far enough";
    EXPECT_NEAR(mask.transform().localPosition().x, 0.89f, 1e-4f);
    // The flag is polled, so the mask and the alpha go back on the next frame.
    bucket.reset = true;
    r.frames(1);
    EXPECT_NEAR(mask.transform().localPosition().x, 0.0f, 1e-4f);
    EXPECT_EQ(sprite.color.a, 0.0f);
}

} // namespace
