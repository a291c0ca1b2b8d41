#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneRunner.h"
#include "frame/LevelCreater.h"
#include "hazards/BlassBloods.h"
#include "hazards/RIP.h"
#include "player/BodyTuochRAYS.h"
#include "player/Play_Boy.h"
#include "support/SkipTitle.h"

using namespace kestrune::engine;
using Kestrune_456::BodyTuochRAYS;
using Kestrune_456::LevelCreater;
using Kestrune_456::Play_Boy;
using Kestrune_456::RIP;

namespace {

// The death course of the demo world (tools/worldgen/parts/40_death.py), in level section 4, in
// course-local units: the course's object stands at level 4's start less kCourseStart.
constexpr float kCourseStart = 150.f;  // check point 15, the first of main level 4
constexpr float kSlotX = 162.f;        // the crushing slot
constexpr float kAfterSlot = 166.f;    // check point 17
constexpr float kDt = 1.f / 60.f;

// What a death looked like, frame by frame, from the kill to control coming back.
struct Timeline {
    double dead = -1, ragdoll = -1, fadeStart = -1, black = -1, firstPass = -1, alive = -1, holdEnd = -1,
           control = -1, done = -1;
    int passFrames = 0;          // frames on which a respawn pass ran
    bool passesConsecutive = true;
    float alphaAtControl = -1;
    Vector3 atCheckPoint;        // where the last pass put the boy
    int holdersDuringDeath = 0;  // "Parant_Particals" objects while dead
    int holdersAfter = 0;
};

int countNamed(World& w, const std::string& name) {
    int n = 0;
    for (const auto& o : w.objects())
        if (!o->isDestroying() && o->name() == name) ++n;
    return n;
}

struct Course {
    SceneRunner runner;
    RIP* rip = nullptr;
    Play_Boy* boy = nullptr;
    Vector3 origin; // the course's object: where course-local (0, 0) lies in the world

    explicit Course(const std::string& script) {
        std::string error;
        EXPECT_TRUE(runner.setInputScript(script, "death-course.txt", error)) << error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        rip = runner.world().findFirst<RIP>();
        boy = runner.world().findFirst<Play_Boy>();
        if (Object* course = runner.world().find("World/Death Course")) origin = course->transform().position();
        kestrune::test::skipTitle(runner.world());
        step();
    }
    World& world() { return runner.world(); }
    double now() { return world().time().time(); }
    void step() { runner.runFrame(kDt); }
    void placeBoy(float x, float y) { boy->transform().setPosition(Vector3(origin.x + x, origin.y + y, 0)); }
    float x() const { return boy->transform().position().x - origin.x; }
    float y() const { return boy->transform().position().y - origin.y; }

    // Runs until the boy has died and come back with control, or the frame limit.
    Timeline liveThroughDeath(int maxFrames = 60 * 40) {
        Timeline t;
        if (rip->DEAD) t.dead = t.ragdoll = now();
        int lastPassFrame = -1;
        int prevCounter = rip->resetTimeFrame;
        bool wasFrozen = false;
        for (int f = 0; f < maxFrames; ++f) {
            const bool wasDead = rip->DEAD;
            const bool wasDark = rip->backroandRenderDark;
            step();
            const double at = now();
            if (!wasDead && rip->DEAD && t.dead < 0) t.dead = at;
            if (t.dead >= 0 && t.ragdoll < 0 && rip->PhysicDead) t.ragdoll = at;
            if (t.dead >= 0 && t.fadeStart < 0 && rip->deadFrame) t.fadeStart = at;
            if (t.fadeStart >= 0 && t.black < 0 && rip->backroandRenderVector.a >= 1) t.black = at;
            if (t.dead >= 0 && rip->DEAD) t.holdersDuringDeath = std::max(t.holdersDuringDeath, countNamed(world(), "Parant_Particals"));
            // A pass ran this frame when the counter moved, or when the last one ended the death.
            const bool pass = (rip->resetTimeFrame != prevCounter) || (wasDead && !rip->DEAD && t.black >= 0);
            prevCounter = rip->resetTimeFrame;
            if (pass && t.black >= 0) {
                if (t.firstPass < 0) t.firstPass = at;
                if (lastPassFrame >= 0 && lastPassFrame != f - 1) t.passesConsecutive = false;
                lastPassFrame = f;
                ++t.passFrames;
                t.atCheckPoint = boy->transform().position() - origin;
            }
            if (wasDead && !rip->DEAD && t.alive < 0) t.alive = at;
            if (wasDark && !rip->backroandRenderDark && t.holdEnd < 0) t.holdEnd = at;
            const bool frozen = boy->info_player.FreezKeyControal;
            if (wasFrozen && !frozen && t.control < 0 && t.alive >= 0) {
                t.control = at;
                t.alphaAtControl = rip->backroandRenderVector.a;
            }
            wasFrozen = frozen;
            if (t.alive >= 0 && !rip->deadFrame) {
                t.done = at;
                t.holdersAfter = countNamed(world(), "Parant_Particals");
                break;
            }
        }
        return t;
    }
};

void expectRespawnTimeline(const Timeline& t, bool inputHeld) {
    ASSERT_GE(t.dead, 0) << "the boy never died";
    EXPECT_NEAR(t.ragdoll, t.dead, 1e-6) << "ragdoll on the frame of the death";
    // Input counts 2 s after the first dead step; without input the fade starts itself at 10 s.
    EXPECT_NEAR(t.fadeStart - t.dead, inputHeld ? 2.0 : 10.0, 0.08);
    EXPECT_NEAR(t.black - t.fadeStart, 5.0, 0.08) << "0.2 per second to full black";
    EXPECT_EQ(t.passFrames, 3);
    EXPECT_TRUE(t.passesConsecutive);
    EXPECT_NEAR(t.firstPass, t.black, kDt + 1e-6) << "the first pass on the frame black is reached";
    EXPECT_NEAR(t.holdEnd - t.black, 1.0, 0.08) << "black held 1 s";
    EXPECT_NEAR(t.control - t.holdEnd, 2.5, 0.08) << "control back 2.5 s into the fade back";
    EXPECT_NEAR(t.alphaAtControl, 0.5f, 0.01f);
    EXPECT_NEAR(t.done - t.holdEnd, 5.0, 0.08);
    EXPECT_GE(t.holdersDuringDeath, 1);
    EXPECT_LE(t.holdersDuringDeath, 1) << "one holder per death";
    EXPECT_EQ(t.holdersAfter, 0);
}

void expectBodyRagdoll(World& w, RIP& rip, bool on) {
    for (const auto& part : rip.RanderBody) {
        ASSERT_TRUE(part);
        EXPECT_EQ(part->gameObject().getComponent<Rigidbody2D>() != nullptr, on) << part->gameObject().name();
    }
    (void)w;
}

} // namespace

