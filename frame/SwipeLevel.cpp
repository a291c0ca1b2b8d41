/*
 * Drives a scroll value over pages spaced evenly from 0 to 1. Buttons, arrows and outside calls
 * leave requests in fields, and onFrame carries them out: it moves the value, finds the page that
 * holds scroll_pos, scales and colours the images, unlocks buttons, then updates the bar and its
 * dot. scroll_pos is the place to reach, while the bar's own value travels toward it. The fields
 * ending in Frame for the standing level and the pushed level hold the last request handled, so a
 * difference means new work.
 */
#include "frame/SwipeLevel.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "engine/scene/StateDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"

using kestrune::engine::Button;
using kestrune::engine::Image;
using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::Object;
using kestrune::engine::Transform;
using kestrune::engine::Vector3;

namespace Kestrune_456 {

int SwipeLevel::pages() const { return transform().childCount(); }

bool SwipeLevel::usable() {
    if (pages() >= 2) return true;
    Log::warningOnce("SwipeLevel.pages:" + std::to_string(serial()),
                     "SwipeLevel on '" + kestrune::engine::StateDump::pathOf(gameObject()) + "': it has " +
                         std::to_string(pages()) + " page frames (children); it needs 2 or more and does nothing");
    return false;
}

void SwipeLevel::onEnable() {
    // Runs on the first enable only: it replaces any image sizes set before, and getStartValue
    // opens the button and arrow handlers.
    if (firstEnable_) {
        firstEnable_ = false;
        frontImageSize = Vector3(1.2f, 1, 1);
        backImageSize = Vector3(0.5f, 0.5f, 0.5f);
        getStartValue = true;
    }
    if (!scrollbar_ && scrollbar) scrollbar_ = scrollbar->getComponent<kestrune::engine::Scrollbar>();
}

// Sets the target at once and leaves the movement to onFrame; a new call restarts the one-second
// timer. The page is clamped, so -1 means page 0. With 5 pages, page 3 gives scroll_pos 3 / 4 =
// 0.75.
void SwipeLevel::startScroll(int page) {
    const int n = pages();
    if (n < 2) return;
    btnNumber = Mathf::Clamp(page, 0, n - 1);
    time = 0;
    runIt = true;
    scroll_pos = static_cast<float>(btnNumber) / static_cast<float>(n - 1);
}

void SwipeLevel::WhichBtnClicked(int btn) {
    if (getStartValue) startScroll(btn);
}

void SwipeLevel::LeftSwipeLevel() {
    if (getStartValue && getButtonFrame > 0) startScroll(getButtonFrame - 1);
}

void SwipeLevel::RightSwipeLevel() {
    // getButtonFrame is the page last in focus. Both limits apply: with 10 pages the arrow stops
    // at page 9, and with 25 it stops at page 18.
    if (getStartValue && getButtonFrame < 18 && getButtonFrame < pages() - 1) startScroll(getButtonFrame + 1);
}

// Only stores the level; the next working onFrame sees that it differs from StandLevelFrame and
// unlocks the buttons.
void SwipeLevel::UnlockLevelImage(int getSaveUnlockLevel) { StandLevel = getSaveUnlockLevel; }

void SwipeLevel::StadingLevelView(int standingLevel) {
    // The handled value must differ from the request. A request for 3 is compared with -1 and
    // taken; a request for -1 needs the other marker, -2, and is then clamped to page 0.
    pushStandingLevel = standingLevel;
    // Cleared, so the request is taken even when it names the page already asked for.
    pushStandingLevelFrame = standingLevel == -1 ? -2 : -1;
}

// Reads pos, so onFrame fills it first. With 5 pages d is 0.25, and x = 0.3 falls in [0.125,
// 0.375), page 1. The half-open range gives a value on a border to one page, not two.
int SwipeLevel::pageAt(float x, float d) const {
    for (int i = 0; i < static_cast<int>(pos.size()); ++i)
        if (x >= pos[static_cast<size_t>(i)] - d / 2 && x < pos[static_cast<size_t>(i)] + d / 2) return i;
    return -1;
}

namespace {
void scaleToward(Transform* t, const Vector3& target, float step) {
    // Lerp covers a share of the gap that is left, so the scale eases in and slows near its
    // target. A null transform stands for a page without an image.
    if (t) t->setLocalScale(Vector3::Lerp(t->localScale(), target, step));
}
} // namespace

// Takes the page frames and images in pairs by index and copes with fewer images than pages.
// Images grow or shrink by focus, while page frames go to the back size either way. In colors,
// entry 1 is for the front image and entry 0 for the others; a missing entry leaves the colour
// alone. With page -1 no image is in front and getButtonFrame keeps its last value.
void SwipeLevel::focus(int page, float step) {
    const int n = pages();
    Transform* images = imageContent ? &imageContent->transform() : nullptr;
    const int imageCount = images ? images->childCount() : 0;
    for (int i = 0; i < n; ++i) {
        Transform* image = i < imageCount ? images->child(i) : nullptr;
        Image* picture = image ? image->gameObject().getComponent<Image>() : nullptr;
        const bool front = i == page;
        scaleToward(image, front ? frontImageSize : backImageSize, step);
        scaleToward(transform().child(i), backImageSize, step);
        const size_t colour = front ? 1 : 0;
        if (picture && colour < colors.size()) picture->color = colors[colour];
    }
    if (page >= 0) getButtonFrame = page;
}

// The bound is inclusive and capped by the list: upTo 2 unlocks buttons 0, 1 and 2, and a negative
// value unlocks none. Nothing is locked again, so a lower level later leaves the earlier buttons
// open.
void SwipeLevel::unlock(int upTo) {
    const int last = Mathf::Min(upTo, static_cast<int>(UnlockImageContent.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        Button* b = UnlockImageContent[static_cast<size_t>(i)].get();
        if (!b) continue;
        b->setEnabled(true);
        b->interactable = true;
        Transform* lock = b->transform().child(0);
        if (lock) {
            lock->gameObject().setActive(false);
        } else {
            Log::warningOnce("SwipeLevel.lock:" + std::to_string(b->serial()),
                             "SwipeLevel on '" + kestrune::engine::StateDump::pathOf(gameObject()) + "': button '" +
                                 kestrune::engine::StateDump::pathOf(b->gameObject()) +
                                 "' has no lock image (child 0); it is unlocked without one");
        }
    }
}

void SwipeLevel::lightDot(float v) {
    const int count = static_cast<int>(Indicator.size());
    if (count == 0) return;
    // A value that lands on a page is k/18 up to rounding: a hair above keeps floor() on that page.
    const int dot = Mathf::Clamp(static_cast<int>(std::floor(v * 18.0f + 1e-4f)), 0, count - 1);
    if (Image* old = Indicator[static_cast<size_t>(Mathf::Clamp(indicatorIndex, 0, count - 1))].get())
        old->color = kDotOff;
    // Lit after the old dot is dimmed, so when both are the same dot it ends up lit.
    if (Image* now = Indicator[static_cast<size_t>(dot)].get()) now->color = kDotOn;
    indicatorIndex = dot;
}

void SwipeLevel::onFrame() {
    // Must come before d is computed, since a single page would make n - 1 zero.
    if (!usable()) return;
    const int n = pages();
    const float d = 1.0f / static_cast<float>(n - 1);
    // The qualifier is needed because the float member time hides the inherited time().
    const float u = Component::time().unscaledDeltaTime();
    if (!scrollbar_ && scrollbar) scrollbar_ = scrollbar->getComponent<kestrune::engine::Scrollbar>();
    kestrune::engine::Scrollbar* bar = scrollbar_.get();
    float v = bar ? bar->value : scroll_pos;
    if (pos.size() != static_cast<size_t>(n)) {
        pos.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) pos[static_cast<size_t>(i)] = d * static_cast<float>(i);
    }

    // 1. The fast scroll toward the chosen page, for one second.
    if (runIt) {
        // At 60 frames a second the step is about 0.83 of the whole range, so the value arrives
        // within two frames.
        if (pageAt(scroll_pos, d) >= 0) v = Mathf::MoveTowards(v, static_cast<float>(btnNumber) * d, 50 * u);
        time += u;
        if (time >= 1) runIt = false;
    }
    // 2-3. Page positions; follow the pointer, or settle on the page that holds scroll_pos.
    for (int i = 0; i < n; ++i) pos[static_cast<size_t>(i)] = d * static_cast<float>(i);
    // While the bar is held, scroll_pos follows it; after release the last value picks the page.
    // With 5 pages, letting go at 0.3 settles on 0.25.
    if (bar && bar->held()) {
        scroll_pos = v;
    } else {
        const int settle = pageAt(scroll_pos, d);
        if (settle >= 0) v = Mathf::MoveTowards(v, pos[static_cast<size_t>(settle)], 10 * u);
    }
    // 4. Focus.
    const int page = pageAt(scroll_pos, d);
    i_Frame = getButtonFrame;
    // The share is taken per rendered frame from the fixed step length: imageSpeed 2 and a fixed
    // step of 0.02 s close 4% of the gap each frame.
    focus(page, Mathf::Clamp01(Component::time().fixedDeltaTime() * imageSpeed));
    // 5. Unlocking.
    if (StandLevel != StandLevelFrame) {
        // StandLevelFrame starts at 100, so a StandLevel still at 0 counts as new on the first
        // working frame and unlocks button 0.
        unlock(StandLevel);
        StandLevelFrame = StandLevel;
    }
    if (unlockAllLevels && !allUnlocked_) {
        unlock(static_cast<int>(UnlockImageContent.size()) - 1);
        allUnlocked_ = true;
    }
    // 6. The current level's page, when asked.
    if (pushStandingLevel != pushStandingLevelFrame) {
        pushStandingLevelFrame = pushStandingLevel;
        // v and the focus are already settled for this frame, so the scroll starts to show on the
        // next one.
        startScroll(pushStandingLevel);
    }
    // 7. The bar and its dot.
    if (bar) bar->setValue(v);
    // Reads the value back after setValue, so the dot matches what the bar really holds.
    lightDot(bar ? bar->value : v);
}

KESTRUNE_COMPONENT(SwipeLevel, t) {
    KESTRUNE_FIELD(t, scrollbar);
    KESTRUNE_FIELD(t, scrollbar_);
    KESTRUNE_FIELD(t, imageContent);
    KESTRUNE_FIELD(t, colors);
    KESTRUNE_STATE(t, frontImageSize);
    KESTRUNE_STATE(t, backImageSize);
    KESTRUNE_FIELD(t, imageSpeed);
    KESTRUNE_FIELD(t, UnlockImageContent);
    KESTRUNE_FIELD(t, Indicator);
    KESTRUNE_FIELD(t, LevelImage);
    KESTRUNE_FIELD(t, pos);
    KESTRUNE_FIELD(t, scroll_pos);
    KESTRUNE_FIELD(t, runIt);
    KESTRUNE_FIELD(t, time);
    KESTRUNE_FIELD(t, StandLevel);
    KESTRUNE_FIELD(t, StandLevelFrame);
    KESTRUNE_FIELD(t, pushStandingLevel);
    KESTRUNE_FIELD(t, pushStandingLevelFrame);
    KESTRUNE_FIELD(t, btnNumber);
    KESTRUNE_FIELD(t, getButtonFrame);
    KESTRUNE_FIELD(t, i_Frame);
    KESTRUNE_FIELD(t, indicatorIndex);
    KESTRUNE_STATE(t, getStartValue);
    KESTRUNE_FIELD(t, unlockAllLevels);
    t.method("WhichBtnClicked", &SwipeLevel::WhichBtnClicked);
    t.method("LeftSwipeLevel", &SwipeLevel::LeftSwipeLevel);
    t.method("RightSwipeLevel", &SwipeLevel::RightSwipeLevel);
    t.method("UnlockLevelImage", &SwipeLevel::UnlockLevelImage);
    t.method("StadingLevelView", &SwipeLevel::StadingLevelView);
}

} // namespace Kestrune_456
