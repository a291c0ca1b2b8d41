/*
 * Tests a block whose travel pays out a lift's rope and turns a wheel, and the collapse that
 * follows when the block's probe meets the rope's edge. LiftRig builds both halves and links them
 * through their fields. Control passes from the cut on the block to LiftBroken, which switches the
 * joints off, has the pieces swapped and then waits for the lift to drop below a mark. The
 * ResetScript flag of the RefreshScript on the block puts both halves back.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/RelativeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/Act.h"
#include "mechanisms/DestroySelector.h"
#include "mechanisms/DistanceLift.h"
#include "mechanisms/LiftBroken.h"
#include "mechanisms/RotatGearWeelsSpeed.h"
#include "support/PlatformRig.h"

namespace {

using namespace kestrune;
using test::PlatformRig;

struct LiftRig : PlatformRig {
    Kestrune_456::DistanceLift* block = nullptr;
    Kestrune_456::LiftBroken* collapse = nullptr;
    Kestrune_456::RefreshScript* refresh = nullptr;
    engine::DistanceJoint2D* rope = nullptr;
    engine::Object* lift = nullptr;
    engine::Object* mark = nullptr;
    engine::Object* probe = nullptr;
    engine::Object* edge = nullptr;
    engine::Object* broken = nullptr;
    engine::Object* piece = nullptr;
    Kestrune_456::RotatGearWeelsSpeed* wheel = nullptr;
    engine::DistanceJoint2D* puller = nullptr;
    engine::RelativeJoint2D* bridgeJoint = nullptr;

    LiftRig() {
        auto& anchor = make("Pulley", 0, 10);
        anchor.addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
        lift = &make("Lift", 0, 6);
        lift->addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
        rope = &lift->addComponent<engine::DistanceJoint2D>();
        rope->setConnectedBody(anchor.getComponent<engine::Rigidbody2D>());
        mark = &make("Impact Height", 0, -20);
        auto& b = make("Block", 20, 0);
        auto& body = b.addComponent<engine::Rigidbody2D>();
        body.setBodyType(engine::RigidbodyType2D::Kinematic);
        b.addComponent<engine::EdgeCollider2D>();
        refresh = &b.addComponent<Kestrune_456::RefreshScript>();
        block = &b.addComponent<Kestrune_456::DistanceLift>();
        // A child of the block at the same place, so moving the block moves the point that looks
        // for the edge.
        probe = &make("Probe", 20, 0, &b);
        edge = &make("Rope Edge", 40, 0.3f);
        edge->setTag("Rope Edge");
        // Layer 9 is the one bit set in block->Mask below; changed on one side alone, the probe
        // would miss the edge.
        edge->setLayer(9);
        edge->addComponent<engine::BoxCollider2D>().setSize({0.2f, 0.2f});
        wheel = &make("Wheel", 5, 10).addComponent<Kestrune_456::RotatGearWeelsSpeed>();
        auto& c = make("Collapse", 0, 0);
        collapse = &c.addComponent<Kestrune_456::LiftBroken>();
        auto& sel = c.addComponent<Kestrune_456::DestroySelector>();
        auto& act = c.addComponent<Kestrune_456::Act>();
        piece = &make("Piece", 3, 3);
        piece->addComponent<engine::SpriteRenderer>();
        piece->addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
        act.Actvies = {&piece->transform()};
        broken = &make("Broken Piece", 3, 3);
        sel.createObject = broken;
        sel.Active = &act;
        // The swap has to be over within the 64 frames that the cut test runs before it looks at
        // the pieces.
        sel.thisTime = 0.5f;
        auto& pl = make("Puller", 2, 2);
        pl.addComponent<engine::Rigidbody2D>();
        puller = &pl.addComponent<engine::DistanceJoint2D>();
        auto& br = make("Bridge", 4, 2);
        br.addComponent<engine::Rigidbody2D>();
        bridgeJoint = &br.addComponent<engine::RelativeJoint2D>();
        block->Lifter = &lift->transform();
        block->LeftRay = &probe->transform();
        block->Mask = 1 << 9;
        block->_LiftBroken = collapse;
        block->Weels = {wheel};
        block->destroyForTime = 0.5f;
        collapse->Brig = &b.transform();
        collapse->Lift = &lift->transform();
        collapse->DestroyDistance = &mark->transform();
        collapse->BrigPuller = &pl.transform();
        collapse->Bridg = &br.transform();
        collapse->wheelRotatLeft = wheel;
        frames(1);
    }
    // Puts the block at x in one jump and runs a frame, so DistanceLift meets the whole move as a
    // single step.
    void moveBlockTo(float x) {
        block->transform().setPosition({x, 0, 0});
        frames(1);
    }
};

TEST(DistanceLift, TheRopeIsTheBlocksTravelPlus277WhicheverWayItMoved) {
    const float moves[] = {0, 3, -2.5f, 7.25f};
    for (float dx : moves) {
        // A new rig per move keeps the travel measured from x 20. For -2.5 the rope is 2.5 + 2.77
        // = 5.27 and the wheel stands at 2.5 * 90 = 225 degrees; for 7.25 it turns 652.5, which
        // reads as 292.5.
        LiftRig r;
        r.moveBlockTo(20 + dx);
        EXPECT_NEAR(r.rope->distance(), std::fabs(dx) + 2.77f, 1e-4f) << dx;
        EXPECT_NEAR(r.wheel->transform().localEulerAngles().z,
                    std::fmod(std::fabs(dx) * 90.0f + 3600.0f, 360.0f), 1e-2f);
    }
}

TEST(DistanceLift, TheCutFiresOnceAndTheWheelsSlowToAStopOverTwentySeconds) {
    LiftRig r;
    r.moveBlockTo(40); // the probe now reaches the rope's edge
    r.frames(1);
    ASSERT_TRUE(r.block->off);
    EXPECT_EQ(r.plays(200), 1);
    // The block stays at the edge for this second, so a cut that could repeat would raise the
    // count of sound 200.
    r.frames(64);
    EXPECT_EQ(r.plays(200), 1) << "once per life of the rope";
    EXPECT_TRUE(r.block->wheelRotatSlow);
    EXPECT_TRUE(r.block->LiftCuter) << "the collapse took the rope off the block";
    EXPECT_FALSE(r.puller->enabled());
    EXPECT_FALSE(r.bridgeJoint->enabled());
    EXPECT_FALSE(r.piece->activeSelf() && r.piece->getComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(r.broken->activeSelf()) << "the pieces swapped for the broken ones";
    const float ropeAfterCut = r.rope->distance();
    r.moveBlockTo(35);
    EXPECT_EQ(r.rope->distance(), ropeAfterCut);
    EXPECT_TRUE(r.collapse->distnceAct) << "the lift has not fallen below the mark: the impact waits";
    // At the end of this run about 20 s have passed since the cut and the wheels still turn, so
    // their 20 s are not counted from the cut itself. The 2 s further down cover the rest.
    r.frames(64 * 19);
    EXPECT_TRUE(r.block->wheel);
    EXPECT_GT(r.block->wheelSpeedSlow, 0.0f);
    r.frames(64 * 2);
    EXPECT_FALSE(r.block->wheel) << "stopped after 20 s";
    EXPECT_EQ(r.block->wheelSpeedSlow, 0.0f);

    // The block was moved to 35, away from the edge at 40, so the reset is not followed at once by
    // another cut.
    r.refresh->ResetScript = true;
    r.frames(1);
    EXPECT_FALSE(r.block->off);
    EXPECT_FALSE(r.block->LiftCuter);
    EXPECT_TRUE(r.block->wheel);
    EXPECT_TRUE(r.puller->enabled());
    EXPECT_TRUE(r.bridgeJoint->enabled());
    EXPECT_FALSE(r.broken->activeSelf());
    EXPECT_FALSE(r.collapse->distnceAct);
    EXPECT_EQ(r.wheel->WeelSpeed, 1.0f);
}

TEST(LiftBroken, TheImpactComesWhenTheLiftFallsBelowTheMark) {
    LiftRig r;
    // Starts the collapse directly, without a cut or any movement of the block.
    r.collapse->destroy = true;
    r.frames(1);
    EXPECT_TRUE(r.collapse->distnceAct);
    r.lift->transform().setPosition({0, -25, 0});
    // A kinematic body is not pulled by gravity, so the lift stays at -25, 5 below the mark.
    r.lift->getComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    r.frames(1);
    EXPECT_FALSE(r.collapse->distnceAct);
    EXPECT_EQ(r.plays(265), 1);
}

} // namespace
