#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "hazards/BLOODS.h"
#include "hazards/BloodChain.h"
#include "hazards/BloodsTimes.h"
#include "hazards/RIP.h"
#include "tests/support/DeathWorld.h"

using namespace kestrune::engine;
using namespace Kestrune_456;
using kestrune::test::DeathWorld;
using json = nlohmann::json;

namespace {

constexpr float kDt = 1.0f / 60.0f;

json body(bool simulated) {
    return {{"type", "Rigidbody2D"}, {"fields", {{"simulated", simulated}, {"gravityScale", 0.5}, {"mass", 0.05}}}};
}

// A holder for spawned gore, as the death makes it; the drops and chains hang from it.
json holder(int id) { return {{"id", id}, {"name", "Holder"}, {"position", {10, 3, 0}}}; }

double now(DeathWorld& s) { return s.world().time().time(); }

} // namespace

// A body piece stuck to the crushing surfaces: held while both casts of its death's direction find a
// surface; let go, it waits its own delay and then falls, unless that delay is a second or more.
TEST(GorePieces, ABodyPieceFallsAfterItsDelayOnceTheSurfacesLetGoUnlessTheDelayIsASecondOrMore) {
    struct Case {
        const char* name;
        bool vertical;  // the death's direction: vertical pieces are held above and below, horizontal ones at the sides
        bool held;      // both surfaces still there
        float delay;
        bool falls;
    } cases[] = {
        {"held between floor and ceiling", true, true, 0.3f, false},
        {"the ceiling gone, a short delay", true, false, 0.3f, true},
        {"the ceiling gone, a delay of a second", true, false, 1.0f, false},
        {"held between two walls", false, true, 0.3f, false},
        {"one wall gone, a short delay", false, false, 0.6f, true},
        {"one wall gone, a long delay", false, false, 1.4f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeathWorld s;
        // The piece at (10, 3); the surfaces 0.1 from it on both sides of its direction.
        if (c.vertical) {
            s.block(40, "Under", 9, 11, 2.5f, 2.9f);
            if (c.held) s.block(41, "Over", 9, 11, 3.1f, 3.5f);
        } else {
            s.block(40, "Left", 9.5f, 9.9f, 2.5f, 3.5f);
            if (c.held) s.block(41, "Right", 10.1f, 10.5f, 2.5f, 3.5f);
        }
        s.objects.push_back(holder(50));
        s.objects.push_back({{"id", 51},
                             {"name", "Piece"},
                             {"layer", 9},
                             {"position", {10, 3, 0}},
                             {"components", json::array({body(false), DeathWorld::box(0.05f, 0.05f),
                                                         {{"type", "BloodsTimes"}, {"fields", {{"Mask", 1 << 23}}}}})}});
        ASSERT_TRUE(s.load());
        s.frames(1);
        Object* piece = s.world().find("Piece");
        ASSERT_NE(piece, nullptr);
        auto* law = piece->getComponent<BloodsTimes>();
        EXPECT_GE(law->times, 0.01f);
        EXPECT_LT(law->times, 1.5f);
        law->times = c.delay;
        s.rip->VarticalDead = c.vertical;
        s.rip->HorizontalDead = !c.vertical;
        s.rip->Parant_Partcals = s.world().find("Holder");

        s.frames(2);
        EXPECT_EQ(law->block, !c.held) << "let go once a cast misses";
        s.runner.runFrames(static_cast<int>(c.delay / kDt) + 3);
        EXPECT_EQ(law->simulated, !c.held) << "the delay has run";
        s.runner.runFrames(3);
        auto* rb = piece->getComponent<Rigidbody2D>();
        EXPECT_EQ(rb->simulated(), c.falls);
        EXPECT_EQ(piece->transform().parent() == &s.world().find("Holder")->transform(), c.falls)
            << "a falling piece goes under the death's holder";
    }
}

// Drops and chains hang for their own random delay (drops 0.5 to 2 s, chains 0.5 to 5 s), then let go:
// a drop's body falls, a chain's drops all fall; each leaves its holder for the death's list once.
TEST(GorePieces, DropsAndChainsHangForTheirOwnDelayThenFallOnceAndJoinTheDeathsList) {
    DeathWorld s;
    s.objects.push_back(holder(50));
    for (int i = 0; i < 6; ++i) {
        s.objects.push_back({{"id", 60 + i},
                             {"name", "Drop " + std::to_string(i)},
                             {"parent", 50},
                             {"layer", 9},
                             {"position", {0.1 * i, 0, 0}},
                             {"components", json::array({body(false), {{"type", "BLOODS"}}})}});
    }
    for (int i = 0; i < 4; ++i) {
        s.objects.push_back({{"id", 70 + i},
                             {"name", "Chain " + std::to_string(i)},
                             {"parent", 50},
                             {"position", {0.2 * i, -0.2, 0}},
                             {"components", json::array({{{"type", "BloodChain"}}})}});
        for (int k = 0; k < 2 + i % 2; ++k)
            s.objects.push_back({{"id", 200 + 3 * i + k},
                                 {"name", "Link"},
                                 {"parent", 70 + i},
                                 {"layer", 9},
                                 {"position", {0, -0.05 * k, 0}},
                                 {"components", json::array({body(false)})}});
    }
    ASSERT_TRUE(s.load());
    s.frames(1);
    const double start = now(s);
    Transform& hold = s.world().find("Holder")->transform();

    struct Hanging {
        Object* object;
        float times;
        double fell = -1;
    };
    std::vector<Hanging> drops, chains;
    for (Transform* child : hold.children()) {
        if (auto* d = child->gameObject().getComponent<BLOODS>()) drops.push_back({&child->gameObject(), d->times});
        if (auto* c = child->gameObject().getComponent<BloodChain>()) {
            chains.push_back({&child->gameObject(), c->times});
            EXPECT_EQ(c->childLenth, static_cast<int>(child->children().size()));
        }
    }
    ASSERT_EQ(drops.size(), 6u);
    ASSERT_EQ(chains.size(), 4u);
    for (const auto& d : drops) {
        EXPECT_GE(d.times, 0.5f);
        EXPECT_LT(d.times, 2.0f);
    }
    for (const auto& c : chains) {
        EXPECT_GE(c.times, 0.5f);
        EXPECT_LT(c.times, 5.0f);
    }
    EXPECT_NE(drops[0].times, drops[1].times) << "each draws its own delay";

    for (int f = 0; f < 60 * 6; ++f) {
        s.runner.runFrame(kDt);
        for (auto& d : drops)
            if (d.fell < 0 && d.object->transform().parent() == nullptr) d.fell = now(s) - start;
        for (auto& c : chains)
            if (c.fell < 0 && c.object->transform().parent() == nullptr) c.fell = now(s) - start;
    }
    for (const auto& d : drops) {
        SCOPED_TRACE(d.object->name());
        EXPECT_NEAR(d.fell, d.times, 2 * kDt) << "let go at its own delay";
        EXPECT_TRUE(d.object->getComponent<Rigidbody2D>()->simulated());
        EXPECT_TRUE(d.object->getComponent<BLOODS>()->Release);
    }
    for (const auto& c : chains) {
        SCOPED_TRACE(c.object->name());
        EXPECT_NEAR(c.fell, c.times, 2 * kDt);
        for (Transform* link : c.object->transform().children())
            EXPECT_TRUE(link->gameObject().getComponent<Rigidbody2D>()->simulated()) << "every drop of the chain falls";
        EXPECT_TRUE(c.object->getComponent<BloodChain>()->oneFrame);
    }
    // Each one joined the death's list once, so the respawn destroys it.
    EXPECT_EQ(s.rip->NewBodyParts.size(), drops.size() + chains.size());
}
