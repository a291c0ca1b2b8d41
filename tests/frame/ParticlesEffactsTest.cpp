/*
 * Checks that ParticleEvent starts the listed particle systems together with their children, and
 * that ParticleReset stops them and removes their particles.
 */
#include "frame/ParticlesEffacts.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneRunner.h"

namespace {

using namespace kestrune::engine;

TEST(ParticlesEffactsTest, EventPlaysEverySystemWithChildrenAndResetStopsAndClearsThem) {
    SceneRunner runner;
    World& w = runner.world();
    auto& a = w.createObject("Dust A").addComponent<ParticleSystem>();
    auto& child = w.createObject("Dust A child", &a.transform()).addComponent<ParticleSystem>();
    auto& b = w.createObject("Dust B").addComponent<ParticleSystem>();
    // All three start stopped and empty, so later emission can only come from ParticleEvent.
    for (ParticleSystem* p : {&a, &child, &b}) {
        p->emission.rateOverTime = 50;
        p->stop(false, ParticleStopBehavior::StopEmittingAndClear);
    }
    auto& fx = w.createObject("Crank").addComponent<Kestrune_456::ParticlesEffacts>();
    // The child is not listed and must be reached through its parent; the empty entry in the
    // middle must not end the run before 'Dust B'.
    fx.Dust = {Ref<ParticleSystem>(&a), Ref<ParticleSystem>(), Ref<ParticleSystem>(&b)};
    runner.runFrames(2);

    fx.ParticleEvent();
    runner.runFrames(30);
    EXPECT_TRUE(a.isEmitting() && child.isEmitting() && b.isEmitting());
    EXPECT_GT(child.particleCount(), 0);

    fx.ParticleReset();
    EXPECT_FALSE(a.isEmitting() || child.isEmitting() || b.isEmitting());
    EXPECT_EQ(a.particleCount() + child.particleCount() + b.particleCount(), 0);
}

} // namespace
