// The level carousel on real time (game time held at 0, as the pause holds it).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Scrollbar.h"
#include "frame/SwipeLevel.h"

using namespace kestrune::engine;
using Kestrune_456::SwipeLevel;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A carousel of n page frames and n page images, n locked buttons (child 0 the lock), n dots, a bar.
struct Carousel {
    World w;
    SwipeLevel* swipe = nullptr;
    Scrollbar* bar = nullptr;
    std::vector<Object*> frames, images, locks;
    std::vector<Button*> buttons;
    std::vector<Image*> dots;

    explicit Carousel(int n, int dotCount = -1, bool withLocks = true) {
        Log::resetOnce();
        w.time().setTimeScale(0);
        Object& o = w.createObject("Carousel");
        o.setActive(false); // enabled once it is all built
        swipe = &o.addComponent<SwipeLevel>();
        Object& content = w.createObject("Pages");
        Object& barObject = w.createObject("Bar");
        bar = &barObject.addComponent<Scrollbar>();
        swipe->scrollbar = &barObject;
        swipe->imageContent = &content;
        swipe->colors = {Color(0.3f, 0.3f, 0.3f, 1), Color(1, 1, 1, 1)};
        swipe->frontImageSize = Vector3(9, 9, 9); // replaced by (1.2, 1, 1) when first enabled
        for (int i = 0; i < n; ++i) {
            frames.push_back(&w.createObject("Frame " + std::to_string(i), &o.transform()));
            Object& image = w.createObject("Image " + std::to_string(i), &content.transform());
            image.addComponent<Image>();
            images.push_back(&image);
            Object& button = w.createObject("Button " + std::to_string(i));
            auto& b = button.addComponent<Button>();
            b.setEnabled(false);
            buttons.push_back(&b);
            swipe->UnlockImageContent.emplace_back(&b);
            if (withLocks) locks.push_back(&w.createObject("Lock", &button.transform()));
        }
        for (int i = 0; i < (dotCount < 0 ? n : dotCount); ++i) {
            auto& dot = w.createObject("Dot " + std::to_string(i)).addComponent<Image>();
            dots.push_back(&dot);
            swipe->Indicator.emplace_back(&dot);
        }
        o.setActive(true);
        frame();
    }
    void frame(float dt = kDt) { w.runFrame(dt); }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kDt)); ++i) frame();
    }
    float page(int k) const { return static_cast<float>(k) / static_cast<float>(frames.size() - 1); }
    void press() { bar->onPointerDown(PointerEventData{}); }
    void release() { bar->onPointerUp(PointerEventData{}); }
    int litDot() const {
        int lit = -1;
        for (size_t i = 0; i < dots.size(); ++i)
            if (dots[i]->color == SwipeLevel::kDotOn) {
                EXPECT_EQ(lit, -1) << "two dots lit";
                lit = static_cast<int>(i);
            }
        return lit;
    }
};

} // namespace

// Arrows and page presses: a fast scroll of at most 50 u per frame, ending after 1 s, on the page asked for;
// the arrows stop at the ends. The focused page's image grows toward (1.2, 1, 1) and takes colour 1.
TEST(SwipeLevel, ArrowsAndPagePressesScrollToTheirPageAndStopAtTheEnds) {
    Carousel c(19);
    SwipeLevel& s = *c.swipe;
    EXPECT_EQ(s.frontImageSize, Vector3(1.2f, 1, 1));
    EXPECT_TRUE(s.getStartValue);

    s.LeftSwipeLevel(); // on page 0
    EXPECT_FALSE(s.runIt);
    s.WhichBtnClicked(18);
    EXPECT_TRUE(s.runIt);
    c.frame(1.0f / 240);
    // The fast scroll's 50 u, then the settle's 10 u toward the same page.
    EXPECT_FLOAT_EQ(c.bar->value, 60.0f / 240) << "at most 50 u + 10 u in a frame";
    c.run(1.0f);
    EXPECT_FALSE(s.runIt) << "the fast scroll lasts 1 s";
    EXPECT_FLOAT_EQ(c.bar->value, 1);
    EXPECT_EQ(s.getButtonFrame, 18);
    EXPECT_EQ(c.litDot(), 18);
    s.RightSwipeLevel();
    EXPECT_FALSE(s.runIt) << "nothing after page 18";

    struct Step {
        void (SwipeLevel::*arrow)();
        int page;
    };
    for (const Step& step : {Step{&SwipeLevel::LeftSwipeLevel, 17}, Step{&SwipeLevel::LeftSwipeLevel, 16},
                             Step{&SwipeLevel::RightSwipeLevel, 17}}) {
        (s.*step.arrow)();
        c.run(1.1f);
        EXPECT_EQ(s.getButtonFrame, step.page);
        EXPECT_FLOAT_EQ(c.bar->value, c.page(step.page));
        EXPECT_EQ(c.litDot(), step.page);
    }

    // Focus: the page's image toward front size by clamp01(0.02 x 2) of the way each frame, the rest (and
    // every frame) toward back size.
    Transform& focused = c.images[17]->transform();
    Transform& other = c.images[3]->transform();
    Transform& frame = c.frames[17]->transform();
    const float f0 = focused.localScale().x, o0 = other.localScale().x, r0 = frame.localScale().x;
    c.frame();
    EXPECT_FLOAT_EQ(focused.localScale().x, f0 + (1.2f - f0) * 0.04f);
    EXPECT_FLOAT_EQ(other.localScale().x, o0 + (0.5f - o0) * 0.04f);
    EXPECT_FLOAT_EQ(frame.localScale().x, r0 + (0.5f - r0) * 0.04f);
    c.run(3);
    EXPECT_NEAR(focused.localScale().x, 1.2f, 1e-3f);
    EXPECT_NEAR(focused.localScale().y, 1.0f, 1e-3f);
    EXPECT_NEAR(other.localScale().x, 0.5f, 1e-3f);
    EXPECT_EQ(c.images[17]->getComponent<Image>()->color, s.colors[1]);
    EXPECT_EQ(c.images[3]->getComponent<Image>()->color, s.colors[0]);
}

