/*
 * Drives a Scorpian, its claws and its sting by hand, tick by tick, and judges them by the sounds
 * recorded, the positions of the feet and the flags left behind. ScorpionRig builds the creature
 * complete before switching it on, because it checks its legs and sound sources and stays still if
 * some are missing. Triggers are entered by calling the handlers directly with a collider. In the
 * walker test the FollowPaths component is ticked in place of the scorpion, with the two linked to
 * each other. The last test covers the separate ScorpianHand, which drops a claw and hangs it
 * back.
 */
#include "hazards/Scorpian.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/EdgeCollider2D.h"
#include "hazards/ScorpianHand.h"
#include "hazards/ScopionArmeAttack.h"
#include "hazards/triggeringForScorpian.h"
#include "mechanisms/FollowPaths.h"
#include "mechanisms/ScopionHand.h"
#include "tests/hazards/HazardRig.h"

namespace {

using namespace kestrune;
using Kestrune_456::FollowPaths;
using Kestrune_456::Scorpian;

// A scorpion on a walker over a floor on the strike layer: eight legs whose rays reach down through
// the floor, their feet (IK targets) free in the level, and eight sound sources of its own.
struct ScorpionRig : test::HazardRig {
    engine::Object* walkerParent = nullptr;
    engine::Object* body = nullptr;
    Scorpian* scorpion = nullptr;
    std::vector<engine::Object*> feet;

    static std::string hiss(int i) { return "hiss-" + std::to_string(i); }

    // Leg 3 is the lead leg and takes its x from leadLegX, while the others stand 0.4 apart from
    // -1.5, so leg 7 is at 1.3. Fewer legs or sources than eight can be asked for to build an
    // unusable scorpion. The object stays inactive until both lists are full, so it never starts
    // with half of them.
    Scorpian& make(int legs = 8, int sourceCount = 8, float leadLegX = -1.0f) {
        wall("Floor", {0, -1, 0}, {60, 1});
        walkerParent = &at("Walker Parent", {0, 0, 0});
        auto& walker = at("Walker", {0, 0, 0}, walkerParent);
        body = &at("Scorpion", {0, 0, 0}, &walker);
        body->setActive(false);
        scorpion = &body->addComponent<Scorpian>();
        scorpion->Mask = 1 << 23;
        for (int i = 0; i < legs; ++i) {
            const float x = i == 3 ? leadLegX : -1.5f + 0.4f * static_cast<float>(i);
            auto& from = at("Leg Ray " + std::to_string(i), {x, 1, 0}, body);
            auto& to = at("Leg Ray End " + std::to_string(i), {x, -3, 0}, body);
            // The foot gets no parent, unlike the two ray ends. It therefore stays where it is
            // when the body moves, and only a step of the leg can bring it along.
            auto& foot = at("Foot " + std::to_string(i), {x, -0.5f, 0});
            feet.push_back(&foot);
            Scorpian::Legs l;
            l.Ik = &foot.transform();
            l.StartLegRay = &from.transform();
            l.EndRay = &to.transform();
            scorpion->ScorpianLegs.push_back(l);
        }
        for (int i = 0; i < sourceCount; ++i) {
            auto& s = at(hiss(i), {0, 0, 0}, body).addComponent<engine::AudioSource>();
            s.setClip(hiss(i));
            scorpion->ScorpionSoundSource.emplace_back(&s);
        }
        body->setActive(true);
        // One step lets the new objects start up, then the record is cleared so that sounds from
        // the setup do not count in a test.
        steps(1);
        record->clear();
        return *scorpion;
    }
    // The order within a tick matters: the walker's parent moves first, so the leg rays are
    // already at their new place when the scorpion updates, and the physics step follows.
    void step(int n, float walkSpeed = 0.0f) {
        for (int i = 0; i < n; ++i) {
            if (walkSpeed != 0.0f) walkerParent->transform().translate({walkSpeed * kDt, 0, 0});
            scorpion->FixedUpdateMe();
            steps(1);
        }
    }
    int hisses(int i) const { return record->count(Kind::Play, hiss(i)); }
};

TEST(Scorpian, LegsStepInTheirChainAndStandStillWithoutGroundUnderTheLeadLeg) {
    {
        ScorpionRig rig;
        // The floor is 60 wide around x 0 and ends at 30, so a ray at 100 finds no ground even
        // after the walk. The other seven legs do have ground, but they wait for the lead leg.
        rig.make(8, 8, 100.0f); // the lead leg's ray misses the floor
        std::vector<engine::Vector3> before;
        for (auto* f : rig.feet) before.push_back(f->transform().position());
        rig.step(120, 3.0f);
        for (size_t i = 0; i < rig.feet.size(); ++i)
            EXPECT_EQ(rig.feet[i]->transform().position(), before[i]) << "leg " << i;
        EXPECT_EQ(rig.record->calls().size(), 0u);
    }
    ScorpionRig rig;
    rig.make();
    rig.step(400, 3.0f);
    // Each leg's step sound; the lead leg's step raises leg 1's latch, which raises those of legs 4 and 6.
    for (int n : {223, 224, 225, 226, 227, 228, 1}) EXPECT_GT(rig.plays(n), 0) << "sound " << n;
    // Gives the time a sound was first played. Only first plays are compared, since later steps of
    // different legs overlap, and equal times are allowed because one tick may set off several
    // legs.
    const auto first = [&](int n) { return rig.times(test::HubRig::Kind::Play, n).front(); };
    EXPECT_LE(first(223), first(226));
    EXPECT_LE(first(223), first(228));
    EXPECT_LE(first(224), first(227));
    EXPECT_LE(first(224), first(1));
    // The feet follow the body along the floor.
    for (auto* f : rig.feet) EXPECT_GT(f->transform().position().x, 10.0f);
}

TEST(Scorpian, HissesInTurnOnSixSourcesAtAVolumeThatGrowsInside13) {
    struct Case {
        float distance;
        float volume;
    };
    // Inside 13 the volume is 0.6 divided by the distance: 10 gives 0.06 and 3 gives 0.2. At
    // exactly 13 and beyond it is left alone, so the 0.77 set below survives.
    for (const Case c : {Case{10.0f, 0.06f}, Case{3.0f, 0.2f}, Case{13.0f, 0.77f}, Case{20.0f, 0.77f}}) {
        SCOPED_TRACE(c.distance);
        ScorpionRig rig;
        Scorpian& s = rig.make();
        for (auto& src : s.ScorpionSoundSource) src->setVolume(0.77f);
        auto& boy = rig.sensor("Boy", {c.distance, 0, 0}, {0.3f, 0.3f});
        // The boy has to enter first, as the scorpion hisses only while it knows of him.
        s.onTriggerEnter(*boy.getComponent<engine::BoxCollider2D>());
        rig.step(64 * 60);
        std::vector<int> order;
        // The clip names are "hiss-" and one digit, so the character at index 5 is the number of
        // the source. Reading it from the recorded calls gives the order of play, which plain
        // counts would lose.
        for (const auto& e : rig.record->calls())
            if (e.kind == test::HubRig::Kind::Play && e.clip.rfind("hiss-", 0) == 0) order.push_back(e.clip[5] - '0');
        // Eight hisses are the least that show the turn going round: 0 to 5, then 0 and 1 again.
        ASSERT_GE(order.size(), 8u);
        for (size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i], static_cast<int>(i % 6)) << "hiss " << i;
        EXPECT_EQ(rig.hisses(6), 0);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(s.ScorpionSoundSource[static_cast<size_t>(i)]->volume(), c.volume, 1e-5f);
        EXPECT_NEAR(s.ScorpionSoundSource[6]->volume(), 0.77f, 1e-6f) << "only the six hisses follow the distance";
        s.onTriggerExit(*boy.getComponent<engine::BoxCollider2D>());
        const auto hissed = [&] {
            int n = 0;
            for (int i = 0; i < 8; ++i) n += rig.hisses(i);
            return n;
        };
        const int heard = hissed();
        rig.step(64 * 20);
        EXPECT_EQ(hissed(), heard) << "the boy gone, it is silent";
    }
}