TEST(DeathCourse, KillStripRagdollInputAtTwoSecondsRespawnAtTheCheckPoint) {
    // The boy walks into the strip; the held Return starts the fade as soon as input counts
    // (and, unlike the walk key, does not take him back into the strip after the respawn).
    Course c("2 press right\n50 release right\n51 press action\n");
    ASSERT_NE(c.rip, nullptr);
    c.placeBoy(kCourseStart, 0);
    Timeline t = c.liveThroughDeath();
    expectRespawnTimeline(t, true);
    EXPECT_EQ(c.rip->LEVAL, 15) << "the check point at the course start";
    EXPECT_NEAR(t.atCheckPoint.x, kCourseStart, 1e-4);
    EXPECT_NEAR(t.atCheckPoint.y, 1.0f, 1e-4);
    EXPECT_TRUE(c.boy->enabled());
    expectBodyRagdoll(c.world(), *c.rip, false);
    // The level chain heard of the check point.
    auto* levels = c.world().findFirst<LevelCreater>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->ChildLevel, 15);
}

TEST(DeathCourse, CrushingSlotKillsWithoutInputAndTheFadeStartsItselfAtTenSeconds) {
    Course c("");
    ASSERT_NE(c.rip, nullptr);
    c.placeBoy(kCourseStart, 0); // passes check point 15
    for (int i = 0; i < 10; ++i) c.step();
    c.placeBoy(kSlotX, 1.5f); // falls into the slot
    Timeline t = c.liveThroughDeath();
    expectRespawnTimeline(t, false);
    EXPECT_NEAR(t.atCheckPoint.x, kCourseStart, 1e-4);
}

TEST(DeathCourse, DeadlyDropKillsOnLandingAndRespawnsAfterTheSlot) {
    // Walk off the drop, let go in the air; the landing is fatal.
    Course c("2 press right\n60 release right\n");
    ASSERT_NE(c.rip, nullptr);
    c.placeBoy(kAfterSlot, 0);
    bool fellFast = false;
    Timeline t;
    for (int f = 0; f < 200 && !c.rip->DEAD; ++f) c.step();
    fellFast = c.rip->DEAD;
    ASSERT_TRUE(fellFast) << "the boy survived the drop at " << c.x() << ", " << c.y();
    EXPECT_LT(c.y(), -11.f) << "died at the pit floor";
    EXPECT_TRUE(c.rip->PhysicDead);
    EXPECT_FALSE(c.boy->enabled());
    t = c.liveThroughDeath();
    expectRespawnTimeline(t, false);
    EXPECT_NEAR(t.atCheckPoint.x, kAfterSlot, 1e-4);
    EXPECT_EQ(c.rip->LEVAL, 17);
}

