/*
 * Checks how render data in a scene is accepted or refused, how the backends behave when they
 * cannot draw, and how the camera maps, shakes and follows. The scene tests build a one-object
 * level and compare the error text that loading leaves behind. The backend tests go on using a
 * backend after it failed to start, or one that draws nothing, and expect clear refusals. The
 * camera tests share the drawing fixture, change the camera's fields and read the result, after
 * running frames where time matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/DrawFixture.h"
#include "support/SceneBuilder.h"
#include "support/TempFolder.h"

using namespace kestrune::engine;
using kestrune::test::DrawFixture;

namespace {

// The error text is the whole verdict: empty means the level loaded. A null component leaves the
// Lever bare and a null render leaves the section out, so each part can be tested alone. The id 4
// and the name reappear in the expected messages.
std::string load(const nlohmann::json& component, const nlohmann::json& render = nullptr) {
    SceneRunner r;
    std::string error;
    kestrune::test::SceneBuilder s;
    if (!render.is_null()) s.section("render", render);
    auto lever = s.object(4, "Lever");
    if (!component.is_null()) lever.component(component["type"], component.value("fields", nlohmann::json()));
    r.loadSceneText(s.text(), "level.json", error);
    return error;
}

TEST(RenderSceneData, BadSpritesAreSceneErrorsNamingTheObjectAndField) {
    struct Case {
        nlohmann::json component;
        nlohmann::json render;
        const char* message; // empty: loads
    };
    using json = nlohmann::json;
    auto sprite = [](json fields) { return json{{"type", "SpriteRenderer"}, {"fields", std::move(fields)}}; };
    // The first two rows belong together: a layer name is valid only if the scene's own render
    // section lists it, and without that section Default is the only layer.
    const Case cases[] = {
        {sprite({{"sortingLayer", "Briks"}, {"size", {1, 2}}}), {{"sortingLayers", {"Briks", "Player"}}}, ""},
        {sprite({{"sortingLayer", "Player"}}), nullptr,
         "level.json: object 4 'Lever': component SpriteRenderer: field 'sortingLayer': unknown sorting layer 'Player' "
         "(the scene's layers: Default)"},
        {sprite({{"size", {-1, 2}}}), nullptr,
         "level.json: object 4 'Lever': component SpriteRenderer: field 'size': a size cannot be negative"},
        {sprite({{"shape", "star"}}), nullptr,
         "level.json: object 4 'Lever': component SpriteRenderer: field 'shape': unknown shape 'star' (box, circle, "
         "capsule, triangle, ramp)"},
        {json{{"type", "LineRenderer"}, {"fields", {{"sortingLayer", 3}}}}, nullptr,
         "level.json: object 4 'Lever': component LineRenderer: field 'sortingLayer': expected a sorting layer name"},
    };
    // Whole messages are compared, so file, object, component and field must all be named in this
    // form.
    for (const Case& c : cases) EXPECT_EQ(load(c.component, c.render), c.message) << c.component.dump();
    // With no component on the object, the error can only come from the render section.
    EXPECT_NE(load(nullptr, {{"sortingLayers", {"A", "A"}}}).find("'sortingLayers': sorting layer 'A' is listed twice"),
              std::string::npos);
    EXPECT_NE(load(nullptr, {{"darkness", 2}}).find("'darkness': expected a number from 0 to 1"), std::string::npos);
}

TEST(RenderSceneData, AMissingFontIsAClearErrorAtStartAndNoCrash) {
    SdlRenderBackend::Options options;
    options.fontPath = "/nonexistent/NoSuchFont.ttf";
    SdlRenderBackend backend(options);
    std::string error;
    EXPECT_FALSE(backend.start(error));
    EXPECT_NE(error.find("cannot open the font /nonexistent/NoSuchFont.ttf"), std::string::npos) << error;
    EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
    std::string again;
    // The second start must repeat the first error, so the caller learns the cause however often
    // it tries.
    EXPECT_FALSE(backend.start(again)) << "a failed start stays failed";
    EXPECT_EQ(again, error);
    RenderFrame frame;
    frame.reset(64, 64, Color::black(), 0);
    // A frame handed over after the failed start must be tolerated and leave no picture. The
    // screenshot then reports the font as the cause.
    backend.frameReady(frame, 1);
    EXPECT_EQ(backend.picture(), nullptr);
    EXPECT_FALSE(backend.saveScreenshot("never.png", again));
    EXPECT_NE(again.find("cannot open the font"), std::string::npos) << again;
}

TEST(RenderSceneData, TheNullBackendBuildsFramesAndRefusesScreenshotsClearly) {
    SceneRunner r;
    RenderSystem& render = *r.world().system<RenderSystem>();
    // Installed before the first frame, so no other backend has drawn anything that pixel could
    // return.
    render.setBackend(std::make_unique<NullRenderBackend>());
    r.world().createObject("Camera").addComponent<Camera>();
    r.world().createObject("Box").addComponent<SpriteRenderer>();
    r.runFrame(1.0f / 60);
    EXPECT_EQ(render.frame().polygons().size(), 1u) << "the frame is still built: logic can read it";
    EXPECT_FALSE(render.pixel(0, 0).has_value());
    LogCapture log;
    EXPECT_FALSE(r.screenshot("null.png"));
    EXPECT_TRUE(log.contains("cannot write null.png: drawing is switched off (null backend)"));
}

using CameraView = DrawFixture;

// The fixture goes by an alias here, so these tests are reported under CameraView. The camera is
// moved off the origin first, so a conversion that forgot to subtract its position would fail.
TEST_F(CameraView, WorldAndScreenPointsConvertBothWaysWithRollAndSize) {
    camera->transform().setPosition({10, -3, -10});
    struct Case {
        float size;
        float roll;
    };
    for (const Case c : {Case{5, 0}, Case{6, 0}, Case{4, 30}, Case{11, -90}}) {
        camera->orthographicSize = c.size;
        camera->roll = c.roll;
        const Vector2 centre = camera->worldToScreen({10, -3, 0});
        EXPECT_NEAR(centre.x, 640, 1e-3) << c.size;
        EXPECT_NEAR(centre.y, 360, 1e-3);
        // The point lies one orthographic size above the centre, which is half the 720 pixel
        // height. Roll turns the direction in which it appears, so only its distance is compared.
        const Vector2 up = camera->worldToScreen({10, -3 + c.size, 0});
        EXPECT_NEAR(std::hypot(up.x - 640, up.y - 360), 360, 1e-2) << "half the height is the orthographic size";
        const Vector3 back = camera->screenToWorld({100, 650});
        const Vector2 again = camera->worldToScreen(back);
        EXPECT_NEAR(again.x, 100, 1e-2);
        EXPECT_NEAR(again.y, 650, 1e-2);
    }
    camera->orthographicSize = 5;
    camera->roll = 0;
    const Vector2 right = camera->worldToScreen({11, -2, 0});
    // At size 5 the screen shows 10 units over 720 pixels, or 72 a unit. The point is one unit
    // right and one up from the camera. Fixture pixels count y from the top instead, so the two
    // must not be mixed.
    EXPECT_NEAR(right.x, 640 + 72, 1e-3) << "screen y goes up, like pointer positions";
    EXPECT_NEAR(right.y, 360 + 72, 1e-3);
}

TEST_F(CameraView, TheNoiseChannelShakesOnlyWhileItsGainsAreUp) {
    frame();
    EXPECT_EQ(camera->shakeOffset().x, 0);
    camera->amplitudeGain = 1;
    camera->frequencyGain = 1;
    float most = 0;
    Vector2 last = camera->shakeOffset();
    bool moved = false;
    for (int i = 0; i < 60; ++i) {
        frame();
        const Vector2 s = camera->shakeOffset();
        most = std::max(most, std::hypot(s.x, s.y));
        moved = moved || s.x != last.x;
        last = s;
    }
    EXPECT_TRUE(moved);
    EXPECT_GT(most, 0.05f);
    // If each axis keeps within the amplitude, the length is at most 1.414 times it, and 1.5
    // leaves a little room.
    EXPECT_LE(most, camera->noiseAmplitude * 1.5f);
    camera->amplitudeGain = 2;
    float stronger = 0;
    for (int i = 0; i < 60; ++i) {
        frame();
        stronger = std::max(stronger, std::hypot(camera->shakeOffset().x, camera->shakeOffset().y));
    }
    // Twice the gain need not give twice the peak, since the two seconds cover different stretches
    // of noise, so 1.3 times is asked for.
    EXPECT_GT(stronger, most * 1.3f);
    camera->amplitudeGain = 0;
    frame();
    // Exactly zero after a single frame: the shake stops with its gain and does not fade out.
    EXPECT_EQ(camera->shakeOffset().x, 0);
    EXPECT_EQ(camera->shakeOffset().y, 0);
}

TEST_F(CameraView, FollowsItsTargetWithDamping) {
    Object& boy = world().createObject("Boy");
    boy.transform().setPosition({8, 2, 0});
    camera->follow = &boy.transform();
    camera->followOffset = {0, 1};
    camera->followDamping = 0.25f;
    frame();
    // With damping, one frame covers only part of the way from 0 to 8, neither staying put nor
    // jumping there.
    const float first = camera->transform().position().x;
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 8);
    // Three seconds is twelve times the damping of 0.25, enough to settle on the target plus its
    // offset, (8, 3).
    for (int i = 0; i < 180; ++i) frame();
    EXPECT_NEAR(camera->transform().position().x, 8, 1e-3);
    EXPECT_NEAR(camera->transform().position().y, 3, 1e-3);
    // The follow field still refers to the boy's transform here, and nothing in the test clears
    // it. The camera has to notice the loss itself and stay where it is.
    world().destroy(&boy);
    frame();
    frame(); // a target that is gone is let go of
    EXPECT_NEAR(camera->transform().position().x, 8, 1e-3);
}

TEST_F(CameraView, TheRunnerWritesThePictureOfTheLastFrame) {
    sprite("Box", {0, 0, 0}, {2, 2}, Color::white());
    frame();
    const kestrune::test::TempFolder folder;
    const std::filesystem::path file = folder / "camera-shot.png";
    ASSERT_TRUE(runner.screenshot(file));
    // The size check tells a real picture from an empty or barely started file; the content is not
    // examined.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

} // namespace
