/*
 * Runs the title screen as a state machine on changer, from 0 to 7. onCreate covers the screen,
 * stops game time and starts a one-second wait that leads to stage 1, where the cover opens. A
 * press in stage 2 closes it again, and stage 4 resumes with game time running and hands over to
 * loadingPulses. After the pulses and a second wait, stage 6 reopens the cover and stage 7
 * releases the boy's input.
 */
#include "frame/OpenGametitle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Shadow_Material.h"
#include "player/Play_Boy.h"

namespace Kestrune_456 {
using kestrune::engine::Color;
using kestrune::engine::Sequence;

namespace {
constexpr float coverClearSpeed = 0.5f; // alpha per real second while the cover opens
constexpr float coverCloseSpeed = 1.0f;
constexpr float pulseSpeed = 1.0f;

// A fade step toward target; float sums of frame times fall a hair short of it, so the last
// hair counts as arrived (otherwise every fade would take one frame more than its length).
float fade(float alpha, float target, float step) {
    constexpr float arrived = 1e-4f;
    // When alpha already equals target, the max branch returns target, so a finished fade stays
    // put.
    alpha = alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
    return std::abs(alpha - target) < arrived ? target : alpha;
}

void show(kestrune::engine::Object* o, bool shown) {
    if (o) o->setActive(shown);
}
void paint(kestrune::engine::Image* image, const Color& c) {
    if (image) image->color = c;
}
} // namespace

void OpenGametitle::onCreate() {
    audioFrame = false;
    LoadingColor = Color(1, 1, 1, 0);
    FrontWallDarkColor = Color(0, 0, 0, 1);
    paint(FrontWallDark, FrontWallDarkColor);
    show(TitleTaxt, true);
    show(CompanyName, true);
    show(ContinueTaxt, true);
    if (LoadingImage) show(&LoadingImage->gameObject(), false);
    if (TitleCoverImage) show(&TitleCoverImage->gameObject(), true);
    // The image is hidden at this point; loadingPulses paints LoadingColor over this black from
    // stage 4 on.
    paint(LoadingImage, Color(0, 0, 0, 1));
    TitleCoverImageColor = Color(0, 0, 0, 1);
    paintCover();
    changer = 0;
    // The wait counts real seconds, so it still ends although the time scale drops to zero just
    // below.
    startSequence(setStageAfter(1.0, 0, 1));
    world().time().setTimeScale(0.0f);
}

Sequence OpenGametitle::setStageAfter(double seconds, int from, int to) {
    co_await kestrune::engine::WaitForRealSeconds{seconds};
    // Moves on only if the stage is still the one the wait was started for; a late wait cannot
    // pull the sequence back.
    if (changer == from) changer = to;
}

void OpenGametitle::paintCover() { paint(TitleCoverImage, TitleCoverImageColor); }

void OpenGametitle::TapToContinue() {
    // Taps outside stage 2 are ignored, so a second tap while the cover closes has no effect.
    if (changer == 2) changer = 3;
}

void OpenGametitle::onFrame() {
    const float dt = time().unscaledDeltaTime();
    switch (changer) {
    case 1:
        // At 0.5 alpha per second the cover takes two seconds to open; closing in stage 3 takes
        // one.
        TitleCoverImageColor.a = fade(TitleCoverImageColor.a, 0.0f, coverClearSpeed * dt);
        paintCover();
        if (TitleCoverImageColor.a <= 0.0f) {
            // Clears the clean-up count before loadingPulses uses it as its limit.
            GC_Colector = 0;
            changer = 2;
        }
        break;
    case 3:
        TitleCoverImageColor.a = fade(TitleCoverImageColor.a, 1.0f, coverCloseSpeed * dt);
        paintCover();
        if (TitleCoverImageColor.a >= 1.0f) {
            show(TitleTaxt, false);
            show(CompanyName, false);
            show(ContinueTaxt, false);
            if (LoadingImage) show(&LoadingImage->gameObject(), true);
            if (FrontWallDark) FrontWallDark->setEnabled(false);
            // Game time starts again here, before the loading pulses, while the boy's input flags
            // are not cleared until stage 7.
            world().time().setTimeScale(1.0f);
            changer = 4;
        }
        break;
    case 4:
        loadingPulses(dt);
        break;
    case 5:
        // One wait serves: the first of the per-frame waits to end is always the first started.
        if (!stage5Started_) {
            stage5Started_ = true;
            startSequence(setStageAfter(1.0, 5, 6));
        }
        break;
    case 6:
        // Stage 6 lasts many frames; the flag limits the audio start to the first of them.
        if (!audioFrame) {
            audioFrame = true;
            if (BOY) BOY->AudioPlay = true;
        }
        TitleCoverImageColor.a = fade(TitleCoverImageColor.a, 0.0f, coverClearSpeed * dt);
        paintCover();
        if (TitleCoverImageColor.a <= 0.0f) changer = 7;
        break;
    // The last stage: nothing here leaves it, so both input flags are cleared again on every frame
    // this component runs.
    case 7:
        if (FrontWallDark) show(&FrontWallDark->gameObject(), false);
        if (BOY) {
            BOY->blockKeyControl = false;
            BOY->PlatformeBlockInput = false;
        }
        break;
    default:
        break;
    }
    // After the stage's own work, so the frame that reaches stage 2 already takes a press.
    if (changer == 2) {
        const auto* input = world().service<kestrune::engine::Input>();
        if (input && input->anyKeyDown()) changer = 3;
    }
}

void OpenGametitle::loadingPulses(float dt) {
    // No clean-up happens during the first pulse. From the second on there is one per frame until
    // the count reaches maxCollections, which spreads them over five frames.
    if (loadingFrame > 0 && GC_Colector < maxCollections) {
        world().serviceOrDefault<kestrune::engine::Application>().collectGarbage();
        ++GC_Colector;
    }
    if (!loadingChanger) {
        LoadingColor.a = fade(LoadingColor.a, 1.0f, pulseSpeed * dt);
        // fade returns exactly 1 or 0 on arrival, so these comparisons turn the pulse around in
        // the same frame.
        if (LoadingColor.a >= 1.0f) {
            loadingChanger = true;
            if (BOY) BOY->PlatformeRunning = false;
        }
    } else {
        LoadingColor.a = fade(LoadingColor.a, 0.0f, pulseSpeed * dt);
        if (LoadingColor.a <= 0.0f) {
            loadingChanger = false;
            // A pulse counts only once it has faded out again: one second up and one down, so
            // three take about six seconds.
            ++loadingFrame;
        }
    }
    paint(LoadingImage, LoadingColor);
    // The last pulse ends at alpha 0, so the loading image is already invisible when stage 5
    // begins and the shadow script is told to run.
    if (loadingFrame >= pulseCount) {
        changer = 5;
        if (ScriptRun) ScriptRun->RunShadowScript = true;
    }
}

KESTRUNE_COMPONENT(OpenGametitle, t) {
    KESTRUNE_FIELD(t, BOY);
    KESTRUNE_FIELD(t, ScriptRun);
    KESTRUNE_FIELD(t, TitleCoverImage);
    KESTRUNE_FIELD(t, LoadingImage);
    KESTRUNE_FIELD(t, FrontWallDark);
    KESTRUNE_FIELD(t, TitleTaxt);
    KESTRUNE_FIELD(t, CompanyName);
    KESTRUNE_FIELD(t, ContinueTaxt);
    KESTRUNE_FIELD(t, FrontWallDarkColor);
    KESTRUNE_FIELD(t, TitleCoverImageColor);
    KESTRUNE_FIELD(t, LoadingColor);
    KESTRUNE_FIELD(t, changer);
    KESTRUNE_FIELD(t, loadingFrame);
    KESTRUNE_FIELD(t, loadingChanger);
    KESTRUNE_FIELD(t, audioFrame);
    KESTRUNE_FIELD(t, GC_Colector);
    t.method("TapToContinue", &OpenGametitle::TapToContinue);
}

} // namespace Kestrune_456