TEST(Scorpian, TheStingHuntsAfterAKillAndTheWalkerSlowsToAStop) {
    ScorpionRig rig;
    Scorpian& s = rig.make();
    auto& walker = rig.body->transform().parent()->gameObject();
    // Switched off while the path and links are filled in, so that FollowPaths finds them complete
    // when it is enabled.
    walker.setActive(false);
    auto& w = walker.addComponent<FollowPaths>();
    auto& p0 = rig.at("P0", {0, 0, 0});
    auto& p1 = rig.at("P1", {30, 0, 0});
    w._pathFollow = {{&p0.transform(), 1.0f}, {&p1.transform(), 1.0f}};
    w.defaltSpeed = 3;
    w.StartMove = true;
    w.Scorpian_Update_Frames = true;
    w.Scorpian_Update = &s;
    walker.setActive(true);
    s.followPaths_ = &w;
    // The tip lies two levels below the scorpion and is given no link to it, yet its kill has to
    // raise Hunt there.
    auto& stingArm = rig.at("Sting", {0, 1, 0}, rig.body);
    auto& sting = rig.at("Sting Tip", {0, 1.2f, 0}, &stingArm);
    auto& tip = sting.addComponent<Kestrune_456::triggeringForScorpian>();
    rig.steps(1);
    for (int i = 0; i < 60; ++i) {
        w.FixedUpdateMe();
        rig.steps(1);
    }
    // The walker must be moving before the kill, or the speed of 0 afterwards would show no
    // slowing down.
    EXPECT_GT(w.getSpeed, 0.0f);
    tip.AccsessKillInfo();
    EXPECT_TRUE(s.Hunt);
    for (int i = 0; i < 120; ++i) {
        w.FixedUpdateMe();
        rig.steps(1);
    }
    EXPECT_TRUE(w.SlowDown);
    EXPECT_EQ(w.getSpeed, 0.0f);
    // Its reset takes the hunt back.
    w.reset = true;
    // Both resets are requested before a single tick of the walker, and that one tick has to clear
    // Hunt as well as SlowDown.
    s.Reset = true;
    w.FixedUpdateMe();
    EXPECT_FALSE(s.Hunt);
    EXPECT_FALSE(w.SlowDown);
}

