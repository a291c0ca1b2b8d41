// Dust-puff bursts from the demo world's puff template, through the real loop.
#include "frame/DropDust.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneRunner.h"
#include "frame/SingalDustDrop.h"

namespace {

using namespace kestrune::engine;
using Kestrune_456::DropDust;
using Kestrune_456::SingalDustDrop;

constexpr float kDt = 1.0f / 64;

struct DustFixture : ::testing::Test {
    SceneRunner runner;
    World& w = runner.world();

    void SetUp() override { Log::resetOnce(); }

    DropDust& emitter(const char* name, float count = 4, float every = 1) {
        Object& o = w.createObject(name);
        o.transform().setPosition({3, 2, 0});
        auto& d = o.addComponent<DropDust>();
        d.PrefabObject.name = "dust-puff";
        d.Count = count;
        d.NewCreateTime = every;
        d.scale = {0.8f, 0.5f};
        d.Speed = 0.5f;
        return d;
    }
    int puffs() {
        std::vector<SingalDustDrop*> all;
        w.findAll(all);
        return static_cast<int>(all.size());
    }
    double now() { return w.time().time(); }
    void frames(int n) { runner.runFrames(n, kDt); }
    // Runs `seconds` and returns the times at which the emitter's latest puff changed.
    std::vector<double> watch(DropDust& d, double seconds) {
        std::vector<double> at;
        Object* last = d.creatObject.get();
        const double end = now() + seconds;
        while (now() < end) {
            frames(1);
            if (d.creatObject.get() != last && d.creatObject.get()) at.push_back(now());
            last = d.creatObject.get();
        }
        return at;
    }
};

TEST_F(DustFixture, ABurstMakesCountPuffsNewCreateTimeApartStartingAtOnce) {
    DropDust& d = emitter("Emitter");
    frames(1);
    d.Play_Partical();
    const double t0 = now();
    EXPECT_EQ(puffs(), 1) << "the first puff comes at once";
    EXPECT_TRUE(d.drop);
    const auto at = watch(d, 4.5);
    ASSERT_EQ(at.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[static_cast<size_t>(i)] - t0, i + 1, 1.5 * kDt);
    EXPECT_EQ(puffs(), 4);
    EXPECT_FALSE(d.drop);
    EXPECT_EQ(d.countCreate, 0);

    // A Count of 1 or less still makes one puff.
    DropDust& single = emitter("Single", 0.5f);
    frames(1);
    const int before = puffs();
    single.Play_Partical();
    EXPECT_EQ(puffs(), before + 1);
    EXPECT_FALSE(single.drop);
    Object* only = single.creatObject.get();
    frames(64 * 2);
    EXPECT_EQ(single.creatObject.get(), only);
}

TEST_F(DustFixture, APuffTakesItsEmitterSettingsTiltsSinksFadesAndRemovesItself) {
    DropDust& d = emitter("Emitter", 1);
    d.brighness = 0.5f;
    frames(1);
    const std::size_t objectsBefore = w.objects().size();
    d.Play_Partical();
    Object* puff = d.creatObject.get();
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->transform().parent(), &d.transform());
    frames(1);
    auto* s = puff->getComponent<SingalDustDrop>();
    auto* sprite = puff->getComponent<SpriteRenderer>();
    ASSERT_TRUE(s && sprite);
    EXPECT_FLOAT_EQ(s->Limit, 0.5f);
    EXPECT_FLOAT_EQ(s->Speed, 0.5f);
    EXPECT_FLOAT_EQ(puff->transform().localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(puff->transform().localScale().y, 0.5f);
    EXPECT_EQ(puff->transform().localScale().z, 0);
    float z = puff->transform().eulerAngles().z;
    if (z > 180) z -= 360;
    EXPECT_EQ(z, std::round(z)) << "a whole number of degrees";
    EXPECT_GE(z, -35);
    EXPECT_LE(z, 34);

    // Peak just above its limit after about 0.83 s, sinking along its tilted down direction.
    const Vector3 start = puff->transform().position();
    const double t1 = now();
    float peak = 0;
    double peakAt = 0;
    while (!s->braitAndDeme) {
        frames(1);
        peak = sprite->color.a;
        peakAt = now();
    }
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 0.52f);
    const Vector3 moved = puff->transform().position() - start;
    const Vector3 down = puff->transform().transformDirection(Vector3(0, -1, 0));
    EXPECT_NEAR(moved.magnitude(), 0.5 * (peakAt - t1), 0.02);
    EXPECT_GT(Vector3::Dot(moved.normalized(), down), 0.999f);
    // Fades out at 0.3 x limit = 0.15 per second, then is gone.
    frames(64);
    EXPECT_NEAR(sprite->color.a, peak - 0.15f, 0.01f);
    Ref<Object> ref(puff);
    runner.runFrames(64 * 2, kDt);
    EXPECT_TRUE(ref) << "still fading";
    runner.runFrames(64 * 1, kDt);
    EXPECT_FALSE(ref);
    EXPECT_EQ(w.objects().size(), objectsBefore);
}

