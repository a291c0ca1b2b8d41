// The small sound triggers of the levels, through the real loop on the recording backend.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/DustFallingSoundVolume.h"
#include "frame/LightSoundTrigger.h"
#include "frame/ObjectMovingSound.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"
#include "frame/SoundTrigger.h"
#include "frame/WheelHitTrigger.h"
#include "frame/WoodClickingSoundTrigger.h"
#include "support/HubRig.h"

using namespace kestrune::engine;
using namespace Kestrune_456;
using kestrune::engine::PeerLink;
using kestrune::engine::PeerName;
using kestrune::test::HubRig;

namespace {

Component& addByName(Object& o, const char* type) {
    const ComponentTypeInfo* info = ComponentRegistry::instance().find(type);
    EXPECT_NE(info, nullptr) << type;
    return info->create(o);
}

// A kinematic trigger zone carrying a component, and a mover (a tagged kinematic trigger) to walk in and out.
struct Zones : HubRig {
    World& w = runner.world();
    Object& zone(const char* name, Vector3 at, Vector2 size = Vector2(2, 2)) {
        Object& o = w.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
        o.addComponent<BoxCollider2D>().setSize(size);
        o.getComponent<BoxCollider2D>()->setTrigger(true);
        return o;
    }
    Object& mover(const char* tag, int layer = 0) {
        Object& o = w.createObject(std::string("Mover ") + tag);
        o.setTag(tag);
        o.setLayer(layer);
        o.transform().setPosition(Vector3(-50, 0, 0));
        o.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
        o.addComponent<BoxCollider2D>().setSize(Vector2(0.5f, 0.5f));
        o.getComponent<BoxCollider2D>()->setTrigger(true);
        return o;
    }
    void moveTo(Object& o, Vector3 at, int frameCount = 6) {
        o.transform().setPosition(at);
        frames(frameCount);
    }
};

} // namespace

// A wheel sensor tells its record (by name; the shared stand-in until the record is built) which wheel
// touches layer 23, and when the touch ends.
TEST(SoundTrigger, TellsItsRecordWhichWheelTouchesTheGround) {
    for (int wheelPos : {1, 2}) {
        SCOPED_TRACE(wheelPos);
        Zones z;
        Object& cart = z.w.createObject("Cart");
        Component& record = addByName(cart, "ObjectWightSpeed");
        Object& wheel = z.zone("Wheel", Vector3(0, 0, 0));
        wheel.transform().setParent(&cart.transform());
        wheel.addComponent<SoundTrigger>().wheelPos = wheelPos;
        Object& ground = z.mover("Untagged", 23);
        const PeerName& flag = wheelPos == 1 ? PendingPeers::LeftWheelInGraund_of_ObjectWightSpeed
                                             : PendingPeers::RightWheelInGraund_of_ObjectWightSpeed;
        const PeerName& other = wheelPos == 1 ? PendingPeers::RightWheelInGraund_of_ObjectWightSpeed
                                              : PendingPeers::LeftWheelInGraund_of_ObjectWightSpeed;
        z.moveTo(ground, Vector3(0, 0, 0));
        EXPECT_TRUE(PeerLink::getBool(&cart, flag, false));
        EXPECT_FALSE(PeerLink::getBool(&cart, other, true));
        z.moveTo(ground, Vector3(-50, 0, 0));
        EXPECT_FALSE(PeerLink::getBool(&cart, flag, true));
        (void)record;
    }
}

// Table of one-sound triggers: the tag that sets each off, the sound it plays, and how often.
TEST(SoundTriggers, EachTriggerPlaysItsSoundForItsOwnTagOnly) {
    // The landing light: once per arming, and it puts out the boy's torch light.
    {
        Zones z;
        Object& light = z.zone("Light", Vector3(0, 0, 0));
        auto& t = light.addComponent<LightSoundTrigger>();
        t.playRange = 212;
        Object& torch = z.w.createObject("Torch Light");
        t.BoyLight = &torch;
        Object& other = z.mover("Player");
        Object& sand = z.mover("Send");
        z.moveTo(other, Vector3(0, 0, 0));
        EXPECT_EQ(z.plays(212), 0);
        for (int i = 0; i < 2; ++i) {
            z.moveTo(sand, Vector3(0, 0, 0));
            z.moveTo(sand, Vector3(-50, 0, 0));
        }
        EXPECT_EQ(z.plays(212), 1) << "once";
        EXPECT_FALSE(torch.activeSelf());
        EXPECT_FALSE(t.frame);
        t.frame = true; // re-armed by the light's reset
        z.moveTo(sand, Vector3(0, 0, 0));
        EXPECT_EQ(z.plays(212), 2);
    }
    // The bug under the wheel: every hit.
    {
        Zones z;
        Object& wheel = z.zone("Wheel", Vector3(0, 0, 0));
        wheel.addComponent<WheelHitTrigger>().PlayIndex = 201;
        Object& bug = z.mover("Iam Bug");
        Object& boy = z.mover("PalyerTrigger");
        z.moveTo(boy, Vector3(0, 0, 0));
        for (int i = 0; i < 3; ++i) {
            z.moveTo(bug, Vector3(0, 0, 0));
            z.moveTo(bug, Vector3(-50, 0, 0));
        }
        EXPECT_EQ(z.plays(201), 3);
    }
}