TEST(Scorpian, ClawZoneSnapsTheClawsAndTheSnapSoundsOnItsSource7) {
    ScorpionRig rig;
    Scorpian& s = rig.make();
    auto& front = rig.at("Front Claw", {1, 0.5f, 0}, rig.body);
    s.FrontArmeNail_1 = &front.transform();
    // The claw zone sits five levels inside the rig.
    engine::Object* parent = rig.body;
    // Four nested objects under the body make the zone the fifth level down. The zone is given no
    // link, so this depth tests that it still reaches the scorpion.
    for (int i = 0; i < 4; ++i) parent = &rig.at("Rig " + std::to_string(i), {0, 0, 0}, parent);
    auto& zone = rig.sensor("Claw Zone", {1, 0, 0}, {1, 1}, "Untagged");
    zone.transform().setParent(&parent->transform());
    auto& hand = zone.addComponent<Kestrune_456::ScopionHand>();
    rig.steps(1);
    auto& boy = rig.sensor("Boy", {1, 0, 0}, {0.3f, 0.3f});
    hand.onTriggerEnter(*boy.getComponent<engine::BoxCollider2D>());
    EXPECT_TRUE(s.nailMovementAnimation);
    float widest = 0;
    for (int i = 0; i < 64 * 3; ++i) {
        rig.step(1);
        // The claw swings, so its angle at the end could be anything. The widest angle over the
        // whole run shows that it moved.
        widest = std::max(widest, std::fabs(s.frontNailRotation_1));
    }
    EXPECT_GT(widest, 5.0f);
    EXPECT_GT(rig.hisses(7), 0);
    hand.onTriggerExit(*boy.getComponent<engine::BoxCollider2D>());
    EXPECT_FALSE(s.nailMovementAnimation);
}

TEST(Scorpian, AScorpionWithoutItsEightLegsOrSourcesIsLoggedOnceAndStandsStill) {
    struct Case {
        int legs, sources;
        const char* said;
    };
    for (const Case& c : {Case{7, 8, "holds 7 legs, 8 are needed"}, Case{8, 7, "holds 7 sources, 8 are needed"},
                          Case{0, 0, "holds 0 legs"}}) {
        SCOPED_TRACE(c.said);
        engine::LogCapture log;
        // The message is logged once until this is called, so without it a later case could find
        // its complaint already used up. The capture is opened before the rig is built, so a
        // message from the setup is counted too.
        engine::Log::resetOnce();
        ScorpionRig rig;
        Scorpian& s = rig.make(c.legs, c.sources);
        auto& boy = rig.sensor("Boy", {2, 0, 0}, {0.3f, 0.3f});
        s.onTriggerEnter(*boy.getComponent<engine::BoxCollider2D>());
        rig.step(200, 3.0f);
        EXPECT_FALSE(s.usable());
        EXPECT_EQ(log.count(c.said), 1);
        EXPECT_EQ(rig.record->count(test::HubRig::Kind::Play), 0);
    }
}

TEST(ScorpianHand, ADroppedClawFallsAndAResetHangsItBack) {
    test::HazardRig rig;
    auto& claw = rig.at("Claw", {3, 2, 0});
    auto& up = rig.at("Up", {3, 2.3f, 0}, &claw);
    auto& down = rig.at("Down", {3, 1.7f, 0}, &claw);
    // All three bodies start kinematic, so the claw hangs still until the drop and the fall can
    // only come from ScorpianHand.
    for (auto* o : {&claw, &up, &down}) o->addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
    for (auto* o : {&up, &down}) o->addComponent<engine::EdgeCollider2D>().setPoints({{-0.2f, 0}, {0.2f, 0}});
    auto& holder = rig.at("Hand", {0, 0, 0});
    auto& hand = holder.addComponent<Kestrune_456::ScorpianHand>();
    hand.scorpianHand = &claw.transform();
    hand.UpHand = &up.transform();
    hand.DownHand = &down.transform();
    rig.steps(1);
    // The edges are off while the claw hangs, on after the drop and off again after the reset.
    EXPECT_FALSE(up.getComponent<engine::EdgeCollider2D>()->enabled());
    hand.Drop = true;
    for (int i = 0; i < 64; ++i) {
        hand.FixedUpdateMe();
        rig.steps(1);
    }
    EXPECT_TRUE(hand.setDrop);
    EXPECT_TRUE(up.getComponent<engine::EdgeCollider2D>()->enabled());
    EXPECT_LT(claw.transform().position().y, 1.5f);
    hand.Reset = true;
    hand.FixedUpdateMe();
    EXPECT_EQ(claw.transform().position(), engine::Vector3(3, 2, 0));
    // The test never sets this angle; it is the one the hand gives the claw on a reset.
    EXPECT_NEAR(claw.transform().eulerAngles().z, 5.91f, 1e-3f);
    EXPECT_FALSE(hand.Drop);
    EXPECT_EQ(claw.getComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_FALSE(down.getComponent<engine::EdgeCollider2D>()->enabled());
}

} // namespace