TEST_F(DustFixture, ResetDuringABurstRemovesOnlyTheLastPuffAndThePendingWaitStillMakesOne) {
    DropDust& d = emitter("Emitter");
    frames(1);
    d.Play_Partical();
    frames(64 + 8); // two puffs so far
    ASSERT_EQ(puffs(), 2);
    Ref<Object> last = d.creatObject;
    d.ResetPrefab();
    frames(1);
    EXPECT_FALSE(last);
    EXPECT_EQ(puffs(), 1) << "the earlier puff fades out by itself";
    EXPECT_FALSE(d.drop);
    frames(64);
    EXPECT_EQ(puffs(), 2) << "the wait that was running ends in one more puff";
    frames(64 * 2);
    EXPECT_EQ(puffs(), 2);
    // Reset with nothing made, or after its puff is gone, is harmless.
    DropDust& idle = emitter("Idle");
    frames(1);
    idle.ResetPrefab();
    idle.ResetPrefab();
}

TEST_F(DustFixture, ASecondCallDuringABurstSharesTheCountAndTheSlowerWaitAddsOneLatePuff) {
    DropDust& d = emitter("Emitter");
    frames(1);
    d.Play_Partical(); // puff 1 at 0 s
    frames(32);
    d.Play_Partical(); // puff 2 at 0.5 s, a second sequence
    const auto at = watch(d, 2.2);
    // 3 at 1 s and 4 at 1.5 s end the burst; the first sequence's wait still ends in 5 at 2 s.
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[1] - at[0], 0.5, 2 * kDt);
    EXPECT_EQ(puffs(), 5);
    EXPECT_FALSE(d.drop);
    EXPECT_EQ(d.countCreate, 1);
}

TEST_F(DustFixture, ChainedEmittersStartAndStopTogetherAndALoopInTheChainStopsAtTheRepeat) {
    DropDust& a = emitter("A", 2);
    DropDust& b = emitter("B", 2);
    DropDust& c = emitter("C", 2);
    a.NextUpdate = b.NextUpdate = true;
    a.NextDropDust = &b;
    b.NextDropDust = &c;
    c.NextDropDust = &a; // not followed: C does not continue
    frames(1);
    a.Play_Partical();
    EXPECT_TRUE(a.drop && b.drop && c.drop);
    EXPECT_EQ(puffs(), 3);
    a.ResetPrefab();
    EXPECT_FALSE(a.drop || b.drop || c.drop);
    frames(2);
    EXPECT_EQ(puffs(), 0);

    // A chain that comes back to an emitter already in it: each emitter once, and a warning.
    LogCapture log;
    c.NextUpdate = true;
    frames(64 * 2);
    const int before = puffs();
    a.Play_Partical();
    EXPECT_EQ(puffs() - before, 3);
    EXPECT_TRUE(log.contains("the NextDropDust chain returns to 'A'"));
    a.ResetPrefab();
    // An emitter pointing at itself is the shortest loop.
    DropDust& self = emitter("Self", 1);
    self.NextUpdate = true;
    self.NextDropDust = &self;
    frames(1);
    self.Play_Partical();
    EXPECT_TRUE(log.contains("returns to 'Self'"));
    // NextUpdate without a next emitter is reported, not followed.
    DropDust& open = emitter("Open", 1);
    open.NextUpdate = true;
    frames(1);
    open.Play_Partical();
    EXPECT_TRUE(log.contains("NextUpdate is set but NextDropDust is empty"));
}

TEST_F(DustFixture, AMissingTemplateIsReportedAndTheBurstStillEnds) {
    LogCapture log;
    DropDust& d = emitter("Bare", 2);
    d.PrefabObject.name = "";
    frames(1);
    d.Play_Partical();
    frames(64 * 2);
    EXPECT_FALSE(d.drop);
    EXPECT_TRUE(log.contains("no puff template"));
    EXPECT_EQ(puffs(), 0);
}

} // namespace
