/*
 * Tests doors and gates driven by levers, weights, timers and sand, together with a box release
 * and a fading slide mark. The two fixtures share one pattern: they build a door with a hand-set
 * lever, place it in the driver's slot, run one frame and clear the sound record, so that counts
 * start at zero. The remaining tests build their own small scene on a MoverRig. They check exact
 * motion frame by frame, that one-time effects stay one-time, and what a reset puts back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanisms/DropDoor.h"
#include "mechanisms/GeatOpenByWeight.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/ReliseBlokeBox.h"
#include "mechanisms/RotatingWheels.h"
#include "mechanisms/SlidDoor.h"
#include "mechanisms/SlidWithStone.h"
#include "mechanisms/TriggerForLordDoor.h"
#include "mechanisms/WheelSpeed.h"
#include "mechanisms/WightDoor.h"
#include "tests/mechanisms/MoverRig.h"
#include "mechanisms/FollowPaths.h"
#include "tests/support/PartnerStandIns.h"

namespace {

using namespace kestrune;
using Kestrune_456::DropDoor;
using Kestrune_456::Gear_And_Switch;
using Kestrune_456::Shadow_Material;
using Kestrune_456::WightDoor;
using Kind = test::HubRig::Kind;
// Used to recompute motion with the same step length as the rig, so expected positions can be
// followed frame by frame.
constexpr float kDt = test::HubRig::kDt;

// A lever whose flags the test sets by hand (its mode Nothig never turns a gear or writes them).
Gear_And_Switch& handLever(test::MoverRig& rig) {
    auto& l = rig.make("Lever").addComponent<Gear_And_Switch>();
    l.Gear_List = Gear_And_Switch::Gear_Mathurd::Nothig;
    return l;
}

struct DropDoorFixture : ::testing::Test {
    test::MoverRig rig;
    Gear_And_Switch* lever = nullptr;
    DropDoor* door = nullptr;
    engine::BoxCollider2D* edge = nullptr;

    void SetUp() override {
        lever = &handLever(rig);
        auto& d = rig.make("Door", {0, 10, 0});
        edge = &d.addComponent<engine::BoxCollider2D>();
        // The edge starts disabled, so finding it enabled shows that the start of the drop turned
        // it on.
        edge->setEnabled(false);
        door = &d.addComponent<DropDoor>();
        door->gear_ = lever;
        door->targetTime = 0.5f;
        // Despite its name this works as a rate, not a place: the test below expects a fall speed
        // of -8 times the time fallen.
        door->TargetPosition = {0, -8, 0};
        door->edgeCollider_ = edge;
        rig.driver->SetSlot(Shadow_Material::Slot::DropDoor, door);
        rig.frames(1);
        // Cleared after the first frame, so anything recorded while the scene starts up does not
        // enter the counts.
        rig.record->clear();
    }
    float y() const { return door->transform().position().y; }
};

TEST_F(DropDoorFixture, DropsFasterAndFasterForItsTimeThenLandsOnce) {
    rig.frames(10);
    EXPECT_FLOAT_EQ(y(), 10.0f) << "shut while the lever is off";
    lever->ON_OFF = true;
    rig.frames(1);
    EXPECT_TRUE(door->Drop);
    EXPECT_TRUE(edge->enabled());
    EXPECT_EQ(rig.plays(191), 1);
    EXPECT_EQ(rig.plays(189), 1);
    // Each step moves by rate x time fallen x dt.
    float expected = 10, t = 0;
    // The frame that noticed the lever did not move the door, so the fall begins here with one
    // step of time. Ten steps add up to -8 * (1 + ... + 10) / 4096, about -0.107, which leaves the
    // door near 9.893.
    for (int i = 0; i < 10; ++i) {
        rig.frames(1);
        t += kDt;
        expected += -8 * t * kDt;
        EXPECT_NEAR(y(), expected, 1e-4f) << i;
    }
    // With the ten frames above this is 0.78 s of falling, well past the target time of 0.5 s.
    rig.frames(40);
    EXPECT_TRUE(door->cameraShakeFrame);
    EXPECT_FALSE(edge->enabled()) << "its edge is off once it has landed";
    EXPECT_EQ(rig.plays(190), 1);
    EXPECT_EQ(rig.plays(119), 1);
    EXPECT_EQ(rig.plays(75), 1);
    const float landed = y();
    rig.frames(30);
    EXPECT_FLOAT_EQ(y(), landed);
    EXPECT_EQ(rig.plays(190), 1) << "the landing fires once";
}

TEST_F(DropDoorFixture, AfterAResetItIgnoresALeverThatStaysOnForTwoSeconds) {
    lever->ON_OFF = true;
    rig.frames(60);
    door->ResetValue();
    door->ResetValue();
    rig.frames(1);
    door->ResetValue(); // three resets in a row, as a respawn makes them
    EXPECT_FLOAT_EQ(y(), 10.0f);
    // The reset leaves the edge on, although the landing had switched it off.
    EXPECT_TRUE(edge->enabled());
    const double reset = rig.now();
    // The lever stays on throughout, so only the two-second lock holds the door. It is checked up
    // to about 1.95 s, and the eight frames that follow reach past 2 s, where the door must drop
    // by itself.
    while (rig.now() < reset + 1.95) {
        rig.frames(1);
        ASSERT_FLOAT_EQ(y(), 10.0f) << "re-arming at " << rig.now() - reset;
    }
    rig.frames(8);
    EXPECT_TRUE(door->Drop);
    EXPECT_LT(y(), 10.0f);
}

TEST_F(DropDoorFixture, TheLeversResetLetsTheDoorBeThrownAgain) {
    lever->ON_OFF = true;
    rig.frames(60);
    lever->ON_OFF = false;
    // A one-time signal from lever to door: the door leaves its dropped state and clears the flag,
    // so the same signal is not acted on again.
    lever->ResetAcssesOtherScript = true;
    rig.frames(1);
    EXPECT_FALSE(door->Drop);
    EXPECT_FALSE(lever->ResetAcssesOtherScript) << "consumed by the door";
}

struct WightDoorFixture : ::testing::Test {
    test::MoverRig rig;
    Gear_And_Switch* lever = nullptr;
    WightDoor* door = nullptr;
    engine::Object* weight = nullptr;
    engine::Object* wheel = nullptr;
    Kestrune_456::FollowPaths* walker = nullptr;

    void SetUp() override {
        lever = &handLever(rig);
        weight = &rig.make("Weight", {3, 5, 0});
        walker = &rig.make("Walker").addComponent<Kestrune_456::FollowPaths>();
        auto& d = rig.make("Door", {0, 1, 0});
        wheel = &rig.make("Wheel");
        wheel->addComponent<Kestrune_456::WheelSpeed>().Speed = 2;
        auto& wheels = d.addComponent<Kestrune_456::RotatingWheels>();
        // The wheels component sits on the door itself and turns a separate wheel object by the
        // door's travel.
        wheels.Wheels = {engine::Ref<engine::Object>(wheel)};
        door = &d.addComponent<WightDoor>();
        door->gear_ = lever;
        door->BalanceDoor = &weight->transform();
        door->TargetPosition = {0, 6};
        door->targetTime = 0.5f;
        door->_followPaths = &walker->gameObject();
        door->rotatingWheels_ = &wheels;
        rig.driver->SetSlot(Shadow_Material::Slot::WightDoor, door);
        rig.frames(1);
        rig.record->clear();
    }
    float y() const { return door->transform().position().y; }
};

// Door and weight mirror each other: when the door has risen 0.5 from 1 to 1.5, the weight has
// sunk from 5 to 4.5. The walker must wait until the opening is complete.
TEST_F(WightDoorFixture, RisesWhileItsCounterWeightSinksAsFarThenStartsTheWalker) {
    lever->ON_OFF = true;
    rig.frames(1);
    EXPECT_EQ(rig.plays(114), 1);
    EXPECT_EQ(rig.plays(179), 1);
    for (int i = 0; i < 20; ++i) {
        rig.frames(1);
        const float rise = y() - 1;
        EXPECT_GT(rise, 0);
        EXPECT_FLOAT_EQ(weight->transform().position().y, 5 - rise);
        EXPECT_FLOAT_EQ(weight->transform().position().x, 3);
    }
    EXPECT_FALSE(walker->StartMove);
    // Altogether about 50 frames, 0.8 s, have now passed, more than the door's 0.5 s.
    rig.frames(30);
    EXPECT_TRUE(walker->StartMove);
    EXPECT_FALSE(walker->StopForBlock);
    EXPECT_EQ(rig.plays(181), 1);
    EXPECT_EQ(rig.plays(114), 1) << "its opening sounds fire once";
    door->ResetValue();
    EXPECT_FLOAT_EQ(y(), 1);
    EXPECT_FLOAT_EQ(weight->transform().position().y, 5);
    EXPECT_FALSE(door->Open);
}

TEST_F(WightDoorFixture, ItsWheelsShowItsTravelEvenWhileShut) {
    door->transform().setPosition({0.5f, 1, 0}); // pushed aside while shut
    rig.frames(1);
    EXPECT_FALSE(door->Open);
    // A travel of 0.5 turns the wheel by 0.5 * 60 * 2 = 60 degrees, where the 2 is the wheel's own
    // speed. Comparing by DeltaAngle avoids a false difference where angles wrap at 360. The push
    // was sideways, so travel in x counts too.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(wheel->transform().eulerAngles().z, 0.5f * 60 * 2), 0, 1e-3f);
}

TEST(GatesAndBoxes, AWeightGateMovesOppositeToItsWeight) {
    test::MoverRig rig;
    auto& weight = rig.make("Weight", {2, 2, 0});
    auto& gate = rig.make("Gate", {10, 0, 0}).addComponent<Kestrune_456::GeatOpenByWeight>();
    gate.WeightObject = &weight.transform();
    rig.frames(1);
    // The weight moves by (+0.5, -1.5), so the gate must go the other way from (10, 0) to (9.5,
    // 1.5). This comes after a first frame because the gate measures from the starting positions.
    weight.transform().setPosition({2.5f, 0.5f, 0});
    rig.frames(1);
    EXPECT_FLOAT_EQ(gate.transform().position().x, 9.5f);
    EXPECT_FLOAT_EQ(gate.transform().position().y, 1.5f);
}

TEST(GatesAndBoxes, TheBoxIsFreedOncePerReset) {
    test::MoverRig rig;
    auto& box = rig.make("Box").addComponent<test::ObjectWightSpeed>();
    auto& stand = rig.make("Release Lever");
    auto& lever = stand.addComponent<Gear_And_Switch>();
    lever.Gear_List = Gear_And_Switch::Gear_Mathurd::Nothig;
    auto& release = stand.addComponent<Kestrune_456::ReliseBlokeBox>();
    release.object_ = &box.gameObject();
    rig.frames(1);
    EXPECT_TRUE(box.StellBlock);
    EXPECT_EQ(release.switch_.get(), &lever) << "the lever on its own object";
    lever.ON_OFF = true;
    rig.frames(1);
    EXPECT_TRUE(release.work);
    EXPECT_TRUE(lever.BlockGear);
    EXPECT_FALSE(box.StellBlock);
    EXPECT_EQ(rig.count(Kind::PlayDelayed, 249), 1);
    EXPECT_EQ(rig.count(Kind::PlayDelayed, 250), 1);
    // The block is put back by hand while the lever is still on. If the release acted on every
    // frame, it would free the box again here.
    box.StellBlock = true;
    rig.frames(5);
    EXPECT_TRUE(box.StellBlock) << "freed once";
    EXPECT_EQ(rig.count(Kind::PlayDelayed, 249), 1);
    release.ResetValue();
    EXPECT_FALSE(release.work);
    EXPECT_FALSE(lever.BlockGear);
    rig.frames(1);
    // The reset re-arms the release but does not turn the lever off, so the box is freed on the
    // very next frame.
    EXPECT_FALSE(box.StellBlock) << "the lever, still on, frees it again after the reset";
}

TEST(GatesAndBoxes, TheStoneDoorWaitsASecondThenSlidesDownToItsFloor) {
    test::MoverRig rig;
    // The holder is far from the origin, so local and world x differ by 100 and a door that moved
    // in the wrong space would fail at once.
    auto& holder = rig.make("Holder", {100, 0, 0});
    auto& d = rig.world().createObject("Stone Door", &holder.transform());
    d.transform().setLocalPosition({59.26f, 9, 0});
    auto& door = d.addComponent<Kestrune_456::SlidDoor>();
    rig.frames(1);
    door.triggerDrops = true;
    // 63 frames are one short of a second. The next one completes it and starts the slide.
    rig.frames(63);
    EXPECT_FALSE(door.dropSlide);
    EXPECT_FALSE(rig.hub->LittleStone);
    rig.frames(1);
    EXPECT_TRUE(door.dropSlide);
    EXPECT_TRUE(rig.hub->LittleStone);
    // It falls from that frame on, gathering speed.
    float h = 9, g = 0;
    // The first pass runs no frame because the fall began in the frame that ended the wait. That
    // step covers 1/64 + 0.2/64 = 0.01875, from 9 to 8.98125, and each later step is 0.2/64
    // longer.
    for (bool first = true; h > 4.83f; first = false) {
        g += 0.2f * kDt;
        h -= kDt + g;
        if (!first) rig.frames(1);
        ASSERT_NEAR(d.transform().localPosition().y, h, 1e-4f);
        ASSERT_FLOAT_EQ(d.transform().localPosition().x, 59.26f);
    }
    // The loop ends once the height has passed 4.83, and the landing is noticed on the frame
    // after.
    rig.frames(1);
    EXPECT_TRUE(door.landed());
    EXPECT_FALSE(rig.hub->LittleStone);
    EXPECT_EQ(rig.plays(53), 1);
    rig.frames(10);
    EXPECT_EQ(rig.plays(53), 1) << "it lands once";
    door.ResetValue();
    EXPECT_FLOAT_EQ(d.transform().localPosition().y, 9);
    EXPECT_FALSE(door.triggerDrops);
    EXPECT_FALSE(door.dropSlide);
}

TEST(GatesAndBoxes, TheSlideMarkDarkensInThenFadesOutAndGoes) {
    test::MoverRig rig;
    auto& mark = rig.make("Mark");
    auto& sprite = mark.addComponent<engine::SpriteRenderer>();
    auto& slide = mark.addComponent<Kestrune_456::SlidWithStone>();
    rig.frames(32);
    // The mark gains a full opacity in about a second, so half a second gives about 0.5.
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.02f);
    EXPECT_EQ(sprite.color.r, 0.0f);
    auto& stone = rig.make("Stone");
    stone.setTag("GameController");
    // The stone's tag identifies it, and its leaving is what starts the fade.
    slide.ZoneExit(stone);
    rig.frames(64 * 2);
    // The mark is looked up by path because it has been destroyed, and the references to it, its
    // sprite and its slide must not be used any more.
    EXPECT_EQ(rig.world().find("Level/Mark"), nullptr) << "gone";
}

TEST(GatesAndBoxes, TheSecondSandBodyMakesTheDoorHeavier) {
    test::MoverRig rig;
    auto& door = rig.make("Sand Door");
    auto& body = door.addComponent<engine::Rigidbody2D>();
    body.setGravityScale(1.5f);
    // The counter is a child of the door and changes the gravity of the body on its parent.
    auto& counter = rig.world().createObject("Counter", &door.transform()).addComponent<Kestrune_456::TriggerForLordDoor>();
    auto& sand = rig.make("Sand");
    sand.setTag("Send");
    auto& other = rig.make("Leaf");
    rig.frames(1);
    // An object without the sand tag is not counted, so after this and one sand body the count is
    // one and gravity is still 1.5.
    counter.ZoneEnter(other);
    counter.ZoneEnter(sand);
    EXPECT_FLOAT_EQ(body.gravityScale(), 1.5f);
    // The second sand body raises the gravity from 1.5 to 3.0, and a third changes neither gravity
    // nor count.
    counter.ZoneEnter(sand);
    EXPECT_FLOAT_EQ(body.gravityScale(), 3.0f);
    counter.ZoneEnter(sand);
    EXPECT_EQ(counter.changer, 2) << "it stops counting at two";
    counter.ResetValue();
    EXPECT_FLOAT_EQ(body.gravityScale(), 1.5f);
    EXPECT_EQ(counter.changer, 0);
}

} // namespace
