// Big dust clouds from the demo world's cloud template.
#include "frame/Big_Dust_Runner.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneRunner.h"
#include "frame/Big_Dust.h"

namespace {

using namespace kestrune::engine;
using Kestrune_456::Big_Dust;
using Kestrune_456::Big_Dust_Runner;

// A power of two is exact in binary floating point, so adding up frame times brings in no rounding
// drift.
constexpr float kDt = 1.0f / 64;

TEST(Big_Dust_RunnerTest, ACloudAppearsAtTheSpawnerRisesForAboutTwoSecondsAndFadesOverTenThenGoes) {
    SceneRunner runner;
    World& w = runner.world();
    Object& parent = w.createObject("Ceiling");
    parent.transform().setPosition({10, 4, 0});
    Object& o = w.createObject("Spawner", &parent.transform());
    o.transform().setLocalPosition({2, -1, 0});
    auto& spawner = o.addComponent<Big_Dust_Runner>();
    spawner.Big_Dust_Gamobject.name = "big-dust";
    runner.runFrames(1, kDt);
    // Counted after the first frame and before the spawn, so the equal count at the end shows that
    // the cloud left no object behind.
    const std::size_t before = w.objects().size();

    spawner.Play_Gameobject();
    Object* cloud = spawner.creatObject.get();
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->transform().parent(), &o.transform());
    EXPECT_NEAR(cloud->transform().position().x, 12, 1e-5);
    EXPECT_NEAR(cloud->transform().position().y, 3, 1e-5);
    auto* sprite = cloud->getComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    double peakAt = 0;
    float peak = 0;
    // The Ref turns empty once the cloud is destroyed, while the raw sprite pointer would dangle.
    // That is why ref is tested again after each frame, before sprite is read. The 20 s limit ends
    // the loop if the cloud never goes.
    Ref<Object> ref(cloud);
    while (ref && w.time().time() < 20) {
        runner.runFrames(1, kDt);
        if (ref && sprite->color.a > peak) {
            peak = sprite->color.a;
            peakAt = w.time().time();
        }
    }
    EXPECT_FALSE(ref);
    // World time also includes the one frame run before the spawn, hence the added kDt: 1 / 0.6 +
    // 1 / 64 is about 1.68 s, give or take three frames.
    EXPECT_NEAR(peakAt, 1.0 / 0.6 + 1 * kDt, 3 * kDt);
    EXPECT_NEAR(w.time().time() - peakAt, 10, 0.1);
    EXPECT_EQ(w.objects().size(), before);
}

TEST(Big_Dust_RunnerTest, ResetRemovesOnlyTheCloudMadeLastAndIsHarmlessWhenItIsGone) {
    SceneRunner runner;
    World& w = runner.world();
    auto& spawner = w.createObject("Spawner").addComponent<Big_Dust_Runner>();
    spawner.Big_Dust_Gamobject.name = "big-dust";
    runner.runFrames(1, kDt);
    spawner.Play_Gameobject();
    // Copied now because the next Play_Gameobject overwrites creatObject.
    Ref<Object> first = spawner.creatObject;
    spawner.Play_Gameobject();
    Ref<Object> second = spawner.creatObject;
    spawner.Play_Gameobject_Reset();
    runner.runFrames(1, kDt);
    EXPECT_TRUE(first) << "an overwritten cloud fades out by itself";
    EXPECT_FALSE(second);
    // The last cloud is already gone here, so this call only has to return without failing.
    spawner.Play_Gameobject_Reset();

    LogCapture log;
    spawner.Big_Dust_Gamobject.name = "";
    spawner.Play_Gameobject();
    EXPECT_TRUE(log.contains("no cloud template"));
}

} // namespace