// Released, the bar settles by at most 10 u per frame on the page nearest where it was let go.
TEST(SwipeLevel, ADragSettlesOnTheNearestPageAtTenUPerFrame) {
    Carousel c(19);
    c.press();
    c.bar->setValue(0.3f); // 5.4 pages along
    c.frame();
    EXPECT_FLOAT_EQ(c.swipe->scroll_pos, 0.3f) << "the settle point follows the held bar";
    EXPECT_FLOAT_EQ(c.bar->value, 0.3f);
    c.release();
    c.frame();
    EXPECT_FLOAT_EQ(c.bar->value, std::max(c.page(5), 0.3f - 10 * kDt));
    c.run(0.5f);
    EXPECT_FLOAT_EQ(c.bar->value, c.page(5));
    EXPECT_EQ(c.swipe->getButtonFrame, 5);
    EXPECT_EQ(c.litDot(), 5);
}

// A page press while the bar is held decides where it settles once let go.
TEST(SwipeLevel, APagePressWhileDraggedDecidesWhereItSettlesAfterRelease) {
    Carousel c(19);
    c.press();
    c.bar->setValue(0.3f);
    c.frame();
    c.swipe->WhichBtnClicked(12);
    c.run(0.5f);
    c.release();
    c.run(1.5f);
    EXPECT_EQ(c.swipe->getButtonFrame, 12);
    EXPECT_FLOAT_EQ(c.bar->value, c.page(12));
}

// Unlocking: with 7 levels reached, buttons 0 to 6 work and their locks are gone; the others stay locked.
// unlockAllLevels opens every button once.
TEST(SwipeLevel, TheLevelsReachedAreUnlockedAndUnlockAllOpensEveryButtonOnce) {
    Carousel c(19);
    c.swipe->UnlockLevelImage(6); // what the menu writes for 7 levels reached
    c.frame();
    for (int i = 0; i < 19; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.buttons[static_cast<size_t>(i)]->enabled(), i <= 6);
        EXPECT_EQ(c.locks[static_cast<size_t>(i)]->activeSelf(), i > 6);
    }
    EXPECT_EQ(c.swipe->StandLevelFrame, 6);

    c.swipe->unlockAllLevels = true;
    c.frame();
    for (Button* b : c.buttons) EXPECT_TRUE(b->enabled());
    c.buttons[10]->setEnabled(false);
    c.frame();
    EXPECT_FALSE(c.buttons[10]->enabled()) << "once only";
}

// The menu's request to show the current level's page starts a fast scroll, also for the same page again.
TEST(SwipeLevel, TheCurrentLevelsPageIsShownWhenTheMenuAsks) {
    Carousel c(19);
    c.swipe->StadingLevelView(8);
    c.run(1.1f);
    EXPECT_EQ(c.swipe->getButtonFrame, 8);
    c.swipe->WhichBtnClicked(2);
    c.run(1.1f);
    c.swipe->StadingLevelView(8);
    c.run(1.1f);
    EXPECT_EQ(c.swipe->getButtonFrame, 8);
}

// Bad scene data: fewer than 2 pages is reported once and does nothing; numbers past the buttons or the
// dots are bounded; a button without its lock image is opened anyway, reported once.
TEST(SwipeLevel, BadSceneDataIsBoundedOrReportedAndNeverCrashes) {
    for (int pages : {0, 1}) {
        SCOPED_TRACE(pages);
        LogCapture log;
        Carousel c(pages);
        c.swipe->WhichBtnClicked(3);
        c.swipe->RightSwipeLevel();
        c.run(0.2f);
        EXPECT_FALSE(std::isnan(c.bar->value));
        EXPECT_EQ(log.count("needs 2 or more"), 1);
    }
    {
        Carousel c(19, 5); // five dots for 19 pages
        c.swipe->UnlockLevelImage(40);
        c.swipe->WhichBtnClicked(99);
        c.run(1.2f);
        EXPECT_EQ(c.swipe->getButtonFrame, 18);
        EXPECT_EQ(c.litDot(), 4) << "the last dot there is";
        for (Button* b : c.buttons) EXPECT_TRUE(b->enabled());
    }
    {
        LogCapture log;
        Carousel c(3, -1, false);
        c.swipe->UnlockLevelImage(2);
        c.frame();
        EXPECT_TRUE(c.buttons[2]->enabled());
        EXPECT_EQ(log.count("no lock image"), 3);
    }
}
