/*
 * Checks things that give way: a floor of fading pieces, a bridge released by barrels, a barrel
 * that kills, logs held up until sand arrives, and a platform that breaks under repeated landings.
 * Each mechanism is set off by a direct call or a flag instead of a real collision, and frames run
 * where fading, falling or physics needs time. The tests then reset it and check that it is
 * restored or able to act again. Components such as the player's are disabled where the tests need
 * just their flags, so that their own updates do not interfere.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "hazards/RIP.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/BridgBarule.h"
#include "mechanisms/DestroyChilds.h"
#include "mechanisms/DropWoodToKill.h"
#include "mechanisms/KickPlatform.h"
#include "mechanisms/MoveThings.h"
#include "mechanisms/RIP_Trigger.h"
#include "mechanisms/TriggerForDistroy.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"
#include "support/PartnerStandIns.h"
#include "support/PlatformRig.h"
#include "player/MovingPlatformStick.h"

namespace {

using namespace kestrune;
using engine::RigidbodyType2D;
using Kestrune_456::Shadow_Material;
using test::PlatformRig;

struct FloorRig : PlatformRig {
    Kestrune_456::DestroyChilds* floor = nullptr;
    Kestrune_456::RefreshScript* refresh = nullptr;
    // Kept in the order in which the pieces are added to the floor's own list. The pointers do not
    // own the pieces.
    std::vector<Kestrune_456::TriggerForDistroy*> pieces;
    Kestrune_456::MoveThings* mover = nullptr;

    FloorRig() {
        auto& f = make("Floor", 0, 0);
        f.addComponent<engine::PolygonCollider2D>();
        refresh = &f.addComponent<Kestrune_456::RefreshScript>();
        floor = &f.addComponent<Kestrune_456::DestroyChilds>();
        floor->DropSound = true;
        mover = &make("Mover", 5, 0).addComponent<Kestrune_456::MoveThings>();
        mover->setEnabled(false); // only its flag is read here
        floor->DoScipt = mover;
        for (int i = 0; i < 3; ++i) {
            auto& p = make("Piece", static_cast<float>(i), 0, &f);
            // Breaking a piece moves it to layer 0 and a reset must bring back 23, so the starting
            // layer is set explicitly.
            p.setLayer(23);
            p.addComponent<engine::Rigidbody2D>().setBodyType(RigidbodyType2D::Static);
            p.addComponent<engine::BoxCollider2D>().setSize({1, 0.5f});
            p.addComponent<engine::SpriteRenderer>();
            pieces.push_back(&p.addComponent<Kestrune_456::TriggerForDistroy>());
            floor->child.emplace_back(pieces.back());
        }
        frames(1);
    }
};

// Breaking marks all the pieces at once, plays one sound and starts the mover. The reset is
// requested through the refresh component, not called on the floor.
TEST(DestroyChildsTest, BreaksWithOneSoundPerLifeAndItsResetPutsEveryPieceBack) {
    FloorRig r;
    r.floor->Break();
    r.floor->Break(); // a box after the boy
    EXPECT_EQ(r.plays(269), 1);
    EXPECT_TRUE(r.mover->move);
    for (auto* p : r.pieces) {
        EXPECT_TRUE(p->distroy);
        // The layer changes at the moment of breaking, before any frame has run and long before
        // the piece has faded.
        EXPECT_EQ(p->gameObject().layer(), 0);
    }
    r.frames(64 * 2);
    // Opacity falls by 0.3 a second, so after two seconds 1 - 0.6 = 0.4 is left. The tolerance of
    // 0.02 allows for about four frames.
    EXPECT_NEAR(r.pieces[0]->A, 1 - 0.3f * 2, 0.02f);
    EXPECT_NEAR(r.pieces[0]->gameObject().getComponent<engine::SpriteRenderer>()->color.a, r.pieces[0]->A, 0.01f);

    for (int i = 0; i < 3; ++i) {
        // The flag is a request that the component clears once it has acted. Two frames are enough
        // for that, and the flag must be set again for each repeat.
        r.refresh->ResetScript = true;
        r.frames(2);
    }
    EXPECT_FALSE(r.refresh->ResetScript);
    for (auto* p : r.pieces) {
        EXPECT_FALSE(p->distroy);
        EXPECT_EQ(p->A, 1.0f);
        EXPECT_EQ(p->gameObject().layer(), 23);
        EXPECT_EQ(p->gameObject().getComponent<engine::Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
    }
    r.floor->Break();
    // The count covers the whole test, so 2 means exactly one new sound in the second life.
    EXPECT_EQ(r.plays(269), 2) << "re-armed by the reset";
}

TEST(TriggerForDistroyTest, AFadingPieceDropsOnlyOnceItsOpacityIsBelowZero) {
    FloorRig r;
    auto* piece = r.pieces[1];
    // Only this piece is marked and the floor itself is never broken, which lets the test show
    // that its neighbours are unaffected.
    piece->distroy = true; // a box slid off it
    auto* body = piece->gameObject().getComponent<engine::Rigidbody2D>();
    double dropped = -1;
    const double start = r.now();
    for (int i = 0; i < 64 * 5 && dropped < 0; ++i) {
        r.frames(1);
        // Pieces begin static, so the change to a dynamic body is the moment the piece is let go.
        if (body->bodyType() == RigidbodyType2D::Dynamic) dropped = r.now() - start;
    }
    // Fading from 1 at 0.3 a second takes 1 / 0.3 = 3.33 s, and 0.05 s allows for about three
    // frames.
    EXPECT_NEAR(dropped, 1 / 0.3, 0.05);
    EXPECT_EQ(piece->gameObject().layer(), 0);
    EXPECT_FALSE(piece->gameObject().getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(r.pieces[0]->distroy) << "the others stay";
}

struct BarrelRig : PlatformRig {
    Kestrune_456::BridgBarule* bridge = nullptr;
    engine::Object* deck = nullptr;
    std::vector<engine::Rigidbody2D*> barrels;
    Kestrune_456::RayCastsClimb* climber = nullptr;

    BarrelRig() {
        auto& b = make("BarrelBridge", 0, 0);
        deck = &make("Deck", 0, 0, &b);
        climber = &make("Boy", -2, 0).addComponent<Kestrune_456::RayCastsClimb>();
        climber->setEnabled(false);
        bridge = &b.addComponent<Kestrune_456::BridgBarule>();
        for (int i = 0; i < 3; ++i) {
            auto& o = make("Barrel", 3.0f + static_cast<float>(i), 1);
            // The barrels stand one unit apart at x 3, 4 and 5. Barrel 1 at x 3 is the one that
            // determines how fast the bridge tips.
            o.addComponent<engine::CircleCollider2D>();
            barrels.push_back(&o.addComponent<engine::Rigidbody2D>());
            o.addComponent<Kestrune_456::RIP_Trigger>();
        }
        bridge->DrobBarule_1 = barrels[0];
        bridge->DrobBarule_2 = barrels[1];
        bridge->DrobBarule_3 = barrels[2];
        bridge->Bridge = &deck->transform();
        frames(1);
        driver->SetSlot(Shadow_Material::Slot::BridgBarule, bridge);
    }
};

// Neither condition is enough alone, so climbing and being in the zone are each tried separately
// before they are combined. The order matters, because nothing here undoes the zone entry before
// the reset.
TEST(BridgBaruleTest, ReleasesOnlyWhileTheBoyIsInItsZoneAndClimbingAndTipsByBarrelOnesRoll) {
    BarrelRig r;
    EXPECT_EQ(r.barrels[0]->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_NEAR(r.angle(*r.deck), 3.66f, 1e-3f);
    r.climber->itsClimb = true;
    r.frames(10);
    EXPECT_FALSE(r.bridge->rigidFrame) << "climbing elsewhere releases nothing";
    r.climber->itsClimb = false;
    r.bridge->SensorEntered();
    r.frames(10);
    EXPECT_FALSE(r.bridge->rigidFrame) << "in the zone but not climbing";
    r.climber->itsClimb = true;
    r.frames(2); // at least one physics step
    EXPECT_TRUE(r.bridge->rigidFrame);
    EXPECT_EQ(r.barrels[0]->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(r.plays(213), 1);
    // The bridge turns at dt |x1 - x - 1| 9 degrees a step: barrel 1 two units past the mark turns it
    // at 18 degrees a second.
    r.barrels[0]->setBodyType(RigidbodyType2D::Kinematic);
    const float before = r.bridge->rotat;
    r.bridge->FixedUpdateMe();
    // Barrel 1 is at x 3 and the bridge at 0, so |3 - 0 - 1| = 2. A step of 1/64 s then adds 2 * 9
    // / 64, about 0.28 degrees.
    EXPECT_NEAR(r.bridge->rotat - before, r.runner.world().time().deltaTime() * 2 * 9, 1e-4f);

    for (int i = 0; i < 3; ++i) r.bridge->ResetValue();
    EXPECT_FALSE(r.bridge->rigidFrame);
    // The zone entry is forgotten as well, so climbing elsewhere after a reset releases nothing.
    EXPECT_FALSE(r.bridge->climbs);
    EXPECT_NEAR(r.angle(*r.deck), 3.66f, 1e-3f);
    EXPECT_FLOAT_EQ(r.barrels[2]->transform().position().x, 5);
    EXPECT_EQ(r.barrels[2]->bodyType(), RigidbodyType2D::Kinematic);
}

TEST(RIP_TriggerTest, KillsUntilItHasMetSand) {
    PlatformRig r;
    auto& barrel = r.make("Barrel", 0, 0);
    auto& killer = barrel.addComponent<Kestrune_456::RIP_Trigger>();
    auto& boy = r.make("Boy", 0, 0);
    // The RIP component is on the boy while the tagged collider is on a child, so the killer has
    // to look upwards from what it touched.
    auto& rip = boy.addComponent<Kestrune_456::RIP>();
    rip.setEnabled(false);
    auto& body = r.make("Body", 0, 0, &boy);
    body.setTag("Player");
    auto& bodyBox = body.addComponent<engine::BoxCollider2D>();
    auto& sand = r.make("Sand", 0, 0);
    sand.setTag("Send");
    auto& sandBox = sand.addComponent<engine::BoxCollider2D>();
    r.frames(1);
    killer.onTriggerEnter(bodyBox);
    EXPECT_TRUE(rip.DeadBody);
    // The flag is cleared by hand, so that if it were true later it could only come from a new
    // kill.
    rip.DeadBody = false;
    killer.onTriggerEnter(sandBox);
    // Meeting sand also moves the barrel to layer 23.
    EXPECT_EQ(barrel.layer(), 23);
    killer.onTriggerEnter(bodyBox);
    EXPECT_FALSE(rip.DeadBody) << "a barrel that met sand never kills again";
    killer.ResetPosition();
    killer.onTriggerEnter(bodyBox);
    EXPECT_TRUE(rip.DeadBody) << "until its reset";
}

TEST(DropWoodToKillTest, SandDropsTheLogsAndTheResetHoldsThemUpAgain) {
    PlatformRig r;
    auto& o = r.make("Logs", 0, 0);
    auto& right = r.make("Right", 1, 3);
    auto& left = r.make("Left", -1, 3);
    // A tilt other than zero shows that the reset restores the log's own starting angle and does
    // not just level it.
    right.transform().setLocalEulerAngles({0, 0, 20});
    auto* rb = &right.addComponent<engine::Rigidbody2D>();
    auto* lb = &left.addComponent<engine::Rigidbody2D>();
    auto& logs = o.addComponent<Kestrune_456::DropWoodToKill>();
    logs.RightWood = &right.transform();
    logs.LeftWood = &left.transform();
    r.frames(1);
    r.driver->SetSlot(Shadow_Material::Slot::DropWoodToKill, &logs);
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
    logs.SandEntered();
    r.frames(2);
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(lb->constraints(), engine::RigidbodyConstraints2D::None);
    EXPECT_EQ(r.plays(205), 1);
    EXPECT_TRUE(logs.shake);
    // Turning the log by hand stands in for a tumble, so the reset has something definite to undo.
    right.transform().setLocalEulerAngles({0, 0, 70});
    for (int i = 0; i < 3; ++i) logs.ResetValue();
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
    // Besides becoming kinematic again the log is frozen on all axes, the reverse of the None it
    // had while falling.
    EXPECT_EQ(rb->constraints(), engine::RigidbodyConstraints2D::FreezeAll);
    EXPECT_NEAR(r.angle(right), 20, 1e-3f);
    EXPECT_FALSE(logs.shake);
}

// Landings add up to a break at three. The first counts however soft it is, and later ones count
// when DownJump is set. The platform sinks to -0.05 at the first and -0.15 at the second, and
// falls at the third.
TEST(KickPlatformTest, TheThirdCountedLandingBreaksIt) {
    PlatformRig r;
    auto& plat = r.make("Kick", 0, 0);
    auto& box = r.make("Crate", 0, 0.5f);
    auto& k = plat.addComponent<Kestrune_456::KickPlatform>();
    k.ClimbingObject = &box.transform();
    k.maxPosition = {0, -3};
    auto& boy = r.make("Boy", 0, 1);
    auto& playBoy = boy.addComponent<Kestrune_456::Play_Boy>();
    playBoy.setEnabled(false);
    auto& stick = boy.addComponent<Kestrune_456::MovingPlatformStick>();
    auto& body = r.make("Body", 0, 1, &boy);
    r.frames(1);

    k.Landed(body); // soft: the first counts anyway
    EXPECT_EQ(k.JumpDamages, 1);
    EXPECT_TRUE(playBoy.AcssesDownJump);
    EXPECT_FLOAT_EQ(r.y(plat), -0.05f);
    k.Landed(body); // soft: not counted
    EXPECT_EQ(k.JumpDamages, 1);
    // A counted landing uses the flag up, so it has to be set again before each hard landing.
    playBoy.DownJump = true;
    k.Landed(body);
    EXPECT_EQ(k.JumpDamages, 2);
    EXPECT_FALSE(playBoy.DownJump);
    EXPECT_FLOAT_EQ(r.y(plat), -0.15f);
    EXPECT_FALSE(k.Drop);
    playBoy.DownJump = true;
    k.Landed(body);
    EXPECT_TRUE(k.Drop);
    EXPECT_TRUE(k.block);
    EXPECT_TRUE(stick.Physics2D_Update) << "the boy rides it down";
    // The boy may jump down on an intact platform, and this permission is withdrawn once it
    // breaks.
    EXPECT_FALSE(playBoy.AcssesDownJump);
    playBoy.DownJump = true;
    k.Landed(body);
    EXPECT_EQ(k.JumpDamages, 3) << "broken, it ignores him";
    r.frames(64 * 3);
    EXPECT_FALSE(k.Drop);
    EXPECT_FLOAT_EQ(r.y(plat), -3);
    // The crate ends 1.7 above the platform, at -1.3, although it started only 0.5 above it. It is
    // placed at a fixed offset and does not keep its first distance.
    EXPECT_FLOAT_EQ(r.y(box), -3 + 1.7f);
    // The ride ends with the fall, otherwise the boy would stay tied to a platform that no longer
    // moves.
    EXPECT_FALSE(stick.Physics2D_Update);
    EXPECT_EQ(r.plays(38), 1);

    for (int i = 0; i < 3; ++i) k.ResetValue();
    EXPECT_FLOAT_EQ(r.y(plat), 0);
    EXPECT_FLOAT_EQ(r.y(box), 0.5f);
    EXPECT_FALSE(k.block);
    k.Landed(body);
    EXPECT_EQ(k.JumpDamages, 1) << "it counts afresh";
}

TEST(KickPlatformTest, AResetDuringTheFallEndsIt) {
    PlatformRig r;
    auto& plat = r.make("Kick", 0, 0);
    auto& k = plat.addComponent<Kestrune_456::KickPlatform>();
    // A floor this far down cannot be reached in ten frames, so the reset surely comes in
    // mid-fall.
    k.maxPosition = {0, -30};
    auto& boy = r.make("Boy", 0, 1);
    auto& playBoy = boy.addComponent<Kestrune_456::Play_Boy>();
    playBoy.setEnabled(false);
    r.frames(1);
    k.Landed(boy);
    // The soft landing above counts as the first, so two hard ones reach the three that break it.
    for (int i = 0; i < 2; ++i) {
        playBoy.DownJump = true;
        k.Landed(boy);
    }
    r.frames(10);
    ASSERT_TRUE(k.Drop);
    k.ResetValue();
    // Further frames after the reset show that the fall does not resume. Checking at once would
    // miss a drop that was still running.
    r.frames(10);
    EXPECT_FLOAT_EQ(r.y(plat), 0);
    EXPECT_NEAR(r.angle(plat), 0, 1e-3f);
}

} // namespace
