/*
 * Runs the platform mechanisms of level sections 11 to 13 in the demo world. A plain walker object
 * standing in a section gets its piece made; the tests then look the mechanisms up by object name
 * and set them going through their methods, flags or driver slot instead of by keys. Each test
 * moves, checks, respawns and checks again twice over, so the second round starts from what the
 * reset left behind. The log is captured from before the scene loads and must end with no warning
 * about these mechanisms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneRunner.h"
#include "frame/AccessGetScript.h"
#include "frame/LevelCreater.h"
#include "frame/LevelPrefabCreater.h"
#include "frame/ResetPrefab.h"
#include "frame/Shadow_Material.h"
#include "hazards/GrundTriggerSwitch.h"
#include "mechanisms/AsxePlatform.h"
#include "mechanisms/DestroyChilds.h"
#include "mechanisms/FlyAndSlidePlatform.h"
#include "mechanisms/KickPlatform.h"
#include "mechanisms/PlatformMoveController2D.h"
#include "mechanisms/SwiftPlatformWithGearSwitch.h"
#include "mechanisms/TriggerForDistroy.h"
#include "player/Play_Boy.h"
#include "support/SkipTitle.h"

using namespace kestrune::engine;
using namespace Kestrune_456;

namespace {

// The demo world with a stand-in walker that makes a section's piece while it stands in the section.
struct PlatformWorld {
    // Members are initialised in this order: world binds to the runner's world, so runner must
    // come first, and log exists before the constructor body loads the scene, so warnings from the
    // load are caught too.
    SceneRunner runner;
    World& world = runner.world();
    LevelCreater* creater = nullptr;
    Object* walker = nullptr;
    LogCapture log;

    PlatformWorld() {
        std::string error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        creater = world.findFirst<LevelCreater>();
        kestrune::test::skipTitle(world);
        walker = &world.createObject("Walker");
        walker->setTag("Player");
        // Without gravity the walker keeps the height enter() gives it, 5 above the section's
        // origin, instead of falling during the frames run there.
        walker->addComponent<Rigidbody2D>().setGravityScale(0);
        walker->addComponent<BoxCollider2D>().setSize(Vector2(0.35f, 2.15f));
    }
    // Stands the walker in the section and returns its piece.
    Object* enter(int level) {
        // Levels count from 1 and the list from 0, so level 11 is entry 10.
        LevelPrefabCreater& zone = *creater->mainPrefabs[static_cast<size_t>(level - 1)].get();
        const Vector3 origin = zone.ParentObject->position();
        walker->transform().setPosition(origin + Vector3(20, 5, 0));
        // The zone gets three frames to make its piece before it is read; the tests assert that
        // the result is not null before using it.
        runner.runFrames(3);
        return zone.livePiece();
    }
    template <class T>
    T* in(Object* piece, const char* name) {
        // A null piece or a name that is not found ends in nullptr rather than a crash; the
        // component is asked of the named object itself.
        Transform* t = piece ? piece->transform().findDeep(name) : nullptr;
        return t ? t->gameObject().getComponent<T>() : nullptr;
    }
    Shadow_Material* driver() { return world.findFirst<AccessGetScript>()->shadow_Material_.get(); }
    // A respawn puts back every hub of the piece; three in a row must equal one.
    void respawn(Object* piece) {
        for (int i = 0; i < 3; ++i) {
            piece->getComponent<ResetPrefab>()->ResetPrifabAll();
            // The frame after each reset lets it play out before the next one, and gives the last
            // one a frame before the caller's checks.
            runner.runFrames(1);
        }
    }
    // Warnings about the platform mechanisms or their scene data (others' partners are not ours to judge).
    std::string warnings() const {
        static const char* const kClasses[] = {
            "AsxePlatform", "DubbleAsxePlatform", "SwiftPlatformWithGearSwitch", "ClimbWallSwitch",
            "RotatDropPlatform", "SlidePlatform", "PlatformMoveController2D", "MovingPlat",
            "BoxColliderMovingPlatform", "FallingSand", "FlyAndSlidePlatform", "DestroyChilds", "TriggerForDistroy",
            "BridgBarule", "RIP_Trigger", "DropWoodToKill", "KickPlatform", "JointRotatPlatform", "ScalarPlatform",
            "SchalRotatPlatform", "SwitchBridge", "level-1"};
        std::string all;
        for (const auto& e : log.entries())
            if (e.level != LogLevel::Message)
                for (const char* c : kClasses)
                    if (e.text.find(c) != std::string::npos) {
                        // One hit is enough: a text naming FlyAndSlidePlatform already matches
                        // SlidePlatform, and the break keeps it from being listed twice.
                        all += e.text + "\n";
                        break;
                    }
        return all;
    }
};

} // namespace

TEST(PlatformSections, LevelElevenTheAxlePairRidesAndIsBackAfterARespawn) {
    PlatformWorld d;
    Object* piece = d.enter(11);
    ASSERT_NE(piece, nullptr);
    auto* axle = d.in<AsxePlatform>(piece, "Axle Pair");
    ASSERT_NE(axle, nullptr);
    ASSERT_NE(d.in<SwiftPlatformWithGearSwitch>(piece, "Lever Pair"), nullptr);
    Transform* rising = axle->transform().child(0);
    const float y0 = rising->position().y;
    d.driver()->SetSlot(Shadow_Material::Slot::AsxePlatform, axle); // as its activation field does
    for (int ride = 0; ride < 2; ++ride) {
        axle->Entry(); // the boy steps on
        // The peak over the 480 frames is kept because the platform may be on its way down again
        // by the end; as it starts from y0, a ride that never rises fails the 2.9 check below.
        float top = y0;
        for (int i = 0; i < 60 * 8; ++i) {
            d.runner.runFrames(1);
            top = std::fmax(top, rising->position().y);
        }
        EXPECT_GT(top, y0 + 2.9f) << "ride " << ride;
        d.respawn(piece);
        EXPECT_FALSE(axle->Swift);
        EXPECT_FLOAT_EQ(rising->position().y, y0);
    }
    EXPECT_EQ(d.warnings(), "");
}

TEST(PlatformSections, LevelTwelveTheLoopRunsTheSlideOutSlidesAndBothAreBackAfterARespawn) {
    PlatformWorld d;
    Object* piece = d.enter(12);
    ASSERT_NE(piece, nullptr);
    auto* loop = d.in<PlatformMoveController2D>(piece, "Looping Platform");
    auto* fly = d.in<FlyAndSlidePlatform>(piece, "Slide Out");
    ASSERT_NE(loop, nullptr);
    ASSERT_NE(fly, nullptr);
    auto* plate = d.in<GrundTriggerSwitch>(piece, "Arrow Plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(plate->Arrows.Wait) << "the volley waits for the slide-out";
    const Vector3 home = loop->transform().position();
    Transform* slide = fly->transform().child(1);
    const float slideX = slide->position().x;
    for (int round = 0; round < 2; ++round) {
        loop->trigger = true; // the activation trigger in its zone
        d.driver()->SetSlot(Shadow_Material::Slot::FlyAndSlidePlatform, fly);
        fly->Click = true;
        d.runner.runFrames(60 * 4);
        // A distance serves here whichever way the loop has gone by this frame.
        EXPECT_GT(Vector3::Distance(loop->transform().position(), home), 1.0f) << "round " << round;
        EXPECT_GT(slide->position().x, slideX + 1.0f);
        EXPECT_FALSE(plate->Arrows.Wait) << "the slide-out lets the volley fly";
        // Cleared before the respawn, which runs frames of its own: a loop still triggered could
        // leave home again before the check.
        loop->trigger = false;
        d.respawn(piece);
        EXPECT_LT(Vector3::Distance(loop->transform().position(), home), 1e-3f);
        EXPECT_FLOAT_EQ(slide->position().x, slideX);
        EXPECT_FALSE(fly->Click);
        EXPECT_TRUE(plate->Arrows.Wait) << "and it waits again after the respawn";
    }
    d.driver()->ClearSlot(Shadow_Material::Slot::FlyAndSlidePlatform);
    EXPECT_EQ(d.warnings(), "");
}

TEST(PlatformSections, LevelThirteenTheFloorCrumblesTheKickedPlatformBreaksAndBothAreBackAfterARespawn) {
    PlatformWorld d;
    Object* piece = d.enter(13);
    ASSERT_NE(piece, nullptr);
    auto* floor = d.in<DestroyChilds>(piece, "Crumbling Floor");
    auto* kick = d.in<KickPlatform>(piece, "Kicked Platform");
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(kick, nullptr);
    // The landings need the real boy: the walker is given no Play_Boy, whose DownJump flag is set
    // below.
    Object* boy = d.world.findFirst<Play_Boy>() ? &d.world.findFirst<Play_Boy>()->gameObject() : nullptr;
    ASSERT_NE(boy, nullptr);
    auto* playBoy = boy->getComponent<Play_Boy>();
    const float kickY = kick->transform().position().y;
    for (int round = 0; round < 2; ++round) {
        floor->Break();
        d.runner.runFrames(60 * 4);
        for (const auto& p : floor->child) EXPECT_LT(p->A, 0.0f) << "round " << round;
        kick->Landed(*boy);
        for (int i = 0; i < 2; ++i) {
            // Three landings in all: the first as it comes, then two with DownJump set afresh
            // before each. Together they must leave the platform 2.3 lower.
            playBoy->DownJump = true;
            kick->Landed(*boy);
        }
        d.runner.runFrames(60 * 2);
        EXPECT_NEAR(kick->transform().position().y, kickY - 2.3f, 1e-3f);
        d.respawn(piece);
        // The floor must be whole again: A back from below zero to exactly 1, and each piece on
        // layer 23.
        for (const auto& p : floor->child) {
            EXPECT_EQ(p->A, 1.0f);
            EXPECT_EQ(p->gameObject().layer(), 23);
        }
        EXPECT_FLOAT_EQ(kick->transform().position().y, kickY);
        EXPECT_FALSE(kick->block);
    }
    EXPECT_EQ(d.warnings(), "");
}
