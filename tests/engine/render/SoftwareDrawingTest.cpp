/*
 * Draws small scenes through the software renderer and checks single pixels of the result. Each
 * test sets up components in the fixture's world, calls frame(), and then samples the picture with
 * at(), so a changed property is tested only after another frame(). The view is 1280 by 720 pixels
 * at 72 pixels per world unit, with the origin at pixel (640, 360) and pixel rows counting
 * downwards. World point (x, y) is therefore found at (640 + 72x, 360 - 72y), which is where the
 * offsets in the tests come from.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/RenderFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/io/Display.h"
#include "engine/render/detail/Rasterizer.h"
#include "engine/render/DrawFixture.h"

using namespace kestrune::engine;
using kestrune::test::DrawFixture;

namespace {

using SoftwareDrawing = DrawFixture;

// Names the sprite a case expects to see, so one loop can check either outcome.
enum class Top { Red, Blue };

TEST_F(SoftwareDrawing, SortingLayerThenOrderThenCreationDecideWhatIsOnTop) {
    // The list runs from back to front, and the empty result means it was accepted. The cases
    // below depend on all three names, hence the assert.
    ASSERT_TRUE(world().serviceOrDefault<RenderSettings>().setSortingLayers({"Back", "Default", "Front"}).empty());
    struct Case {
        const char* what;
        const char* redLayer;
        int redOrder;
        const char* blueLayer;
        int blueOrder;
        Top top;
    };
    // Negative orders are included because they compare as signed numbers: -37 lies under -11. The
    // last two cases set a large order against the layer to show that order counts only within one
    // layer.
    const Case cases[] = {
        {"higher order on one layer", "Default", 1, "Default", 0, Top::Red},
        {"lower order on one layer", "Default", -37, "Default", -11, Top::Blue},
        {"same layer and order: the later one", "Default", 0, "Default", 0, Top::Blue},
        {"a later layer beats any order", "Front", -100, "Default", 100, Top::Red},
        {"an earlier layer loses to any order", "Back", 100, "Default", -100, Top::Blue},
    };
    for (const Case& c : cases) {
        // Red is created before Blue in every case, so a full tie has to go to Blue.
        SpriteRenderer& r = sprite("Red", {0, 0, 0}, {2, 2}, Color::red());
        r.sortingLayer = c.redLayer;
        r.sortingOrder = c.redOrder;
        SpriteRenderer& b = sprite("Blue", {0, 0, 0}, {2, 2}, Color::blue());
        b.sortingLayer = c.blueLayer;
        b.sortingOrder = c.blueOrder;
        frame();
        const uint32_t p = at(640, 360);
        if (c.top == Top::Red) EXPECT_GT(red(p), 200) << c.what << ": " << std::hex << p;
        else EXPECT_GT(blue(p), 200) << c.what << ": " << std::hex << p;
        // The losing colour must be exactly 0: the two sprites cover the same area, and an opaque
        // one on top lets nothing through.
        EXPECT_EQ(c.top == Top::Red ? blue(p) : red(p), 0) << c.what;
        // Both sprites leave before the next case, or they would still compete for the same pixel.
        world().destroy(&r.gameObject());
        world().destroy(&b.gameObject());
        frame();
    }
}

TEST_F(SoftwareDrawing, TheCoverBlendsByItsAlphaOverTheLitWorldAndIsNotLit) {
    sprite("Wall", {0, 0, 0}, {20, 20}, Color::white());
    // Alpha starts at 0, so the first frame measures the bare wall, and that reading is the base
    // for the blend checks.
    SpriteRenderer& cover = sprite("Fade", {0, 0, 0}, {1, 1}, Color(0, 0, 0, 0));
    cover.fullScreen = true;
    cover.sortingOrder = -1000; // covers draw over the world whatever their order
    frame();
    const int lit = brightness(at(640, 360));
    ASSERT_GT(lit, 600);
    for (float alpha : {0.25f, 0.5f, 0.75f, 1.0f}) {
        cover.color.a = alpha;
        frame();
        // A black cover leaves the share 1 - alpha of the wall. With a lit value of 760, alpha
        // 0.25 should give about 570 and alpha 1 about 0; the 8 allows for rounding in the
        // channels.
        EXPECT_NEAR(brightness(at(640, 360)), lit * (1 - alpha), 8) << "alpha " << alpha;
    }
    // A dark level with no light: the world goes black, a white cover still shows in full.
    world().serviceOrDefault<RenderSettings>().setDarkness(1);
    cover.color = Color(1, 1, 1, 1);
    frame();
    // The cover's size is 1 by 1, which would be 72 pixels around the centre, so white near the
    // corner shows that fullScreen overrides the size.
    EXPECT_EQ(at(10, 10), 0xFFFFFFu);
    cover.setEnabled(false);
    frame();
    // With the cover disabled the white wall is what remains, and at darkness 1 without a light it
    // is black.
    EXPECT_EQ(at(640, 360), 0x000000u);
}

// A ramp rises to the right: its upper right is filled and its upper left is empty.
TEST_F(SoftwareDrawing, FlipAndNegativeScaleMirrorTheShape) {
    SpriteRenderer& ramp = sprite("Ramp", {0, 0, 0}, {4, 4}, Color::green());
    ramp.shape = SpriteShape::Ramp;
    // Both points lie inside the 4 by 4 sprite, which reaches 2 units each way. The slope passes
    // through (1.5, 1.5) and (-1.5, -1.5), so height 1 is below it on the right and above it on
    // the left.
    const int upperLeft[2] = {640 - 108, 360 - 72}, upperRight[2] = {640 + 108, 360 - 72}; // (-+1.5, 1)
    struct Case {
        const char* what;
        bool flipX;
        float scaleX;
        bool filledRight;
    };
    // Flip and negative scale each mirror once, so using both gives the plain shape again.
    const Case cases[] = {{"plain", false, 1, true},
                          {"flipX", true, 1, false},
                          {"negative scale", false, -1, false},
                          {"flipX and negative scale cancel", true, -1, true}};
    for (const Case& c : cases) {
        ramp.flipX = c.flipX;
        ramp.transform().setLocalScale({c.scaleX, 1, 1});
        frame();
        const uint32_t l = at(upperLeft[0], upperLeft[1]), r = at(upperRight[0], upperRight[1]);
        // Checking both sides catches a shape that vanished or filled its whole box, which one
        // sample could miss.
        EXPECT_EQ(green(r) > 100, c.filledRight) << c.what;
        EXPECT_EQ(green(l) > 100, !c.filledRight) << c.what;
    }
}

TEST_F(SoftwareDrawing, ALightBrightensItsAreaOfADarkLevel) {
    world().serviceOrDefault<RenderSettings>().setDarkness(1);
    // The wall reaches 15 units to each side, so every sample below hits white and differs only by
    // the light it gets.
    sprite("Wall", {0, 0, 0}, {30, 12}, Color::white());
    Object& lamp = world().createObject("Lamp");
    lamp.transform().setPosition({-4, 0, 0});
    Light2D& light = lamp.addComponent<Light2D>();
    light.intensity = 1;
    // Two units are 144 pixels, so the sample 72 pixels from the lamp is at half the radius, where
    // the light must have faded but not ended. The sample at x = 4 is 8 units away and stays
    // black.
    light.outerRadius = 2;
    frame();
    const int atLamp = brightness(at(640 - 4 * 72, 360));
    const int edge = brightness(at(640 - 4 * 72 + 72, 360)); // half way out
    const int beyond = brightness(at(640 + 4 * 72, 360));
    EXPECT_GT(atLamp, 600);
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, atLamp);
    EXPECT_EQ(beyond, 0);

    light.intensity = 0; // off, as the game writes it
    frame();
    EXPECT_EQ(brightness(at(640 - 4 * 72, 360)), 0);
    light.intensity = 3;
    light.color = Color(1, 0, 0, 1);
    // The lamp moves to the spot that was black before, so red there shows that the light follows
    // its object. Green stays 0 on a white wall because the light's colour multiplies the
    // surface's.
    lamp.transform().setPosition({4, 0, 0});
    frame();
    EXPECT_GT(red(at(640 + 4 * 72, 360)), 200);
    EXPECT_EQ(green(at(640 + 4 * 72, 360)), 0);
    // The intensity is still 3, so the dark pixel can come only from the inactive object.
    lamp.setActive(false);
    frame();
    EXPECT_EQ(brightness(at(640 + 4 * 72, 360)), 0);
}

TEST_F(SoftwareDrawing, TextDrawsInItsColourAndAlphaAndHides) {
    Object& canvas = world().createObject("Canvas");
    canvas.addComponent<Canvas>();
    Object& label = world().createObject("Label", &canvas.transform());
    auto& rect = label.addComponent<RectTransform>();
    rect.sizeDelta = {600, 100};
    Text& text = label.addComponent<Text>();
    text.text = "KESTRUNE";
    text.fontSize = 64;
    text.alignment = TextAlignment::Center;
    text.color = Color(1, 1, 0, 1);
    // Counts matching pixels in the 600 by 100 box around the centre, the size of the label's
    // rect. Sampling every second pixel both ways gives 300 by 50, or 15000 samples.
    auto count = [&](auto&& test) {
        int n = 0;
        for (int y = 310; y < 410; y += 2)
            for (int x = 340; x < 940; x += 2)
                if (test(at(x, y))) ++n;
        return n;
    };
    auto yellow = [](uint32_t c) { return red(c) > 200 && green(c) > 200 && blue(c) < 40; };
    frame();
    const int shown = count(yellow);
    EXPECT_GT(shown, 300) << "the glyphs cover part of the box";
    // Counts pixels that are neither black nor an equal mix of red and green without blue. Dimmer
    // yellows pass, since glyph edges may be partly covered.
    EXPECT_EQ(count([](uint32_t c) { return c != 0 && !(red(c) > 0 && blue(c) == 0 && red(c) == green(c)); }), 0)
        << "only shades of the text colour over black";

    text.color.a = 0.5f;
    frame();
    EXPECT_EQ(count(yellow), 0) << "half alpha is half as bright";
    // Full red at half alpha over black is about 128, inside the 100 to 140 band.
    EXPECT_GT(count([](uint32_t c) { return red(c) > 100 && red(c) < 140; }), 100);

    // Alpha goes back to full first, so the empty picture must come from deactivating the label.
    text.color.a = 1;
    label.setActive(false);
    frame();
    EXPECT_EQ(count([](uint32_t c) { return c != 0; }), 0);
}

TEST_F(SoftwareDrawing, ZeroScaleAndSingularParentsDrawNothingAndStayFinite) {
    Object& parent = world().createObject("Strand root");
    // One zero axis is enough to make the parent's matrix impossible to invert, although x and y
    // still look normal.
    parent.transform().setLocalScale({1, 1, 0});
    Object& child = world().createObject("Laser", &parent.transform());
    child.addComponent<SpriteRenderer>().size = Size2(2, 2);
    child.transform().setLocalPosition({1, 0, 0});
    SpriteRenderer& flat = sprite("Flat", {0, 0, 0}, {3, 3}, Color::red());
    flat.transform().setLocalScale({0, 0, 0});
    LineRenderer& line = world().createObject("Rope", &parent.transform()).addComponent<LineRenderer>();
    line.useWorldSpace = false;
    // Two equal points give a line without a direction, so normalising it would divide by zero.
    line.positions = {{0, 0, 0}, {0, 0, 0}};
    // A view of zero height is a further possible division by zero, on the way from world to
    // screen.
    camera->orthographicSize = 0;
    frame();
    // Checks the frame's points themselves, because a NaN coordinate might leave no trace in the
    // pixels.
    for (const auto& p : render().frame().points()) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
    const Vector3 w = child.transform().position();
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y) && std::isfinite(w.z));
    // Now the child collapses in x and y as well, and with a usable camera again the centre pixel
    // must stay black.
    parent.transform().setLocalScale({0, 0, 0});
    camera->orthographicSize = 5;
    frame();
    EXPECT_EQ(at(640, 360), 0u);
}

TEST_F(SoftwareDrawing, LinesAndMeshesDrawWhereTheirPointsAre) {
    LineRenderer& line = world().createObject("Rope").addComponent<LineRenderer>();
    // The samples at x = -4 and x = 4 lie a tenth of the length from each end, so the end's own
    // colour dominates without being pure.
    line.positions = {{-5, 2, 0}, {5, 2, 0}};
    line.startWidth = line.endWidth = 0.5f;
    line.startColor = Color::red();
    line.endColor = Color::blue();
    Object& m = world().createObject("Shadow");
    m.transform().setPosition({0, -2, 0});
    MeshRenderer& mesh = m.addComponent<MeshRenderer>();
    mesh.color = Color::green();
    mesh.setVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    // Both triangles share the diagonal from vertex 0 to 2, and the centre sample lies right on
    // it, so a gap along the seam would show.
    mesh.setTriangles({0, 1, 2, 0, 2, 3});
    frame();
    const uint32_t left = at(640 - 4 * 72, 360 - 2 * 72), right = at(640 + 4 * 72, 360 - 2 * 72);
    EXPECT_GT(red(left), blue(left)) << "the colour runs from start to end";
    EXPECT_GT(blue(right), red(right));
    EXPECT_GT(green(at(640, 360 + 2 * 72)), 200);
    // Vertices rewritten the next frame move the mesh.
    mesh.setVertices({{3, -1, 0}, {5, -1, 0}, {5, 1, 0}, {3, 1, 0}});
    frame();
    EXPECT_EQ(green(at(640, 360 + 2 * 72)), 0);
    EXPECT_GT(green(at(640 + 4 * 72, 360 + 2 * 72)), 200);
    line.setEnabled(false);
    frame();
    EXPECT_EQ(at(640 - 4 * 72, 360 - 2 * 72), 0u);
    // A shared material decides the colour of every mesh that uses it.
    Material& shadow = world().createObject("Shadow material").addComponent<Material>();
    shadow.color = Color::red();
    mesh.material = &shadow;
    frame();
    EXPECT_GT(red(at(640 + 4 * 72, 360 + 2 * 72)), 200);
    // The mesh is not touched here, so the new colour must be read from the material when drawing.
    shadow.color = Color::blue();
    frame();
    EXPECT_GT(blue(at(640 + 4 * 72, 360 + 2 * 72)), 200);
    // The mesh still refers to the destroyed material and has to notice that it is gone.
    world().destroy(&shadow.gameObject());
    frame();
    frame();
    EXPECT_GT(green(at(640 + 4 * 72, 360 + 2 * 72)), 200) << "without its material a mesh takes its own colour";
}

TEST_F(SoftwareDrawing, DisplayScalingScalesThePicture) {
    sprite("Box", {0, 0, 0}, {2, 2}, Color::white());
    // 1280 x 0.9 = 1152 and 720 x 0.9 = 648, which puts the centre at (576, 324).
    world().serviceOrDefault<Display>().setScalingFactor(0.9f);
    frame();
    auto p = render().backend().picture();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width(), 1152);
    EXPECT_EQ(p->height(), 648);
    EXPECT_GT(brightness(at(576, 324)), 600) << "the same view, smaller";
}

} // namespace