// The plank clicks (47) on the first of every five steps onto it, counting from a random start of 0 to 3.
TEST(WoodClickingSoundTrigger, ClicksOnTheFirstOfEveryFiveSteps) {
    Zones z;
    Object& plank = z.zone("Plank", Vector3(0, 0, 0));
    auto& t = plank.addComponent<WoodClickingSoundTrigger>();
    EXPECT_GE(t.count, 0);
    EXPECT_LE(t.count, 3);
    t.count = 0;
    Object& boy = z.mover("PalyerTrigger");
    Object& other = z.mover("Player");
    std::string clicks;
    for (int step = 0; step < 11; ++step) {
        const int before = z.plays(47);
        z.moveTo(boy, Vector3(0, 0, 0));
        z.moveTo(other, Vector3(0, 0, 0));
        z.moveTo(boy, Vector3(-50, 0, 0));
        z.moveTo(other, Vector3(-50, 0, 0));
        clicks += z.plays(47) > before ? 'x' : '.';
    }
    EXPECT_EQ(clicks, "x....x....x");
}

// The dust-fall zone sets the hub's falling-dust position and distance once when the boy walks in, raises
// the channel while he is inside and lowers it when he leaves.
TEST(DustFallingSoundVolume, RaisesTheFallingDustChannelWhileTheBoyIsInside) {
    Zones z;
    z.rig->transform().setPosition(Vector3(3, 1, 0));
    Object& dust = z.zone("Dust Fall", Vector3(10, 0, 0));
    dust.addComponent<DustFallingSoundVolume>();
    Object& boy = z.mover("PalyerTrigger");
    z.moveTo(boy, Vector3(10, 0, 0));
    EXPECT_TRUE(z.hub->DustFalling);
    EXPECT_FLOAT_EQ(z.hub->dustFallingPos, 10);
    EXPECT_FLOAT_EQ(z.hub->dustFallingVolume, 7);
    EXPECT_EQ(z.plays(234), 1) << "the channel's start clip";
    z.rig->transform().setPosition(Vector3(8, 1, 0));
    z.frames(10);
    EXPECT_FLOAT_EQ(z.hub->dustFallingVolume, 7) << "set once, on entering";
    z.moveTo(boy, Vector3(-50, 0, 0));
    EXPECT_FALSE(z.hub->DustFalling);
}

// A follower of the object's x (or y) at Speed units per second: while it lags by more than 0.005 the
// wood or stone channel is raised; it is lowered once the lag closes.
TEST(ObjectMovingSound, RaisesItsChannelWhileTheObjectMovesFasterThanItsFollower) {
    struct Case {
        bool wood, y;
        bool Camera_Zoom::*channel;
    };
    for (const Case c : {Case{true, false, &Camera_Zoom::WoodSlid}, Case{false, true, &Camera_Zoom::LittleStone}}) {
        SCOPED_TRACE(c.wood ? "wood" : "stone");
        HubRig r;
        Object& o = r.runner.world().createObject("Log");
        auto& m = o.addComponent<ObjectMovingSound>();
        m.Wood = c.wood;
        m.Stone = !c.wood;
        m.YPositionMoveSound = c.y;
        m.Speed = 1;
        r.frames(5);
        EXPECT_FALSE(r.hub->*c.channel);
        o.transform().setPosition(c.y ? Vector3(0, 0.5f, 0) : Vector3(0.5f, 0, 0));
        r.frames(8);
        EXPECT_TRUE(r.hub->*c.channel);
        EXPECT_TRUE(m.moving);
        r.until(r.now() + 0.6);
        EXPECT_FALSE(r.hub->*c.channel) << "0.5 closed at 1 per second";
        EXPECT_FALSE(m.moving);
    }
}
