/*
 * Checks that a LevelPrefabCreater keeps at most one live piece, made by ResetPrefab or by the boy
 * entering the zone and taken away by DestroyLevel or by his leaving. Removal has two stages:
 * livePiece() reads null at once, while the objects and the Refs to them go when a frame runs. The
 * tests therefore read old pointers before that frame and count children after it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "frame/LevelChainFixture.h"

using namespace kestrune::engine;
using namespace kestrune::test;
using Kestrune_456::LevelPrefabCreater;

namespace {

// 'Zone' makes 'Piece' below 'Pieces', which is off the origin, so world and local positions
// differ. 'Empty zone' names neither a template nor a parent.
struct LevelPrefabCreaterTest : ::testing::Test, LevelChainFixture {
    LevelPrefabCreater* zone = nullptr;
    LevelPrefabCreater* empty = nullptr;
    Object* pieces = nullptr;

    void SetUp() override {
        Log::resetOnce();
        ASSERT_TRUE(load(R"({"objects":[
          {"id":1,"name":"Pieces","position":[0,-2]},
          {"id":2,"name":"Zone","position":[40,3],"components":[
            {"type":"LevelPrefabCreater","fields":{"LevalPrefab":"Piece","ParentObject":{"ref":1}}}]},
          {"id":3,"name":"Empty zone","components":[{"type":"LevelPrefabCreater"}]}]})"))
            << error;
        zone = world.find("Zone")->getComponent<LevelPrefabCreater>();
        empty = world.find("Empty zone")->getComponent<LevelPrefabCreater>();
        pieces = world.find("Pieces");
    }
};

} // namespace

TEST_F(LevelPrefabCreaterTest, MakesThePieceUnderItsParentAtTheZonesPosition) {
    EXPECT_EQ(zone->livePiece(), nullptr);
    zone->ResetPrefab();
    Object* piece = zone->livePiece();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->name(), "Piece(Clone)");
    EXPECT_EQ(zone->storeTheCreation.get(), piece);
    EXPECT_EQ(piece->transform().parent(), &pieces->transform());
    // The piece takes the zone's world position: with the parent's (0, -2) added it would stand at
    // (40, 1). 'Late' has the local offset (2, 0), hence x = 42 below.
    EXPECT_EQ(piece->transform().position(), Vector3(40, 3, 0));
    EXPECT_EQ(piece->transform().find("Late")->position(), Vector3(42, 3, 0));
}

TEST_F(LevelPrefabCreaterTest, DestroyingThePieceResetsEveryHubFirstAndLeavesNoReference) {
    zone->ResetPrefab();
    Object* piece = zone->livePiece();
    auto* early = piece->transform().find("Early")->gameObject().getComponent<CountingMechanism>();
    auto* late = piece->transform().find("Late")->gameObject().getComponent<CountingMechanism>();
    // The raw pointers serve for the counts before the frame; the Refs are what can be asked after
    // it, when the components are gone.
    Ref<CountingMechanism> earlyRef(early), lateRef(late);
    // Something the piece made at run time and keeps under itself goes with it.
    Ref<Object> made(&world.createObject("Dust", &piece->transform()));

    zone->DestroyLevel();
    EXPECT_EQ(early->resets, 1) << "every hub resets before the piece goes, whatever its level";
    EXPECT_EQ(late->resets, 2);
    EXPECT_EQ(zone->livePiece(), nullptr);
    EXPECT_EQ(zone->storeTheCreation.get(), nullptr);
    zone->DestroyLevel(); // nothing live any more: no second reset
    world.runFrame(0.02f);
    EXPECT_FALSE(earlyRef);
    EXPECT_FALSE(lateRef);
    EXPECT_FALSE(made);
    EXPECT_EQ(pieces->transform().childCount(), 0);
}

TEST_F(LevelPrefabCreaterTest, ARebuildReplacesTheLivePieceAndAnEmptyTemplateDoesNothing) {
    zone->ResetPrefab();
    Object* first = zone->livePiece();
    zone->ResetPrefab();
    Object* second = zone->livePiece();
    ASSERT_NE(second, nullptr);
    // first is not freed until a frame runs, so the new piece cannot reuse its address and the
    // comparison is meaningful.
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->isDestroying());
    world.runFrame(0.02f);
    EXPECT_EQ(pieces->transform().childCount(), 1) << "one piece only";

    // Without a template name there is nothing to make, reset or destroy, and the calls must
    // simply return.
    empty->ResetPrefab();
    empty->DestroyLevel();
    empty->Refresh_Child(0);
    empty->ResetAllStandingInLevel();
    EXPECT_EQ(empty->livePiece(), nullptr);
    // A piece counts as four objects: its root, 'Early', 'Late' and 'Wall'.
    EXPECT_EQ(world.objects().size(), 3u + 4u) << "the three scene objects and the one live piece";
}

TEST(LevelPrefabCreater, AMissingTemplateIsLoggedAndLeavesNoPiece) {
    LevelChainFixture f;
    ASSERT_TRUE(f.load(R"({"objects":[{"id":1,"name":"Zone","components":[{"type":"LevelPrefabCreater"}]}]})"))
        << f.error;
    auto* zone = f.world.findFirst<LevelPrefabCreater>();
    zone->LevalPrefab.name = "../../etc/passwd"; // set by code, so never checked by the loader
    LogCapture log;
    zone->ResetPrefab();
    EXPECT_EQ(zone->livePiece(), nullptr);
    EXPECT_FALSE(log.entries().empty());
    // With no piece left by the failed build, these calls have nothing to act on and must still
    // return.
    zone->DestroyLevel();
    zone->Refresh_Child(3);
}

// The zone through the physics events: the boy's colliders (tag "Player") make the piece on entering
// and reset and destroy it on leaving; other colliders do nothing.
TEST_F(LevelPrefabCreaterTest, TheBoyEnteringAndLeavingTheZoneMakesAndDestroysThePiece) {
    Object& zoneObject = zone->gameObject();
    zoneObject.addComponent<BoxCollider2D>().setTrigger(true);
    // The piece hangs below 'Pieces', not below the zone, so it does not inherit this scale.
    zoneObject.transform().setLocalScale(Vector3(10, 10, 1));

    // Only a root gets a Rigidbody2D of its own; a child's collider goes along with its parent.
    // Without gravity a body does not fall between the frames.
    auto body = [&](const char* name, const char* tag, Transform* parent) -> Object& {
        Object& o = world.createObject(name, parent);
        o.setTag(tag);
        if (!parent) o.addComponent<Rigidbody2D>().setGravityScale(0);
        o.addComponent<BoxCollider2D>();
        return o;
    };
    Object& boy = body("Boy", "Player", nullptr);
    body("Boy feet", "Player", &boy.transform()); // a second collider of the boy
    Object& box = body("Crate", "BoxObject", nullptr);
    boy.transform().setPosition(Vector3(0, 0, 0));
    box.transform().setPosition(Vector3(0, 3, 0));
    world.runFrame(0.02f);

    // The crate stays in the zone from here on, so the boy's later leaving must remove the piece
    // even with another collider inside.
    box.transform().setPosition(Vector3(40, 3, 0));
    world.runFrame(0.02f);
    EXPECT_EQ(zone->livePiece(), nullptr) << "only the boy makes the piece";

    boy.transform().setPosition(Vector3(40, 3, 0));
    world.runFrame(0.02f);
    Object* piece = zone->livePiece();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(pieces->transform().childCount(), 1) << "two colliders of the boy entering make one piece";
    Ref<CountingMechanism> late(piece->transform().find("Late")->gameObject().getComponent<CountingMechanism>());
    // Staying inside for ten frames must not rebuild the piece; the same pointer shows it.
    for (int i = 0; i < 10; ++i) world.runFrame(0.02f);
    EXPECT_EQ(zone->livePiece(), piece);

    boy.transform().setPosition(Vector3(0, 0, 0));
    world.runFrame(0.02f);
    EXPECT_EQ(zone->livePiece(), nullptr);
    world.runFrame(0.02f);
    EXPECT_FALSE(late) << "the piece is gone and no reference to it dangles";
    EXPECT_EQ(pieces->transform().childCount(), 0);

    boy.transform().setPosition(Vector3(40, 3, 0));
    world.runFrame(0.02f);
    EXPECT_NE(zone->livePiece(), nullptr) << "entering again makes a fresh piece";
}
