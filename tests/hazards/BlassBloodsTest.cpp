/*
 * Pinches a flesh sprite on the boy's chest between blocks and checks when it bursts, what the
 * burst leaves behind and what the reset undoes. Each case builds a fresh GoreStage, adds its
 * blocks and only then calls start(), because the blocks are part of the scene description that
 * start() loads. The test then calls VarticalDead or HorizontalDead directly and reads the result
 * from the flesh, the boy's collider and the RIP component's list of new parts. Both tests include
 * two faces of a single object, which must not burst.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "hazards/BlassBloods.h"
#include "hazards/RIP.h"
#include "tests/support/DeathWorld.h"

using namespace kestrune::engine;
using Kestrune_456::BlassBloods;
using kestrune::test::DeathWorld;

namespace {

// The death stage with a burstable flesh sprite on the chest (centre at 0, 1.4) and the gore
// templates of the demo world.
struct GoreStage : DeathWorld {
    // Null until start() has found it in the loaded world, and the helpers below use it unchecked.
    BlassBloods* gore = nullptr;

    // Only adds to the scene description; no object exists until load() runs.
    GoreStage() {
        objects.push_back({{"id", 96},
                           {"name", "Chest Flesh"},
                           {"parent", 92},
                           {"layer", 9},
                           {"components",
                            json::array({{{"type", "SpriteRenderer"}, {"fields", {{"size", {0.3, 0.6}}}}},
                                         {{"type", "BlassBloods"},
                                          {"fields",
                                           {{"bloodParts", 2},
                                            {"bloodRope", true},
                                            {"BloodSplatter_Prefab", "blood-splatter"},
                                            {"H_Joint2D", {ref(92)}}}}}})}});
        objects.push_back({{"id", 97}, {"name", "Center"}, {"parent", 96}});
        ripFields["blassBloods_"] = {ref(96, "BlassBloods")};
        ripFields["Prefab_BodyPeas"] = {"body-piece-1", "body-piece-2"};
        ripFields["Prefab_BodyPieces"] = "body-pieces";
        ripFields["Prefab_RainBlood"] = "blood-rain";
        ripFields["Prefab_BloodRope"] = "blood-rope";
        ripFields["Prefab_BloodSpray"] = "blood-spray";
    }
    // Reports failure as a bool because gtest's fatal assertions work only in functions returning
    // void. Callers wrap it in ASSERT_TRUE, so a test stops before it can use a null gore.
    bool start() {
        if (!load()) return false;
        frames(2);
        gore = world().findFirst<BlassBloods>();
        if (!gore) return false;
        rip->ParticalsParent();
        return true;
    }
    bool boyColliderIsTrigger() { return boy->gameObject().getComponent<BoxCollider2D>()->isTrigger(); }
    bool fleshShown() { return gore->gameObject().getComponent<SpriteRenderer>()->enabled(); }
};

} // namespace

// The sprite and the boy's collider change together: a burst hides the flesh and makes the
// collider a trigger, and a refused pinch leaves both as they were.
TEST(BlassBloods, AVerticalPinchBurstsOnlyBetweenTwoObjectsAndTheResetUndoesIt) {
    struct Case {
        const char* what;
        bool oneObject;
        bool bursts;
    } cases[] = {{"a slab above, a block below", false, true}, {"two faces of one object", true, false}};
    for (const Case& c : cases) {
        GoreStage s;
        // Faces 0.1 above and 0.1 below the centre.
        auto& upper = s.block(10, "Upper", -1, 1, 1.5f, 1.8f);
        // The second collider takes the place of the lower block. The upper block's centre is at y
        // 1.65, so an offset of -0.5 puts this one at 1.15, spanning 1.0 to 1.3. The gap is the
        // same and only the owner differs.
        if (c.oneObject)
            upper["components"].push_back(
                {{"type", "BoxCollider2D"}, {"fields", {{"size", {2, 0.3}}, {"offset", {0, -0.5}}}}});
        else
            s.block(11, "Lower", -1, 1, 1.0f, 1.3f);
        ASSERT_TRUE(s.start());
        s.gore->VarticalDead();
        EXPECT_EQ(s.gore->Blass, c.bursts) << c.what;
        EXPECT_EQ(s.rip->Iam_Blass, c.bursts) << c.what;
        EXPECT_EQ(s.boyColliderIsTrigger(), c.bursts) << c.what;
        EXPECT_EQ(s.fleshShown(), !c.bursts) << c.what;
        // A refused pinch must leave nothing to clean up, and there is no burst to repeat or
        // reset, so the case ends here.
        if (!c.bursts) {
            EXPECT_TRUE(s.rip->NewBodyParts.empty()) << c.what;
            continue;
        }
        // Two pieces stuck to the faces, the splatter, the piece particles, the rain, and two strand
        // anchors with their strands: all listed for the respawn.
        EXPECT_EQ(s.rip->NewBodyParts.size(), 9u);
        // Stuck pieces are known by their parent: as children of a block they move with it. The
        // other seven of the nine parts must not hang on either block.
        int stuck = 0;
        for (const auto& t : s.rip->NewBodyParts) {
            // The handle must still point to a live transform before its parent is read.
            ASSERT_TRUE(t);
            const Transform* parent = t->parent();
            if (parent && (parent->gameObject().name() == "Upper" || parent->gameObject().name() == "Lower")) ++stuck;
        }
        EXPECT_EQ(stuck, 2);
        s.gore->VarticalDead(); // no second burst
        EXPECT_EQ(s.rip->NewBodyParts.size(), 9u);

        s.gore->OK_Iam_Reset_Value();
        EXPECT_FALSE(s.gore->Blass);
        EXPECT_FALSE(s.boyColliderIsTrigger()) << "solid again after the respawn";
        EXPECT_TRUE(s.fleshShown());
    }
}

// The angle cases bracket the limit: walls turned 15 degrees still count as upright, walls turned
// 30 degrees do not.
TEST(BlassBloods, AHorizontalPinchBurstsOnlyBetweenTwoNearVerticalWalls) {
    struct Case {
        const char* what;
        float wallTurn; // degrees
        bool sameObject;
        bool bursts;
    } cases[] = {
        {"two upright walls", 0, false, true},
        {"walls turned 15 degrees", 15, false, true},
        {"walls turned 30 degrees", 30, false, false},
        {"two faces of one object", 0, true, false},
    };
    for (const Case& c : cases) {
        GoreStage s;
        // Faces 0.03 either side of the centre (0, 1.4) at its height, high above the boy's own
        // crush casts; a turned wall stands further off so that its face still crosses there.
        const float cx = 0.03f + 0.25f / std::cos(c.wallTurn * 3.14159265f / 180.f);
        // The block is 0.5 wide. Turning it moves its face, measured level with its centre, from
        // 0.25 to 0.25 / cos(turn) away. Upright, cx is 0.28 and the block spans -0.53 to -0.03;
        // at 30 degrees cx is about 0.319, and the face still crosses at -0.03.
        auto& left = s.block(10, "Left", -cx - 0.25f, -cx + 0.25f, 1.2f, 1.6f);
        left["rotation"] = {0, 0, c.wallTurn};
        if (c.sameObject) {
            // An offset of 2 * cx from a centre at -cx lands on +cx, just where the right wall
            // would stand. The case has no turn, so the offset stays level.
            left["components"].push_back(
                {{"type", "BoxCollider2D"}, {"fields", {{"size", {0.5, 0.4}}, {"offset", {2 * cx, 0}}}}});
        } else {
            auto& right = s.block(11, "Right", cx - 0.25f, cx + 0.25f, 1.2f, 1.6f);
            // Turned the opposite way, so the two walls mirror each other about the centre.
            right["rotation"] = {0, 0, -c.wallTurn};
        }
        ASSERT_TRUE(s.start());
        s.gore->HorizontalDead();
        EXPECT_EQ(s.gore->Blass, c.bursts) << c.what;
        EXPECT_EQ(s.boyColliderIsTrigger(), c.bursts) << c.what;
        if (c.bursts) {
            EXPECT_EQ(s.rip->ArrowParth, 1) << "the chest's order, from the flesh's parent";
        }
    }
}
