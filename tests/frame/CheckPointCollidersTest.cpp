/*
 * Tests two components that switch a BoxCollider2D on and off. One finds its check point through a
 * tagged parent and a level number and then follows a flag; the other is handed its collider and
 * arms it when the right tag enters its zone. Each test builds its own World and steps it by hand,
 * because flag changes and trigger contacts take effect only when a frame runs. Where a field must
 * be known at the first enable, the component is added to an inactive object, filled in and then
 * activated.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "frame/ChackPointsEnable.h"
#include "frame/EnableChackPoint.h"

using namespace kestrune::engine;
using Kestrune_456::ChackPointsEnable;
using Kestrune_456::EnableChackPoint;

namespace {

constexpr float kStep = 0.02f;

// A check-point parent with three check points, each with its collider.
struct CheckPoints {
    World world;
    Object& parent = world.createObject("Check Points");
    BoxCollider2D* boxes[3] = {};
    CheckPoints() {
        parent.setTag("Chack Point Main");
        for (int i = 0; i < 3; ++i) {
            Object& p = world.createObject("CP " + std::to_string(i), &parent.transform());
            p.transform().setPosition(Vector3(10.0f * static_cast<float>(i), 0, 0));
            boxes[i] = &p.addComponent<BoxCollider2D>();
            boxes[i]->setTrigger(true);
        }
    }
    EnableChackPoint& holder(int level) {
        Object& o = world.createObject("Mirror");
        o.setActive(false);
        auto& e = o.addComponent<EnableChackPoint>();
        // Level has to be set before activation: the lookup runs inside setActive(true), which is
        // why the tests can read ChackPointBox and the log before any further frame.
        e.Level = level;
        o.setActive(true);
        return e;
    }
};

} // namespace

TEST(EnableChackPoint, HoldsTheCheckPointOffAndFollowsEnableOnItsChanges) {
    CheckPoints cp;
    EnableChackPoint& e = cp.holder(1);
    EXPECT_EQ(e.ChackPointBox.get(), cp.boxes[1]);
    EXPECT_FALSE(cp.boxes[1]->enabled()) << "off from the first enable";
    EXPECT_TRUE(cp.boxes[0]->enabled());

    cp.world.runFrame(kStep);
    // oneFrame is true once the off state has been applied and false once the on state has. It
    // lets the component act once per change of Enable, so the outside setEnabled below is not
    // undone.
    EXPECT_TRUE(e.oneFrame);
    cp.boxes[1]->setEnabled(true); // someone else switches it on: only a change of Enable acts
    cp.world.runFrame(kStep);
    EXPECT_TRUE(cp.boxes[1]->enabled());

    e.Enable = true;
    cp.world.runFrame(kStep);
    EXPECT_TRUE(cp.boxes[1]->enabled());
    EXPECT_FALSE(e.oneFrame);
    e.Enable = false;
    cp.world.runFrame(kStep);
    EXPECT_FALSE(cp.boxes[1]->enabled());
    EXPECT_TRUE(e.oneFrame);
}

TEST(EnableChackPoint, AMissingCheckPointIsLoggedAndItDoesNothing) {
    struct Case {
        int level;
        bool tagged;
        bool box;
        const char* message;
    };
    // Each row breaks one link of the lookup: the tag, the level or the collider. The children are
    // numbered 0 to 2, so 3 is one past the end and -1 is just before the start.
    const Case cases[] = {
        {1, false, true, "no object is tagged \"Chack Point Main\""},
        {3, true, true, "field 'Level': 'Check Points' has no check point 3"},
        {-1, true, true, "field 'Level': 'Check Points' has no check point -1"},
        {1, true, false, "check point 'CP 1' has no BoxCollider2D"},
    };
    for (const Case& c : cases) {
        CheckPoints cp;
        if (!c.tagged) cp.parent.setTag("Untagged");
        if (!c.box) cp.world.destroy(cp.boxes[1]);
        cp.world.runFrame(kStep);
        LogCapture log;
        EnableChackPoint& e = cp.holder(c.level);
        EXPECT_TRUE(log.contains(std::string("EnableChackPoint on 'Mirror': ") + c.message)) << c.message;
        // Raising Enable after a failed lookup takes the update path with no collider to switch,
        // which has to pass without finding one later.
        e.Enable = true;
        cp.world.runFrame(kStep);
        EXPECT_EQ(e.ChackPointBox.get(), nullptr);
    }
}

TEST(ChackPointsEnable, ArmsItsColliderWhenTheBoysTriggerEntersAndALevelChoiceDisarmsIt) {
    World w;
    Object& zone = w.createObject("Re-entry zone");
    zone.transform().setPosition(Vector3(0, 0, 0));
    zone.addComponent<BoxCollider2D>().setTrigger(true);
    Object& gate = w.createObject("Re-entry");
    auto& rechange = gate.addComponent<BoxCollider2D>();
    zone.setActive(false);
    auto& arm = zone.addComponent<ChackPointsEnable>();
    arm.RechangeLevel = &rechange;
    zone.setActive(true);
    EXPECT_FALSE(rechange.enabled()) << "off from the first enable";

    auto visitor = [&](const char* tag) -> Object& {
        Object& o = w.createObject(tag);
        o.setTag(tag);
        o.transform().setPosition(Vector3(5, 0, 0));
        // Without gravity the body stays where the test puts it, so only the moves below can bring
        // it into the zone.
        o.addComponent<Rigidbody2D>().setGravityScale(0);
        o.addComponent<BoxCollider2D>().setTrigger(true);
        return o;
    };
    Object& other = visitor("Player"); // the boy's body is not his check-point trigger
    Object& sensor = visitor("PalyerTrigger");
    w.runFrame(kStep);

    other.transform().setPosition(Vector3(0, 0, 0));
    w.runFrame(kStep);
    w.runFrame(kStep);
    EXPECT_FALSE(rechange.enabled());
    sensor.transform().setPosition(Vector3(0, 0, 0));
    w.runFrame(kStep);
    w.runFrame(kStep);
    EXPECT_TRUE(rechange.enabled());

    // The sensor still overlaps the zone here, so a collider that came back on would mean that
    // overlap arms it rather than entry.
    arm.ResetLevelPoint();
    EXPECT_FALSE(rechange.enabled());
    w.runFrame(kStep);
    EXPECT_FALSE(rechange.enabled()) << "staying inside does not arm it again";
}

TEST(ChackPointsEnable, WithoutItsColliderItLogsOnce) {
    World w;
    LogCapture log;
    // Clears the memory of messages already logged once, so that an earlier test cannot use this
    // one up.
    Log::resetOnce();
    auto& arm = w.createObject("Zone").addComponent<ChackPointsEnable>();
    arm.ResetLevelPoint();
    arm.ResetLevelPoint();
    EXPECT_EQ(log.count("ChackPointsEnable on 'Zone': field 'RechangeLevel' is not set; it does nothing"), 1);
}
