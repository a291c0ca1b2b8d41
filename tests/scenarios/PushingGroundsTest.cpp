// Level section 5 of the demo world played with keys: the crawl tunnel, the boxes, the handle door,
// a ride, and a respawn that puts the boxes back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneRunner.h"
#include "frame/LevelCreater.h"
#include "player/MovingPlatformStick.h"
#include "player/ObjectController.h"
#include "player/ObjectWightSpeed.h"
#include "player/Play_Boy.h"
#include "player/SlidDownPlayer.h"
#include "support/SkipTitle.h"

using namespace kestrune::engine;
using Kestrune_456::LevelCreater;
using Kestrune_456::MovingPlatformStick;
using Kestrune_456::ObjectController;
using Kestrune_456::ObjectWightSpeed;
using Kestrune_456::Play_Boy;
using Kestrune_456::SlidDownPlayer;

namespace {

// The demo world with the boy put into level section 5 (positions are the section's).
struct Grounds {
    SceneRunner runner;
    Play_Boy* boy = nullptr;
    ObjectController* objects = nullptr;
    Vector3 origin;
    int frame = 0;

    explicit Grounds(const std::string& script) {
        std::string error;
        EXPECT_TRUE(runner.setInputScript(script, "grounds.txt", error)) << error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        boy = runner.world().findFirst<Play_Boy>();
        kestrune::test::skipTitle(runner.world());
        Object* section = runner.world().find("Level Section 5");
        EXPECT_NE(section, nullptr);
        if (section) origin = section->transform().position();
        if (boy) objects = boy->gameObject().getComponent<ObjectController>();
    }
    void put(float x, float y = 0) { boy->transform().setPosition(origin + Vector3(x, y, 0)); }
    void until(int f) {
        while (frame < f) {
            runner.runFrame(1.0f / 60.0f);
            ++frame;
        }
    }
    float x() const { return boy->transform().position().x - origin.x; }
    Object* live(const char* name) {
        for (const auto& o : runner.world().objects())
            if (o->name() == name && o->activeInHierarchy()) return o.get();
        return nullptr;
    }
    float xOf(const char* name) {
        Object* o = live(name);
        return o ? o->transform().position().x - origin.x : -1000;
    }
};

} // namespace

TEST(PushingGrounds, CrawlPushPullAndTheLevelResetPutsTheBoxesBack) {
    Grounds g("10 press right\n230 release right\n240 press leftctrl\n250 press left\n330 release left\n"
              "330 release leftctrl\n");
    ASSERT_NE(g.boy, nullptr);
    ASSERT_NE(g.objects, nullptr);
    g.put(-3);
    auto* slid = g.boy->gameObject().getComponent<SlidDownPlayer>();
    ASSERT_NE(slid, nullptr);

    // In the tunnel: crouched, slower, no jump.
    g.until(100);
    EXPECT_NEAR(slid->SlidDownValue, 1.5f, 0.01f);
    EXPECT_NEAR(g.boy->gameObject().getComponent<BoxCollider2D>()->size().y, 1.35f, 0.01f);
    EXPECT_GE(g.boy->Sliding_PlayerSpeed, 29);
    EXPECT_TRUE(slid->inUnderGrundNoJump);

    // Out of it, just short of the stacked boxes (he meets them a few frames later): the push moves them at
    // the stack's speed.
    g.until(165);
    const float boxStart = g.xOf("Box");
    EXPECT_NEAR(boxStart, 10, 0.01f);
    bool pushed = false;
    while (g.frame < 230) {
        g.until(g.frame + 1);
        pushed |= g.objects->OnPush;
    }
    EXPECT_TRUE(pushed);
    const float afterPush = g.xOf("Box");
    EXPECT_GT(afterPush, boxStart + 1.0f);
    Object* box = g.live("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_GT(box->getComponent<ObjectWightSpeed>()->My_Wight, 10) << "the box on top weighs on it";

    // Ctrl and walking back pulls the box his hands are on: the top one of the stack.
    const float topBefore = g.xOf("Stacked Box");
    g.until(315);
    EXPECT_TRUE(g.objects->OnPush);
    EXPECT_LT(g.xOf("Stacked Box"), topBefore - 0.5f);
    g.until(330);

    // The level reset (the respawn's chain) puts the boxes back where they stood.
    g.until(340);
    auto* levels = g.runner.world().findFirst<LevelCreater>();
    ASSERT_NE(levels, nullptr);
    levels->Refresh_all();
    g.until(345);
    EXPECT_NEAR(g.xOf("Box"), 10, 0.05f);
    EXPECT_NEAR(g.xOf("Stacked Box"), 10.3f, 0.05f);
}

TEST(PushingGrounds, HoldTheDoorHandleAndRideTheTurningSlab) {
    Grounds g("5 press leftctrl\n30 press left\n60 release left\n60 release leftctrl\n");
    ASSERT_NE(g.boy, nullptr);
    g.put(31.9f);
    Object* door = g.live("Sliding Door");
    ASSERT_NE(door, nullptr);
    const float doorStart = door->transform().position().x;
    g.until(28);
    EXPECT_TRUE(g.objects->itsReadyToOpen) << "he holds the handle on his side";
    g.until(60);
    EXPECT_TRUE(g.boy->itsReadyToOpenPlayer);
    EXPECT_LT(door->transform().position().x, doorStart - 0.2f) << "the door follows his pull";

    // On the turning slab, a unit right of its centre, he is carried round with it.
    g.until(70);
    g.put(45.0f, 4.65f);
    g.until(90);
    auto* ride = g.boy->gameObject().getComponent<MovingPlatformStick>();
    ASSERT_NE(ride, nullptr);
    EXPECT_TRUE(ride->hitCanter);
    const float y0 = g.boy->transform().position().y;
    g.until(150);
    EXPECT_GT(g.boy->transform().position().y, y0 + 0.04f) << "a second at 4 degrees a second lifts his side";
}

TEST(PushingGrounds, TheLeverSlidesTheSlabAndTheBoyRidesIt) {
    // He holds the start-or-stop lever (the grab key) and throws it to the right.
    Grounds g("5 press jump\n10 press right\n200 release right\n205 release jump\n");
    ASSERT_NE(g.boy, nullptr);
    g.put(33.6f);
    Object* slab = g.live("Sliding Slab");
    ASSERT_NE(slab, nullptr);
    const float slabStart = slab->transform().position().x;
    g.until(210);
    EXPECT_GT(slab->transform().position().x, slabStart + 0.3f) << "the lever slides the slab";
    // On the moving slab he goes with it, and the physics world steps with the frames meanwhile.
    const float onSlab = slab->transform().position().x - g.origin.x;
    g.put(onSlab, 0.02f);
    g.until(230);
    const float boy0 = g.x(), slab0 = slab->transform().position().x;
    g.until(290);
    EXPECT_NEAR(g.x() - boy0, slab->transform().position().x - slab0, 0.02f);
    EXPECT_GT(g.x() - boy0, 0.3f);
    EXPECT_EQ(Physics2D::simulationMode(g.runner.world()), SimulationMode2D::Update);
}