TEST(DeathCourse, SoakOfTwoHundredDeathsLeavesNoObjectsAndNoNaN) {
    Course c("2 press action\n");
    ASSERT_NE(c.rip, nullptr);
    c.placeBoy(kCourseStart, 0);
    for (int i = 0; i < 30; ++i) c.step();
    c.rip->DarkDispaySpeed = 10; // the fades take a tenth of a second; the 2 s input wait stays

    auto bodiesFinite = [&] {
        for (const auto& o : c.world().objects()) {
            const Vector3 p = o->transform().position();
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
            if (auto* rb = o->getComponent<Rigidbody2D>()) {
                const Vector2 v = rb->velocity();
                if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(rb->angularVelocity())) return false;
            }
        }
        return true;
    };
    auto components = [&] {
        size_t n = 0;
        for (const auto& o : c.world().objects()) n += o->components().size();
        return n;
    };
    size_t objectsAfterFirst = 0, componentsAfterFirst = 0;
    for (int death = 0; death < 200; ++death) {
        // The kill paths take turns.
        switch (death % 4) {
        case 0: c.rip->DeadBody = true; break;
        case 1: c.rip->CollingFromAnimation(); break;
        case 2: c.rip->TrowArrowHip(2); break;
        case 3: c.rip->ArrowHit(1, nullptr); break; // pinned, with a spray
        }
        bool died = false, back = false;
        for (int f = 0; f < 60 * 6 && !back; ++f) {
            c.step();
            died |= c.rip->DEAD;
            back = died && !c.rip->DEAD && !c.rip->deadFrame;
            if (c.rip->PhysicDead && !bodiesFinite()) FAIL() << "a body went NaN at death " << death;
        }
        ASSERT_TRUE(back) << "death " << death << " did not come back";
        for (int f = 0; f < 20; ++f) c.step();
        ASSERT_TRUE(bodiesFinite()) << "death " << death;
        if (death == 0) {
            objectsAfterFirst = c.world().objects().size();
            componentsAfterFirst = components();
        } else {
            ASSERT_LE(c.world().objects().size(), objectsAfterFirst) << "objects grew by death " << death;
            ASSERT_LE(components(), componentsAfterFirst) << "components grew by death " << death;
        }
        EXPECT_TRUE(c.rip->NewBodyParts.empty());
    }
    EXPECT_EQ(countNamed(c.world(), "Parant_Particals"), 0);
    EXPECT_NEAR(c.x(), kCourseStart, 0.5f);
}

// The ceiling over the plate comes down on a boy who stops there: a vertical crush, and the body parts
// pinched under it burst; he comes back at the check point before it, with the crusher up again.
TEST(DeathCourse, TheCeilingOverThePlateCrushesABoyWhoStopsThereAndHisBodyBursts) {
    constexpr float kCrusher = 178.f, kCheckPointBefore = 174.f; // check point 18
    Course c("");
    ASSERT_NE(c.rip, nullptr);
    Object* crusher = c.world().find("World/Death Course/Crusher");
    ASSERT_NE(crusher, nullptr);
    const float upY = crusher->transform().position().y;
    c.placeBoy(kCheckPointBefore, 0); // passes check point 18
    for (int i = 0; i < 10; ++i) c.step();
    EXPECT_EQ(c.rip->LEVAL, 18);
    c.placeBoy(kCrusher, 0); // and stops on the plate
    bool died = false;
    for (int f = 0; f < 60 * 4 && !died; ++f) {
        c.step();
        died = c.rip->DEAD;
    }
    ASSERT_TRUE(died) << "the boy stood at " << c.x() << " and the crusher at " << crusher->transform().position().y;
    EXPECT_NEAR(c.x(), kCrusher, 0.8f) << "on the plate";
    EXPECT_TRUE(c.rip->VarticalDead) << "crushed from above";
    EXPECT_FALSE(c.rip->HorizontalDead);
    int burst = 0;
    for (int f = 0; f < 60 * 2; ++f) c.step();
    for (const auto& gore : c.rip->blassBloods_)
        if (gore && gore->Blass) ++burst;
    EXPECT_GE(burst, 1) << "a pinched body part bursts";
    EXPECT_GE(countNamed(c.world(), "Body Piece(Clone)") + static_cast<int>(c.rip->NewBodyParts.size()), 1);
    Timeline t = c.liveThroughDeath();
    EXPECT_GE(t.done, 0) << "he came back";
    EXPECT_NEAR(t.atCheckPoint.x, kCheckPointBefore, 1e-3);
    for (const auto& gore : c.rip->blassBloods_)
        if (gore) {
            EXPECT_FALSE(gore->Blass) << "the respawn puts every part back";
        }
    for (int f = 0; f < 120; ++f) c.step();
    EXPECT_NEAR(crusher->transform().position().y, upY, 1e-3f) << "off the plate, the ceiling is up again";
    EXPECT_FALSE(c.rip->DEAD);
}
