// Dust and particle zones entered by real trigger contacts: only the right tag counts.
#include "frame/DustTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneRunner.h"
#include "frame/DropDust.h"
#include "frame/DustEffect.h"
#include "frame/DustTriggerPlayerTrigger.h"
#include "frame/ParticalsTrigger.h"
#include "frame/ParticalsTriggerArray.h"
#include "frame/SingalDustDrop.h"

namespace {

using namespace kestrune::engine;
using namespace Kestrune_456;

// A power of two, so frame times add up without rounding: 64 frames are exactly one second.
constexpr float kDt = 1.0f / 64;

// The zone sits at the origin and visitors wait at x = -20. A visit moves one in, runs three
// frames, moves it out and runs three more, so contacts come from the physics step and a whole
// visit lasts 6/64 s, about 0.09 s.
struct ZoneFixture : ::testing::Test {
    // Must stay declared before w, which is bound to this runner's world when the fixture is
    // constructed.
    SceneRunner runner;
    World& w = runner.world();
    Object* zone = nullptr;

    void SetUp() override {
        Log::resetOnce();
        zone = &w.createObject("Zone");
        zone->addComponent<BoxCollider2D>().setTrigger(true);
    }
    // A kinematic visitor with its own tag, parked far from the zone.
    Object& visitor(const std::string& tag) {
        Object& o = w.createObject("Visitor " + tag);
        o.setTag(tag);
        o.transform().setPosition({-20, 0, 0});
        // A kinematic body is not pulled by gravity, so it stays parked until the test moves it.
        o.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
        o.addComponent<BoxCollider2D>();
        return o;
    }
    void frames(int n) { runner.runFrames(n, kDt); }
    void enter(Object& o) {
        o.transform().setPosition({0, 0, 0});
        frames(3);
    }
    void leave(Object& o) {
        o.transform().setPosition({-20, 0, 0});
        frames(3);
    }
    void visit(Object& o) {
        enter(o);
        leave(o);
    }
    ParticleSystem& particles(const char* name) {
        auto& p = w.createObject(name).addComponent<ParticleSystem>();
        // Starts each system stopped and empty, so that a later isPlaying() can only come from the
        // zone.
        p.stop(true, ParticleStopBehavior::StopEmittingAndClear);
        return p;
    }
};

TEST_F(ZoneFixture, DustZoneBurstsForItsTagAtMostOnceEveryFourSecondsOrOnceForGood) {
    for (const bool oneTime : {false, true}) {
        SCOPED_TRACE(oneTime);
        // Both passes share the fixture's zone, so the second reuses the components of the first
        // instead of adding another pair.
        auto& dust = zone->getComponent<DropDust>() ? *zone->getComponent<DropDust>() : zone->addComponent<DropDust>();
        dust.PrefabObject.name = "dust-puff";
        dust.Count = 1;
        auto& t = zone->getComponent<DustTrigger>() ? *zone->getComponent<DustTrigger>()
                                                     : zone->addComponent<DustTrigger>();
        t.oneTime = oneTime;
        // Clears the state left by the first pass, so the second begins ready to fire.
        t.oneFrame = false;
        Object& body = visitor("Body Trigger");
        Object& other = visitor("Player");
        frames(1);
        std::vector<double> bursts;
        Object* last = nullptr;
        // A burst is recognised by a new latest puff, and Count = 1 makes that one puff per burst.
        // A puff that has gone reads as null, which updates last but is not counted. The stored
        // time is that of the check, after the visit has ended.
        auto seen = [&] {
            if (dust.creatObject.get() != last && dust.creatObject.get()) bursts.push_back(w.time().time());
            last = dust.creatObject.get();
        };
        visit(other);
        seen();
        EXPECT_TRUE(bursts.empty()) << "other tags are ignored";
        const double t0 = w.time().time();
        visit(body);
        seen();
        ASSERT_EQ(bursts.size(), 1u);
        // Again 2 s later: locked. Again after 4 s: a second burst unless it fires once only.
        while (w.time().time() < t0 + 2) frames(1);
        visit(body);
        seen();
        EXPECT_EQ(bursts.size(), 1u);
        while (w.time().time() < t0 + 4.2) frames(1);
        // The first burst comes within three frames of t0, about 0.05 s, so a four-second lock is
        // over by t0 + 4.05 and 4.2 leaves some room. The refused visit at 2 s must not restart
        // the lock, or it would last until about 6 s and this entry would fail as well.
        visit(body);
        seen();
        EXPECT_EQ(bursts.size(), oneTime ? 1u : 2u);
        w.destroy(&body);
        w.destroy(&other);
        // Gives the last puff time to fade and the lock time to run out. The next pass starts with
        // last at null and would count a leftover puff as a burst.
        frames(64 * 5);
    }
}

// Only the trigger component is added, so an entry with the right tag finds no emitter beside it.
// Two entries must leave a single warning.
TEST_F(ZoneFixture, DustZoneWithoutAnEmitterWarnsAndDoesNothingElse) {
    LogCapture log;
    zone->addComponent<DustTrigger>();
    Object& body = visitor("Body Trigger");
    frames(1);
    visit(body);
    visit(body);
    EXPECT_EQ(log.count("no DropDust on its object"), 1);
}

TEST_F(ZoneFixture, ParticleZonePlaysItsSystemOnEveryEntryOfItsTagAndWarnsWithoutOne) {
    ParticleSystem& p = particles("Sparks");
    auto& t = zone->addComponent<ParticalsTrigger>();
    t.tagName = "PalyerTrigger";
    t.OneParticle = &p;
    Object& sensor = visitor("PalyerTrigger");
    Object& stranger = visitor("Untagged");
    frames(1);
    visit(stranger);
    EXPECT_TRUE(p.isStopped());
    visit(sensor);
    EXPECT_TRUE(p.isPlaying());
    // Leaving the zone does not stop the system: it was still playing after the whole visit above.
    // It is stopped by hand so that the next check proves a fresh start.
    p.stop(true, ParticleStopBehavior::StopEmittingAndClear);
    visit(sensor);
    EXPECT_TRUE(p.isPlaying()) << "every entry";

    LogCapture log;
    t.OneParticle = nullptr;
    visit(sensor);
    EXPECT_TRUE(log.contains("add particle for this object ('Zone')"));
}

TEST_F(ZoneFixture, ParticleArrayZoneRunsWhileTheSensorIsInsideAndFreezesWhenItLeaves) {
    ParticleSystem& a = particles("Motes A");
    ParticleSystem& b = particles("Motes B");
    Object& holder = w.createObject("Drift");
    auto& drift = holder.addComponent<DustEffect>();
    auto& t = zone->addComponent<ParticalsTriggerArray>();
    t.particles = {Ref<ParticleSystem>(&a), Ref<ParticleSystem>(&b)};
    t.dustEffect_1 = &drift;
    Object& sensor = visitor("PalyerTrigger");
    Object& boy = visitor("Player");
    frames(1);
    visit(boy);
    EXPECT_FALSE(t.ParticlePlay) << "only the boy's sensor tag";
    enter(sensor);
    EXPECT_TRUE(a.isPlaying() && b.isPlaying());
    EXPECT_TRUE(drift.Plays);
    frames(20);
    // Read before the sensor leaves, so the comparison below covers the exit as well as the 30
    // paused frames, during which a running system could emit or lose motes.
    const int count = a.particleCount();
    leave(sensor);
    EXPECT_TRUE(a.isPaused() && b.isPaused());
    EXPECT_FALSE(drift.Plays);
    frames(30);
    EXPECT_EQ(a.particleCount(), count) << "frozen where they are";
    // The systems are paused rather than stopped at this point, so this entry has to resume them.
    enter(sensor);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_TRUE(t.ParticlePlay);
}

TEST_F(ZoneFixture, PlayerZonePlaysEverySystemOnEachEntryOfTheBoy) {
    ParticleSystem& a = particles("Dust A");
    ParticleSystem& b = particles("Dust B");
    auto& t = zone->addComponent<DustTriggerPlayerTrigger>();
    // The empty third reference checks that the zone gets past an unset entry.
    t.Particls = {Ref<ParticleSystem>(&a), Ref<ParticleSystem>(&b), Ref<ParticleSystem>()};
    Object& sensor = visitor("PalyerTrigger");
    Object& boy = visitor("Player");
    frames(1);
    visit(sensor);
    EXPECT_TRUE(a.isStopped());
    visit(boy);
    EXPECT_TRUE(a.isPlaying() && b.isPlaying());
}

TEST(DustEffectTest, DriftingDustClosesOnItsTargetsAndPicksWholeNumberTargetsWithinRange) {
    SceneRunner runner;
    World& w = runner.world();
    Object& root = w.createObject("Drift");
    auto& d = root.addComponent<DustEffect>();
    std::vector<Transform*> motes;
    for (int i = 0; i < 4; ++i) {
        Transform& t = w.createObject("Mote " + std::to_string(i), &root.transform()).transform();
        // The z of 5 is there to be flattened: the first step after Plays is set must bring it to
        // 0.
        t.setLocalPosition({3.0f + i, -2, 5});
        motes.push_back(&t);
    }
    d.Dust1 = motes[0];
    d.Dust2 = motes[1];
    d.Dust3 = motes[2];
    d.Dust4 = motes[3];
    d.Range = 3;
    // Speed times the step gives the share of the remaining gap closed: 2 x 0.02 = 0.04. From 3
    // towards 0, x becomes 2.88, and y goes from -2 to -1.92.
    d.Speed = 2;
    runner.runFrames(5, 0.02f);
    EXPECT_EQ(motes[0]->localPosition().x, 3) << "still until it plays";

    d.Plays = true;
    runner.runFrames(1, 0.02f);
    // One fixed step: 4% of the way to (0, 0), z flattened.
    EXPECT_NEAR(motes[0]->localPosition().x, 3 * 0.96f, 1e-5);
    EXPECT_NEAR(motes[3]->localPosition().y, -2 * 0.96f, 1e-5);
    EXPECT_EQ(motes[0]->localPosition().z, 0);
    std::vector<Vector2> targets;
    // 3000 steps of 0.02 s make one minute of drifting, enough for many changes of target.
    for (int i = 0; i < 3000; ++i) {
        runner.runFrames(1, 0.02f);
        for (const Vector2& p : {d.dustposition1, d.dustposition2, d.dustposition3, d.dustposition4}) {
            ASSERT_EQ(p.x, std::round(p.x));
            ASSERT_GE(p.x, -3);
            ASSERT_LE(p.x, 2);
            ASSERT_GE(p.y, -3);
            ASSERT_LE(p.y, 2);
            if (targets.empty() || !(targets.back() == p)) targets.push_back(p);
        }
    }
    EXPECT_GT(targets.size(), 20u) << "targets are replaced as the motes arrive";
    // With Range 3 a coordinate can be -3, -2, -1, 0, 1 or 2: the lower bound is included and the
    // upper is not. Seeing both -3 and 2 in x shows that the picks reach each end, which the
    // bounds checks above cannot show.
    bool low = false, high = false;
    for (const Vector2& p : targets) low |= p.x == -3, high |= p.x == 2;
    EXPECT_TRUE(low && high);
}

} // namespace
