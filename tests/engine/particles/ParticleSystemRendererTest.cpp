/*
 * Draws particle systems through the fixture's whole frame and then reads the result back, as
 * polygons in the render frame or as pixel colours. The helper builds a burst whose position, size
 * and colour are known, so a test can tell which pixels must be covered. The tests change a system
 * or its renderer, run a frame and sample again, since the picture changes only when a frame is
 * drawn. The last test loads a scene from text and compares the runner's dump with the live
 * objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/DrawFixture.h"
#include "engine/render/detail/RenderFrame.h"

using namespace kestrune::engine;
using kestrune::test::DrawFixture;

namespace {

using ParticleDrawing = DrawFixture;

// A burst of particles that stand still where they are born, at the object.
ParticleSystem& standingBurst(World& world, Vector3 at, int count, Color color) {
    // Adding the component already starts it, so it is stopped and cleared once the settings are
    // in place. With a rate of 0 the picture then holds exactly the particles that emit() adds,
    // and with speed 0 they stay put.
    Object& o = world.createObject("Sparks");
    o.transform().setPosition(at);
    auto& ps = o.addComponent<ParticleSystem>();
    ps.main.playOnAwake = false;
    ps.main.startSpeed = ParticleRange::constant(0);
    ps.main.startLifetime = ParticleRange::constant(10);
    ps.main.startSize = ParticleRange::constant(0.5f);
    ps.main.startColor = color;
    ps.emission.rateOverTime = 0;
    ps.shape.enabled = false;
    ps.stop(false, ParticleStopBehavior::StopEmittingAndClear);
    ps.emit(count);
    return ps;
}

TEST_F(ParticleDrawing, LiveParticlesAreDrawnAsSmallSquaresAtTheirPlace) {
    ParticleSystem& ps = standingBurst(world(), {2, 1, 0}, 3, Color(0, 1, 0, 1));
    ASSERT_NE(ps.gameObject().getComponent<ParticleSystemRenderer>(), nullptr) << "added with the system";
    frame();
    int squares = 0;
    // Filled polygons with four corners count as squares; the bool adds 0 or 1.
    for (const RenderFrame::Polygon& p : render().frame().polygons()) squares += p.count == 4 && !p.outline;
    EXPECT_EQ(squares, 3);
    // World (2, 1) is pixel (640 + 144, 360 - 72); half a unit is 36 pixels across.
    EXPECT_GT(green(at(784, 288)), 200);
    // One unit is 72 pixels, so a square reaches 18 from its centre: an offset of 16 is inside and
    // 24 outside. Pixel y grows downwards.
    EXPECT_GT(green(at(784 + 16, 288 - 16)), 200);
    EXPECT_LT(green(at(784 + 24, 288)), 30) << "outside the square";

    ps.stop(true, ParticleStopBehavior::StopEmittingAndClear);
    frame();
    EXPECT_LT(green(at(784, 288)), 30) << "cleared particles are gone from the picture";
}

TEST_F(ParticleDrawing, TheRendererSortsLikeAnyOtherAndAHiddenOneDrawsNothing) {
    sprite("Wall", {0, 0, 0}, {4, 4}, Color(1, 0, 0, 1), 5);
    ParticleSystem& ps = standingBurst(world(), {0, 0, 0}, 1, Color(0, 0, 1, 1));
    auto* renderer = ps.gameObject().getComponent<ParticleSystemRenderer>();
    frame();
    EXPECT_GT(red(at(640, 360)), 150) << "order 0 is behind the wall at order 5";
    renderer->sortingOrder = 6;
    frame();
    EXPECT_GT(blue(at(640, 360)), 200);
    // The particle system stays enabled, so red showing again comes from the renderer alone.
    renderer->setEnabled(false);
    frame();
    EXPECT_GT(red(at(640, 360)), 150);
}

TEST_F(ParticleDrawing, ASceneNamingItsRendererGetsNoSecondOne) {
    std::string error;
    ASSERT_TRUE(runner.loadSceneText(R"({"objects": [{"id": 1, "name": "Rain", "components": [
        {"type": "ParticleSystem", "fields": {"main": {"duration": 3, "looping": false},
                                              "emission": {"bursts": [{"time": 0, "count": 5}]}}},
        {"type": "ParticleSystemRenderer", "fields": {"sortingOrder": 4, "sizeScale": 2}}]}]})",
                                     "rain.json", error))
        << error;
    frame();
    Object* rain = world().find("Rain");
    ASSERT_NE(rain, nullptr);
    std::vector<ParticleSystemRenderer*> renderers;
    rain->getComponents(renderers);
    ASSERT_EQ(renderers.size(), 1u);
    // Finding the scene's value here shows that its fields reached the one renderer that exists.
    EXPECT_EQ(renderers[0]->sortingOrder, 4);
    EXPECT_EQ(rain->getComponent<ParticleSystem>()->main.duration, 3.0f);

    const nlohmann::json dump = runner.dump();
    for (const nlohmann::json& o : dump["objects"]) {
        // Other objects may be in the dump, so they are passed over.
        if (o["path"] != "Rain") continue;
        ASSERT_EQ(o["particles"].size(), 1u);
        EXPECT_EQ(o["particles"][0]["state"], "playing");
        EXPECT_EQ(o["particles"][0]["count"], rain->getComponent<ParticleSystem>()->particleCount());
        // Nothing calls play(): the system starts by itself and its burst at time 0 has already
        // fired.
        EXPECT_GT(o["particles"][0]["count"].get<int>(), 0);
    }
}

} // namespace
