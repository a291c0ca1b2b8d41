/*
 * Checks two fading menu parts, a button glow and the touch hints, at 60 frames per second. Both
 * advance by real time, so they are also run with the time scale at 0. Each test sets the
 * component's fields by hand, runs frames and reads the alpha values and finger positions that
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "frame/MobileContoleImages.h"
#include "frame/PushbuttneBritnuss.h"

using namespace kestrune::engine;
using Kestrune_456::MobileContoleImages;
using Kestrune_456::PushbuttneBritnuss;

namespace {
constexpr float kDt = 1.0f / 60.0f;

// Rounding rather than cutting off keeps a product such as 0.6f * 60 from losing a frame should it
// fall just short of a whole number.
void run(World& w, float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0f)); ++i) w.runFrame(kDt);
}
} // namespace

// The glow runs on real time: up 1 per second, held 3 s, down to a faint 0.02, also while
// game time is stopped (the pause).
TEST(PushbuttneBritnuss, GlowsUpHoldsThreeSecondsAndFadesToAFaintRest) {
    World w;
    w.time().setTimeScale(0.0f);
    Object& o = w.createObject("Pause Button");
    auto& image = o.addComponent<Image>();
    auto& glow = o.addComponent<PushbuttneBritnuss>();
    glow.imageB = &image;
    w.runFrame(kDt);
    // Unpushed, the glow falls from 0.1 at 1 per second: one frame leaves about 0.083.
    EXPECT_FLOAT_EQ(image.color.a, 0.1f - kDt);

    glow.BraitePush = true;
    glow.getTime = 0;
    run(w, 1.0f);
    EXPECT_NEAR(image.color.a, 1.0f, 1e-4f);
    // 3.5 s after the push the glow is still held, so the 3 s count from about the time it reaches
    // full, not from the push.
    run(w, 2.5f);
    EXPECT_TRUE(glow.BraitePush) << "held";
    EXPECT_FLOAT_EQ(image.color.a, 1.0f);
    // At 4.1 s the hold is over and the fall has begun. Its value is taken as found, so the rate
    // check does not depend on the exact frame the hold ended.
    run(w, 0.6f);
    EXPECT_FALSE(glow.BraitePush);
    const float falling = image.color.a;
    run(w, 0.5f);
    EXPECT_NEAR(image.color.a, falling - 0.5f, 1e-3f) << "1 per second";
    // At most 0.5 is left by now, so another second is long enough to reach the floor.
    run(w, 1.0f);
    EXPECT_FLOAT_EQ(image.color.a, PushbuttneBritnuss::restAlpha);
}

// Hints fade in at 1 per second while shown; the fingers swing 0.16 around their starts along
// their axes; the arrow (entry 7) fades in while the right finger rises and out while it falls.
TEST(MobileContoleImages, HintsFadeInSwingTheFingersAndFadeTheArrowWithTheRightFinger) {
    World w;
    Object& zone = w.createObject("Hints");
    Object& left = w.createObject("Left Finger", &zone.transform());
    Object& right = w.createObject("Right Finger", &zone.transform());
    left.transform().setLocalPosition(Vector3(1, 2, 0));
    right.transform().setLocalPosition(Vector3(5, 2, 0));
    auto& hints = zone.addComponent<MobileContoleImages>();
    hints.LeftFinger = &left.transform();
    hints.RightFinger = &right.transform();
    hints.leftIsHorizantalMove = true;
    hints.rightIsVarticleMove = true;
    hints.setBritnuss = 0.0f;
    for (int i = 0; i < 8; ++i) {
        Object& s = w.createObject("Sprite", &zone.transform());
        hints.RenderValue.push_back(&s.addComponent<SpriteRenderer>());
    }
    w.runFrame(kDt);
    EXPECT_FLOAT_EQ(hints.setBritnuss, 0.0f);
    EXPECT_EQ(left.transform().localPosition(), Vector3(1, 2, 0)) << "still while hidden";

    hints.StartShow = true;
    float minX = 10, maxX = -10, minY = 10, maxY = -10, arrowMax = 0;
    bool arrowRoseWhileRising = true;
    float lastY = right.transform().localPosition().y, lastArrow = hints.arrowAlpha;
    // 120 frames are 2 s: the fade-in takes 1 s, and the swing must reach both ends within the
    // time.
    for (int i = 0; i < 120; ++i) {
        w.runFrame(kDt);
        const Vector3 l = left.transform().localPosition();
        const Vector3 r = right.transform().localPosition();
        EXPECT_FLOAT_EQ(l.y, 2.0f);
        EXPECT_FLOAT_EQ(r.x, 5.0f);
        minX = std::min(minX, l.x);
        maxX = std::max(maxX, l.x);
        minY = std::min(minY, r.y);
        maxY = std::max(maxY, r.y);
        if (r.y > lastY && hints.arrowAlpha < lastArrow) arrowRoseWhileRising = false;
        lastY = r.y;
        lastArrow = hints.arrowAlpha;
        arrowMax = std::max(arrowMax, hints.arrowAlpha);
    }
    EXPECT_FLOAT_EQ(hints.setBritnuss, 1.0f);
    EXPECT_NEAR(minX, 1.0f - MobileContoleImages::swing, 0.01f);
    EXPECT_NEAR(maxX, 1.0f + MobileContoleImages::swing, 0.01f);
    EXPECT_NEAR(maxY - minY, 2 * MobileContoleImages::swing, 0.02f);
    EXPECT_TRUE(arrowRoseWhileRising);
    EXPECT_GT(arrowMax, 0.3f);
    EXPECT_FLOAT_EQ(hints.RenderValue[0]->color.a, 1.0f);
    // The arrow's own fade is multiplied by the common one, so hiding the hints hides it too.
    EXPECT_FLOAT_EQ(hints.RenderValue[7]->color.a, hints.arrowAlpha * hints.setBritnuss);

    hints.StartShow = false;
    run(w, 0.5f);
    // The margin of 0.02 covers one frame's step of 1/60.
    EXPECT_NEAR(hints.RenderValue[0]->color.a, 0.5f, 0.02f);
    run(w, 0.6f);
    EXPECT_FLOAT_EQ(hints.RenderValue[0]->color.a, 0.0f);
}

// The hints run on real time: with game time stopped (the pause) they still fade in and swing.
TEST(MobileContoleImages, HintsFadeAndSwingWhileGameTimeIsStopped) {
    World w;
    w.time().setTimeScale(0.0f);
    Object& zone = w.createObject("Hints");
    Object& left = w.createObject("Left Finger", &zone.transform());
    left.transform().setLocalPosition(Vector3(1, 2, 0));
    auto& hints = zone.addComponent<MobileContoleImages>();
    hints.LeftFinger = &left.transform();
    hints.leftIsHorizantalMove = true;
    hints.setBritnuss = 0.0f;
    Object& s = w.createObject("Sprite", &zone.transform());
    // One sprite and no right finger here: the component must cope with a missing finger and with
    // a list that has no entry 7.
    hints.RenderValue.push_back(&s.addComponent<SpriteRenderer>());
    w.runFrame(kDt);
    hints.StartShow = true;
    run(w, 0.5f);
    EXPECT_NEAR(hints.setBritnuss, 0.5f, 0.02f) << "1 per second of real time";
    EXPECT_NE(left.transform().localPosition(), Vector3(1, 2, 0)) << "the finger swings";
    run(w, 0.6f);
    EXPECT_FLOAT_EQ(hints.setBritnuss, 1.0f);
    EXPECT_FLOAT_EQ(hints.RenderValue[0]->color.a, 1.0f);
}
