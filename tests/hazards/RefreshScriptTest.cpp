/*
 * Checks how RefreshScript puts a level piece back to its start: which linked mechanisms it resets
 * and in what order, when its one-shot flag is raised, and how it restores the pose, push record
 * and motion of its own object. The links are mostly filled with probes that write a class and
 * method name to a shared journal, so a test calls ResetGetValue and then compares the journal or
 * the object's state. The start pose is taken when the hub is enabled, so the tests that need it
 * fill in the fields while the object is inactive. Cases that run in a loop build a World each,
 * which keeps one case's objects out of the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneLoader.h"
#include "frame/ObjectReset.h"
#include "mechanisms/GearRotat.h"
#include "mechanisms/Gear_And_Switch.h"
#include "hazards/RefreshScript.h"
#include "support/ResetProbes.h"

using namespace kestrune::engine;
using namespace kestrune::test;
using Kestrune_456::ObjectReset;
using Kestrune_456::RefreshScript;
using Kestrune_456::ResetRow;

namespace {

// Each call makes a new object for the row's probe, so no two links share an object. The returned
// pointer is owned by the world and is good only as long as that object lives.
template <ResetRow R>
RowProbe<R>* probe(World& w) {
    return &w.createObject(std::string("probe ") + Kestrune_456::ResetOrder::row(R).className)
                .addComponent<RowProbe<R>>();
}

// The journal and the record of messages already logged once outlive a single test, so the
// constructor clears both. Without that, a test would see the calls of the one before it, or would
// wait for a message that had already been used up.
struct HubFixture : ::testing::Test {
    World world;
    Object& object = world.createObject("Box");
    RefreshScript* hub = nullptr;
    HubFixture() {
        joinRowProbes();
        joinResetProbes();
        resetJournal().clear();
        Log::resetOnce();
    }
    // Adds the hub to the fixture's one object, so components put on that object earlier are
    // already there when it is switched on. Call it once per test, since a second call would add a
    // second hub to the same object. Pass pose as true only after the object stands at its start
    // position.
    RefreshScript& makeHub(bool access, int level = 0, bool pose = false) {
        object.setActive(false); // the fields are in place before the first enable, as when loaded
        hub = &object.addComponent<RefreshScript>();
        hub->Access = access;
        hub->thisLevel = level;
        hub->PositionForThisPosition = pose;
        object.setActive(true);
        return *hub;
    }
};

} // namespace

// The fixed reset order, written out independently of the code's own table. The links are set in
// their declaration order, which differs from the call order.
TEST_F(HubFixture, LinkedMechanismsAreResetInTheFixedOrder) {
    // Declaration order and call order differ from the first link on: gear_And_Switch_ is set
    // first here but is expected seventh, after SwiftPlatformWithGearSwitch. A hub that walked its
    // fields as declared would fail.
    RefreshScript& h = makeHub(true);
    h.gear_And_Switch_ = probe<ResetRow::Gear_And_Switch>(world);
    h.asxePlatform_ = probe<ResetRow::AsxePlatform>(world);
    h.slidePlatform_ = probe<ResetRow::SlidePlatform>(world);
    h.climbWallSwitch_ = probe<ResetRow::ClimbWallSwitch>(world);
    h.singleMove_ = probe<ResetRow::SingleMove>(world);
    h.dubbleAsxePlatform_ = probe<ResetRow::DubbleAsxePlatform>(world);
    h.SwiftPlatformWithGearSwitch_ = probe<ResetRow::SwiftPlatformWithGearSwitch>(world);
    h.gearRotat_ = probe<ResetRow::GearRotat>(world);
    h.dropWoodToKill_ = probe<ResetRow::DropWoodToKill>(world);
    h.swingKiller_ = probe<ResetRow::SwingKiller>(world);
    h.bridgBarule_ = probe<ResetRow::BridgBarule>(world);
    h.switchBridge_ = probe<ResetRow::SwitchBridge>(world);
    h.flyAndSlidePlatform_ = probe<ResetRow::FlyAndSlidePlatform>(world);
    h.arrowsContoler_ = probe<ResetRow::ArrowsContoler>(world);
    h.grundTriggerSwitch_ = probe<ResetRow::GrundTriggerSwitch>(world);
    h.movingClimbBox_ = probe<ResetRow::MovingClimbBox>(world);
    h.triggerForScopions_ = probe<ResetRow::TriggerForScopions>(world);
    h.scorpionShaduls_ = probe<ResetRow::ScorpionShaduls>(world);
    h.wightDoor_ = probe<ResetRow::WightDoor>(world);
    h.dropDoor_ = probe<ResetRow::DropDoor>(world);
    h.rotatByTrigger_ = probe<ResetRow::RotatByTrigger>(world);
    h.triggerForLordDoor_ = probe<ResetRow::TriggerForLordDoor>(world);
    h.kickPlatform_ = probe<ResetRow::KickPlatform>(world);
    h.ResetAndSetPosition_ = probe<ResetRow::ResetAndSetPosition>(world);
    h.StickOnHand_ = probe<ResetRow::StickOnHand>(world);
    h.queen_ = probe<ResetRow::Queen>(world);
    h.roolerEngin_ = probe<ResetRow::RoolerEngin>(world);
    h.ReCreateAndDestroyPrefab_ = probe<ResetRow::ReCreateAndDestroyPrefab>(world);
    h.slidDoor_ = probe<ResetRow::SlidDoor>(world);

    h.ResetGetValue();
    // The names hold the method as well as the class because three rows are not reset through
    // ResetValue: GrundTriggerSwitch gets RestartValue, RoolerEngin gets Restart and
    // ReCreateAndDestroyPrefab gets DestroyPrefab. A new row needs its entry here at the right
    // place.
    const std::vector<std::string> expected = {
        "AsxePlatform.ResetValue",
        "SlidePlatform.ResetValue",
        "ClimbWallSwitch.ResetValue",
        "SingleMove.ResetValue",
        "DubbleAsxePlatform.ResetValue",
        "SwiftPlatformWithGearSwitch.ResetValue",
        "Gear_And_Switch.ResetValue",
        "GearRotat.ResetValue",
        "DropWoodToKill.ResetValue",
        "SwingKiller.ResetValue",
        "BridgBarule.ResetValue",
        "SwitchBridge.ResetValue",
        "FlyAndSlidePlatform.ResetValue",
        "ArrowsContoler.ResetValue",
        "GrundTriggerSwitch.RestartValue",
        "MovingClimbBox.ResetValue",
        "TriggerForScopions.ResetValue",
        "ScorpionShaduls.ResetValue",
        "WightDoor.ResetValue",
        "DropDoor.ResetValue",
        "RotatByTrigger.ResetValue",
        "TriggerForLordDoor.ResetValue",
        "KickPlatform.ResetValue",
        "ResetAndSetPosition.ResetValue",
        "StickOnHand.ResetValue",
        "Queen.ResetValue",
        "RoolerEngin.Restart",
        "ReCreateAndDestroyPrefab.DestroyPrefab",
        "SlidDoor.ResetValue",
    };
    // Comparing the whole list also catches a missing, doubled or additional call, not just a
    // wrong order.
    EXPECT_EQ(resetJournal(), expected);
    EXPECT_FALSE(h.ResetScript) << "with Access on the flag is lowered within the call";
}

TEST_F(HubFixture, UnsetGoneAndMismatchedLinksAreSkipped) {
    RefreshScript& h = makeHub(true);
    // The queen is the one good link among the bad ones. It shows that a skipped link does not end
    // the pass over the others.
    h.queen_ = probe<ResetRow::Queen>(world);
    auto* gone = probe<ResetRow::KickPlatform>(world);
    h.kickPlatform_ = gone;
    world.destroy(&gone->gameObject());
    // A frame runs after destroy so that the removal is complete and the link really points to
    // something gone when the reset comes.
    world.runFrame(0.02f);
    // The field accepts this assignment although the probe is of another row, so the kind has to
    // be checked during the reset itself. The StickOnHand probe must not be called through the
    // WightDoor row, hence its absence from the journal below.
    h.wightDoor_ = probe<ResetRow::StickOnHand>(world); // a link of the wrong kind, set by code

    LogCapture log;
    h.ResetGetValue();
    // The second reset separates the two rules: the good link is called again each time, so Queen
    // appears twice, while the complaint about the bad link stays at one.
    h.ResetGetValue();
    EXPECT_EQ(resetJournal(), (std::vector<std::string>{"Queen.ResetValue", "Queen.ResetValue"}));
    EXPECT_EQ(log.count("wightDoor_ links a component that is not a WightDoor"), 1) << "logged once, not per reset";
}

// The one-shot flag: with Access off the hub leaves it raised and exactly one poller sees it;
// with Access on no poller ever sees it.
TEST_F(HubFixture, TheOneShotFlagIsSeenByExactlyOnePoll) {
    struct Case {
        bool access;
        int resets; // consecutive frames with a reset, as a respawn does
        int seen;   // what the pollers saw in all
    };
    // A reset raises the flag once and the next frame's poll consumes it, so three resets in three
    // frames give three sightings and not one or six. With Access on the flag is already down when
    // the frame runs, which gives zero.
    for (const Case c : {Case{false, 1, 1}, Case{false, 3, 3}, Case{true, 1, 0}, Case{true, 3, 0}}) {
        World w;
        Object& o = w.createObject("Switch");
        auto& h = o.addComponent<RefreshScript>();
        h.Access = c.access;
        auto& first = o.addComponent<FlagPoller>();
        auto& second = w.createObject("Other").addComponent<FlagPoller>();
        // Both pollers watch the same hub. The first sits on the hub's own object, created before
        // the other, so it polls first and lowers the flag before the second looks.
        first.hub = &h;
        second.hub = &h;
        // This frame runs with no reset yet, so a flag that was raised from the start would add to
        // the count.
        w.runFrame(0.02f);
        for (int i = 0; i < c.resets; ++i) {
            h.ResetGetValue();
            EXPECT_EQ(h.ResetScript, !c.access);
            w.runFrame(0.02f);
        }
        // One more frame without a reset shows that the flag does not linger: anything seen here
        // would push the total over the expected number.
        w.runFrame(0.02f);
        EXPECT_EQ(first.seen + second.seen, c.seen) << "Access " << c.access << ", " << c.resets << " resets";
        EXPECT_EQ(second.seen, 0) << "the first poller in scene order lowers the flag";
        EXPECT_FALSE(h.ResetScript);
    }
}

TEST_F(HubFixture, ResetsFromItsOwnCheckPointOn) {
    struct Case {
        int thisLevel;
        int checkPoint;
        bool reset;
    };
    // The piece is reset while the check point is not beyond its own level. For level 5 that means
    // 4 and 5 reset it and 6 does not; for level 0 only check point 0 does. The equal case is the
    // edge to keep when changing the comparison.
    for (const Case c : {Case{5, 4, true}, Case{5, 5, true}, Case{5, 6, false}, Case{0, 0, true}, Case{0, 1, false}}) {
        World w;
        auto& h = w.createObject("Door").addComponent<RefreshScript>();
        h.thisLevel = c.thisLevel;
        h.ResetPrefab(c.checkPoint);
        EXPECT_EQ(h.ResetScript, c.reset) << "thisLevel " << c.thisLevel << ", check point " << c.checkPoint;
        // Lowered by hand because an earlier successful ResetPrefab leaves it raised, and the next
        // expectation would then pass without ResetPrefabAllScript doing anything.
        h.ResetScript = false;
        h.ResetPrefabAllScript();
        EXPECT_TRUE(h.ResetScript) << "a reset of the whole piece ignores the level";
    }
}

TEST_F(HubFixture, PutsThePoseBackWithZZeroAndHonoursTheAlternativePosition) {
    // The two angles are far apart, so the z angle read at the end tells which rotation the object
    // kept: 10 for the start, 70 for the one it was moved to.
    const Quaternion start = Quaternion::Euler(0, 0, 10);
    const Quaternion moved = Quaternion::Euler(0, 0, 70);
    struct Case {
        bool pose;
        bool setPosition;
        Vector2 alternative;
        Vector3 position;
        bool startRotation; // else the moved rotation stays
    };
    const Case cases[] = {
        {true, false, {}, {2, 3, 0}, true},
        {true, true, {0, 0}, {2, 3, 0}, true},            // no alternative set: back to the start with its rotation
        {true, true, {1e-6f, 0}, {2, 3, 0}, true},        // still counts as none
        {true, true, {-7, 1}, {-7, 1, 0}, false},         // the alternative keeps the rotation
        {false, false, {}, {9, 9, 4}, false},             // nothing recorded, nothing moved
    };
    for (const Case& c : cases) {
        World w;
        Object& o = w.createObject("Box");
        // The start has z 1.5 but the restored positions expect z 0, so the depth is flattened and
        // not put back. Only the case without a recorded pose keeps the z of 4 it was moved to.
        o.transform().setPositionAndRotation({2, 3, 1.5f}, start);
        o.setActive(false);
        auto& h = o.addComponent<RefreshScript>();
        h.PositionForThisPosition = c.pose;
        h.ObjectSetPosition = c.alternative;
        o.setActive(true);
        // Raised after the object is enabled, since it is read at the reset and not when the pose
        // is recorded. With an alternative of (-7, 1) the object goes there; with it off, or with
        // an alternative of about zero, it goes to (2, 3).
        h.setPosition = c.setPosition;
        o.transform().setPositionAndRotation({9, 9, 4}, moved);

        h.ResetGetValue();
        const Vector3 p = o.transform().position();
        EXPECT_NEAR(p.x, c.position.x, 1e-5) << "pose " << c.pose << " set " << c.setPosition;
        EXPECT_NEAR(p.y, c.position.y, 1e-5);
        EXPECT_NEAR(p.z, c.position.z, 1e-5);
        EXPECT_NEAR(o.transform().eulerAngles().z, c.startRotation ? 10 : 70, 1e-3);
        EXPECT_EQ(h.setPosition, c.setPosition) << "the hub never lowers setPosition";
    }
}

TEST_F(HubFixture, RestoresThePushRecordAndThePlatformComponentsOfItsObject) {
    // The probes go on before the hub is enabled because the hub looks for its neighbours itself:
    // the test sets neither pushunObject nor _objectWightSpeed, yet both are expected to be filled
    // below.
    auto& push = object.addComponent<PushRecordProbe>();
    auto& hit = object.addComponent<HitDoProbe>();
    object.transform().setPosition({1, 1, 0});
    auto& keeper = object.addComponent<ObjectReset>();
    RefreshScript& h = makeHub(false, 0, true);
    // This may be set after the enable because it is consulted at each reset, as the second reset
    // with it lowered shows.
    h.thisForPlatformObject = true;
    EXPECT_TRUE(h.pushunObject);
    EXPECT_EQ(h._objectWightSpeed.get(), &push);
    EXPECT_EQ(keeper.thisPosition, Vector3(1, 1, 0));

    object.transform().setPosition({4, 0, 0});
    push.thisIsNotPushingObject = true;
    h.ResetGetValue();
    EXPECT_FALSE(push.thisIsNotPushingObject) << "the object can be pushed again";
    EXPECT_EQ(hit.restores, 1);
    EXPECT_EQ(object.transform().position(), Vector3(1, 1, 0));

    // With the flag down the count must stay at 1. A second restore would mean the platform
    // components are restored regardless of it.
    h.thisForPlatformObject = false;
    h.ResetGetValue();
    EXPECT_EQ(hit.restores, 1);
}

// A box moving when the boy died must not slide off the spot it is put back on.
TEST_F(HubFixture, APoseWrittenBackToADynamicBodyBringsItToRest) {
    for (RigidbodyType2D type : {RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic}) {
        World w;
        Object& o = w.createObject("Crate");
        o.transform().setPosition({1, 2, 0});
        auto& body = o.addComponent<Rigidbody2D>();
        body.setBodyType(type);
        // Without gravity the body moves by its set velocity alone, so y has to stay at 2 and a
        // change in x comes from that velocity.
        body.setGravityScale(0);
        o.addComponent<BoxCollider2D>();
        o.setActive(false);
        auto& h = o.addComponent<RefreshScript>();
        h.PositionForThisPosition = true;
        o.setActive(true);
        body.setVelocity({5, 0});
        body.setAngularVelocity(90);
        for (int i = 0; i < 10; ++i) w.runFrame(0.02f);
        // Ten frames of 0.02 at speed 5 cover about 1 unit, from x 1 to about 2. The check makes
        // sure the body really moved, or the return to 1 would prove nothing.
        ASSERT_GT(o.transform().position().x, 1.5f);

        h.ResetGetValue();
        // The frames after the reset are the real test: a dynamic body that kept its velocity
        // would be at about x 2 again, although it stood at 1 right after the call.
        for (int i = 0; i < 10; ++i) w.runFrame(0.02f);
        if (type == RigidbodyType2D::Dynamic) {
            EXPECT_NEAR(o.transform().position().x, 1, 1e-4);
            EXPECT_NEAR(o.transform().position().y, 2, 1e-4);
            EXPECT_EQ(body.velocity(), Vector2(0, 0));
            EXPECT_EQ(body.angularVelocity(), 0);
        } else {
            EXPECT_EQ(body.velocity(), Vector2(5, 0)) << "a kinematic body's motion belongs to its mechanism";
        }
    }
}

// The mechanisms that exist take part in the order through a scene's links like any other.
TEST(RefreshScript, TheLeversBuiltSoFarAreResetThroughTheirLinks) {
    World w;
    LogCapture log; // the levers complain about what this bare scene lacks
    SceneLoadResult r = SceneLoader::loadText(w, R"({"objects":[
      {"id":1,"name":"Lever","components":[{"type":"Gear_And_Switch"}]},
      {"id":2,"name":"Crank","components":[{"type":"GearRotat"}]},
      {"id":3,"name":"Door","components":[{"type":"RefreshScript","fields":{
        "Access":true,"gear_And_Switch_":{"ref":1},"gearRotat_":{"ref":2}}}]},
      {"id":4,"name":"Plain"}]})",
                                              "levers.json");
    // Stops the test on a failed load, because the lookups below dereference what find returns.
    ASSERT_TRUE(r.ok) << r.error;
    auto* lever = w.find("Lever")->getComponent<Kestrune_456::Gear_And_Switch>();
    auto* crank = w.find("Crank")->getComponent<Kestrune_456::GearRotat>();
    auto* hub = w.find("Door")->getComponent<RefreshScript>();
    EXPECT_EQ(hub->gear_And_Switch_.get(), lever);
    EXPECT_EQ(hub->gearRotat_.get(), crank);
    // Both mechanisms get values that differ from their reset state, so the reset has something
    // visible to undo.
    lever->MoveUp = lever->ON_OFF = true;
    crank->dropSpeed = 3;
    hub->ResetGetValue();
    EXPECT_FALSE(lever->MoveUp);
    EXPECT_FALSE(lever->ON_OFF);
    EXPECT_EQ(crank->dropSpeed, 0);

    // A link to an object without a mechanism of the row's kind is a load error naming the field.
    World w2;
    SceneLoadResult bad = SceneLoader::loadText(w2, R"({"objects":[{"id":4,"name":"Plain"},
      {"id":3,"name":"Door","components":[{"type":"RefreshScript","fields":{"gear_And_Switch_":{"ref":4}}}]}]})",
                                                "levers.json");
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.error, "levers.json: object 3 'Door': component RefreshScript: field 'gear_And_Switch_': "
                         "object id 4 has no Gear_And_Switch");
}
