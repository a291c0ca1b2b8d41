/*
 * Runs the cover, pause menu, level choice, saving and new-game fades as small state machines that
 * onFrame steps on unscaled time. Push and ChoiceLevel raise DisplayBlank and set backTime;
 * coverSequence then closes the front cover, enters or leaves the menu behind it, and opens it
 * again once a timed sequence has cleared DisplayBlank. pauseBackdrop follows Pause, and
 * SaveLevels ends the frame by comparing the standing level with the last saved one. The boy's
 * input and pauseFrame are given back at the end of a fade, so a new route through these flags has
 * to reach one of those ends.
 */
#include "frame/Ui_Manu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/io/DeviceInfo.h"
#include "engine/io/Display.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AudioMenager.h"
#include "frame/Camera_Zoom.h"
#include "frame/ChackPointsEnable.h"
#include "frame/LevelCreater.h"
#include "frame/LevelSetPosition.h"
#include "frame/MainLevels.h"
#include "frame/Shadow_Material.h"
#include "frame/SwipeLevel.h"
#include "hazards/RIP.h"
#include "mechanisms/TagToTagChanger.h"
#include "player/BodyHit.h"
#include "player/IkMenagemant.h"
#include "player/Play_Boy.h"
#include "frame/MobileContoleImages.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"
#include "frame/PushbuttneBritnuss.h"
#include "frame/SaveGameCorentLevelAndUnlockLevel.h"

namespace Kestrune_456 {
using kestrune::engine::Color;
using kestrune::engine::Log;
using kestrune::engine::Object;
using kestrune::engine::PeerLink;
using kestrune::engine::Sequence;

namespace {

// The boy's death controller and the hint's body part are held by object: a missing one is
// reported once per use and the step skipped.
template <class T>
T* partnerOn(Object* object, const char* typeName, const char* member) {
    // An object already being destroyed counts as having no component, so no caller writes to a
    // part that is going away.
    T* c = object && !object->isDestroying() ? object->getComponent<T>() : nullptr;
    if (!c) {
        const std::string where = object ? "'" + object->name() + "'" : std::string("an unset reference");
        // The key holds the type and member but not the object, so two objects lacking the same
        // part share one key.
        Log::warningOnce(std::string("peer:") + typeName + "." + member,
                         std::string("no ") + typeName + " with " + member + " on " + where + "; that step is skipped");
    }
    return c;
}

RIP* ripOf(Object* object, const char* member) { return partnerOn<RIP>(object, "RIP", member); }
BodyHit* bodyHitOf(Object* object) { return partnerOn<BodyHit>(object, "BodyHit", "unlockValue"); }

// A level choice and a new game put the death controller back the same way.
void resetRipForChoice(Object* object) {
    // Each reset looks the component up under its own member name, so the warning for a missing
    // one tells which step was skipped.
    if (RIP* rip = ripOf(object, "RESET_FOR_PLATFORM_CHOICE")) rip->RESET_FOR_PLATFORM_CHOICE();
    if (RIP* rip = ripOf(object, "RESET_FROE_PLATFORM_CHOICE_Final_Level")) rip->RESET_FROE_PLATFORM_CHOICE_Final_Level();
}

// A full fade takes 1 / 5 = 0.2 seconds, inside the 0.5 second hold that Push asks for, so the
// pause backdrop is normally opaque before the cover starts to open.
constexpr float coverSpeed = 5.0f;    // alpha per second of the front cover and the pause backdrop
constexpr float helpSpeed = 3.0f;     // alpha per second of the control help backdrop
constexpr float helpAlpha = 0.8f;
constexpr float newGameSpeed = 1.0f;  // alpha per second of the new-game cover
constexpr double newGameHold = 6.0;

// A fade step toward target; float sums of frame times fall a hair short of it, so the last
// hair counts as arrived (otherwise every fade would take one frame more than its length).
float fade(float alpha, float target, float step) {
    constexpr float arrived = 1e-4f;
    // The step stops at the target: from 0.95 toward 1 with a step of 0.083, the sum 1.033 becomes
    // 1. Callers test with >= or <= against the target, so landing exactly on it is what ends
    // their fades.
    alpha = alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
    return std::abs(alpha - target) < arrived ? target : alpha;
}

} // namespace

// ---- start-up -------------------------------------------------------------------------------

void Ui_Manu::SetDpiScale() {
    auto& w = world();
    const kestrune::engine::DeviceInfo* device = w.service<kestrune::engine::DeviceInfo>();
    const int memory = device ? device->memoryMB() : 0;
    // Without a DeviceInfo service memory is 0, which falls under the limit, so an unknown device
    // gets the 0.9 scale. A reported 4999 MB is low; 5000 is not, unless one of the two flags says
    // so.
    const bool low = ram_4gb || (device && device->lowMemory()) || memory <= lowMemoryLimitMB;
    dpiScaleFactor = low ? 0.9f : 1.0f;
    auto& display = w.serviceOrDefault<kestrune::engine::Display>();
    display.setScalingFactor(dpiScaleFactor);
    display.setTargetFrameRate(60);
}

void Ui_Manu::onCreate() {
    Log::message("Game Script Start Form Here.");
    SetDpiScale();
    show(LeftBut, false);
    show(RightBut, false);
    show(BackBut, false);
    show(ControlBut, false);
    show(ExitButton, false);
    show(TitleScreen, true);
    show(BlackDisplay, true);

    // The LowAndMobile step below needs both results: the factor chosen by SetDpiScale and the RIP
    // holder found here.
    resolvePartners();
    if (dpiScaleFactor != 1.0f)
        if (RIP* rip = ripOf(ripObject(), "LowAndMobile")) rip->LowAndMobile = true;

    // The scene's colours are the remembered ones; only the alphas change from here on.
    paint(BlackDisplay, BlackDisplayColor);
    paint(BackButton, BackButtonColor);

    show(FrontDisplay, true);
    show(LevelSet, false);
    show(LevelIndicator, false);
    startSequence(frontDisplayAfter(2.0));
    // Nearly opaque from the start, so the scene stays hidden until the first ChoiceLevel. At 60
    // frames per second one closing step takes 0.99 to 1 and starts the hold.
    FrontDisplayColor = Color(0, 0, 0, 0.99f);
    paint(FrontDisplay, FrontDisplayColor);
    ControlManuColor = Color(0, 0, 0, 0);
    paint(ControlManuBackround, ControlManuColor);
    startSequence(choiceAtEndOfFirstFrame());
}

// Marks the cover as closed, which lets coverSequence open it as soon as DisplayBlank is off, even
// if no closing fade has run.
Sequence Ui_Manu::frontDisplayAfter(double seconds) {
    co_await kestrune::engine::WaitForRealSeconds{seconds};
    FrontDisplayFrame = true;
}

// The level number is read after the wait, so a LoadLevels call made during the first frame still
// decides which level is entered.
Sequence Ui_Manu::choiceAtEndOfFirstFrame() {
    co_await kestrune::engine::WaitForEndOfFrame{};
    ChoiceLevel(Standing_Level_For_Save);
}

// The hold length is passed by value when the cover closes, so a later change of backTime does not
// alter a wait already running. Real time is needed because the pause sets the time scale to 0.
Sequence Ui_Manu::clearDisplayBlankAfter(double seconds) {
    co_await kestrune::engine::WaitForRealSeconds{seconds};
    DisplayBlank = false;
}

Sequence Ui_Manu::releaseBackKeyAfter(double seconds) {
    co_await kestrune::engine::WaitForRealSeconds{seconds};
    BackEscapeButton = false;
}

Sequence Ui_Manu::endNewGameHoldAfter(double seconds) {
    co_await kestrune::engine::WaitForRealSeconds{seconds};
    newGameFrame = false;
    // Only a hold still in progress moves on to the falling cover; at another stage the timer
    // leaves the sequence as it is.
    if (newGameStage_ == 2) newGameStage_ = 3;
}

// Fills only references that are still unset, so scene settings win and repeated calls are
// harmless to them. LoadLevels calls it too, as it may run before onCreate.
void Ui_Manu::resolvePartners() {
    if (!camera_) camera_ = world().findFirst<Camera_Zoom>();
    if (!audioMenager_) audioMenager_ = world().findFirst<AudioMenager>();
    // RIP_ is set only if the boy's object really carries the component; otherwise ripObject falls
    // back to that same object and partnerOn reports the gap.
    if (!RIP_ && boyObject() && !boyObject()->isDestroying() && boyObject()->getComponent<RIP>()) RIP_ = boyObject();
    if (!LevelSetPosition_ && BOY) LevelSetPosition_ = BOY->gameObject().getComponent<LevelSetPosition>();
    if (!saveGame_) saveGame_ = gameObject().getComponent<SaveGameCorentLevelAndUnlockLevel>();
}

void Ui_Manu::LoadLevels(int _charectorLevelPosition, int _unlockingLevels) {
    resolvePartners();
    const int level = _charectorLevelPosition;
    if (LevelSetPosition_) LevelSetPosition_->LevelPostion(level);
    // Replaces the unlocked level instead of keeping the higher one; the next save raises it again
    // if the standing level is above it.
    Unlock_Levels_For_Save = _unlockingLevels;
    // The loaded level is the current and the last saved one, so the first frame neither
    // overwrites the save nor sends the boy back to the scene's level.
    Standing_Level_For_Save = level;
    main_level_Frame = level;
    failedSaveLevel_ = 0;
    // Starts the same cover cycle as a level choice: a backTime above 1 makes coverSequence take
    // the return-to-game branch, then hold for 2 seconds.
    DisplayBlank = true;
    backTime = 2.0f;
    if (level == 1) {
        setCameraZoom(4.0f);
        if (RIP* rip = ripOf(ripObject(), "sittingAnimationFrame")) rip->sittingAnimationFrame = false;
        setIkHold(true);
    } else {
        setCameraZoom(6.0f);
        setIkHold(false);
    }
}

// Example: with 4 saved and a failed write for 5, failedSaveLevel_ is 5, so standing on 5 does
// nothing. Moving to 6, or back to 4, leaves that value and triggers a new write.
void Ui_Manu::SaveLevels() {
    // A level counts as saved only once its write succeeded; a failed one is tried again at the
    // next change of level (not every frame: the save component logged the failure once).
    if (failedSaveLevel_ != 0 ? Standing_Level_For_Save == failedSaveLevel_
                              : Standing_Level_For_Save == main_level_Frame)
        return;
    // Going back never locks levels: standing on 2 with 5 unlocked keeps 5, while standing on 6
    // raises it to 6.
    Unlock_Levels_For_Save = std::max(Unlock_Levels_For_Save, Standing_Level_For_Save);
    bool saved = true;
    if (saveGame_) {
        saved = saveGame_->GetSaveGameData(Standing_Level_For_Save, Unlock_Levels_For_Save);
    } else {
        // With no save component, saved stays true, so the level is taken over as current and this
        // branch is not entered again until the level changes.
        Log::warningOnce("Ui_Manu.save", "Ui_Manu on '" + gameObject().name() +
                                             "': please add SaveGameCorentLevelAndUnlockLevel Script");
    }
    if (saved) {
        main_level_Frame = Standing_Level_For_Save;
        failedSaveLevel_ = 0;
    } else {
        failedSaveLevel_ = Standing_Level_For_Save;
    }
    if (BodyHit* hint = bodyHitOf(getUnlockLevelsForExampleImage)) hint->unlockValue = Unlock_Levels_For_Save;
    // The carousel counts from 0 while levels count from 1, so 5 unlocked levels give a StandLevel
    // of 4.
    if (SwipeLevel* swipe = swipeLevel_.get()) swipe->StandLevel = Unlock_Levels_For_Save - 1;
}

// ---- each frame -----------------------------------------------------------------------------

void Ui_Manu::onFrame() {
    // Unscaled, because Push sets the time scale to 0 and scaled steps would leave the menu fades
    // standing still.
    const float dt = time().unscaledDeltaTime();
    // ChoiceLevel sets this to 2, so the final-level and camera resets are repeated on the next
    // two onFrame calls after a choice.
    if (reset_times > 0) {
        --reset_times;
        if (RIP* rip = ripOf(ripObject(), "RESET_FROE_PLATFORM_CHOICE_Final_Level"))
            rip->RESET_FROE_PLATFORM_CHOICE_Final_Level();
        if (camera_) camera_->ResetChoiceLevel();
    }
    backKey();
    // Runs before pauseBackdrop so that a change of Pause made at full cover is seen by the
    // backdrop in the same frame.
    coverSequence(dt);
    pauseBackdrop(dt);
    controlHelp(dt);
    newGameCover(dt);
    SaveLevels();
}

// One release of Escape toggles the menu, then the key is ignored for one real second. The latch
// is set even when Push or Back_To_Game refused the request.
void Ui_Manu::backKey() {
    if (BackEscapeButton) return;
    const auto* input = world().service<kestrune::engine::Input>();
    if (!input || !input->keyUp(kestrune::engine::Key::Escape)) return;
    if (gamePushInOrOut) Back_To_Game();
    else Push();
    BackEscapeButton = true;
    startSequence(releaseBackKeyAfter(1.0));
}

// DisplayBlank asks for a closed cover and FrontDisplayFrame says it has closed. Only the first
// set means rising, both set means holding, only the second set means falling, and neither set
// means open; holding and open need no work here.
void Ui_Manu::coverSequence(float dt) {
    if (DisplayBlank && !FrontDisplayFrame) {
        FrontDisplayColor.a = fade(FrontDisplayColor.a, 1.0f, coverSpeed * dt);
        paint(FrontDisplay, FrontDisplayColor);
        if (FrontDisplayColor.a >= 1.0f) {
            FrontDisplayFrame = true;
            // backTime also tells the two uses apart: 2.0 from a level choice or load leaves the
            // menu, 0.5 from Push opens it. A new hold length must stay on the right side of 1.
            if (backTime > 1.0f) Back_To_Game();
            else Pause_Tha_Game();
            startSequence(clearDisplayBlankAfter(backTime));
        }
    } else if (!DisplayBlank && FrontDisplayFrame) {
        // Sound returns as the cover starts to open, not when it is gone; clearing audioFrame
        // makes this happen once per pause.
        if (!Pause && audioFrame) {
            audioFrame = false;
            setBoyFlag("AudioPlay", true);
        }
        FrontDisplayColor.a = fade(FrontDisplayColor.a, 0.0f, coverSpeed * dt);
        paint(FrontDisplay, FrontDisplayColor);
        if (FrontDisplayColor.a <= 0.0f) {
            FrontDisplayFrame = false;
            // A level choice is settled once the cover is open again.
            choiceLevelPushFrame = false;
            // After a level chosen from the menu the boy gets control back here, once the view is
            // clear. While Pause is set the latch stays for the later return to the game.
            if (!Pause && PushFrame) {
                PushFrame = false;
                pauseFrame = false;
                setBoyBlocked(false);
            }
        }
    }
}

void Ui_Manu::pauseBackdrop(float dt) {
    // Taken from DisplayBlank, so it is also true while the closed cover is being held, not just
    // while it rises.
    const bool coverClosing = DisplayBlank;
    if (Pause) {
        BlackDisplayColor.a = fade(BlackDisplayColor.a, 1.0f, coverSpeed * dt);
        // uiManuFrame keeps the garbage collection in UI_List_On to once per pause, and until it
        // is set Back_To_Game refuses to run.
        if (BlackDisplayColor.a >= 1.0f && !uiManuFrame) UI_List_On();
    } else {
        if (!coverClosing && audioFrame) {
            audioFrame = false;
            setBoyFlag("AudioPlay", true);
        }
        // The latches change on the frame the backdrop reaches 0, not on every frame it rests there.
        if (BlackDisplayColor.a > 0.0f) {
            BlackDisplayColor.a = fade(BlackDisplayColor.a, 0.0f, coverSpeed * dt);
            if (BlackDisplayColor.a <= 0.0f) {
                // After a level choice the backdrop clears behind the closed cover, so pauseFrame
                // stays set and keeps Push out until coverSequence has opened the view.
                if (!choiceLevelPushFrame) pauseFrame = false;
                if (PushFrame && !coverClosing) {
                    PushFrame = false;
                    setBoyBlocked(false);
                }
            }
        }
    }
    paint(BlackDisplay, BlackDisplayColor);
    // The icons share the backdrop's alpha but keep their own colour, so they fade in and out with
    // it.
    BackButtonColor.a = BlackDisplayColor.a;
    paint(BackButton, BackButtonColor);
    paint(ControlButtoe, BackButtonColor);
    paint(EXIT, BackButtonColor);
}

void Ui_Manu::controlHelp(float dt) {
    if (ControlImage) {
        ControlManuColor.a = fade(ControlManuColor.a, helpAlpha, helpSpeed * dt);
        // The help picture waits for its backdrop, which needs 0.8 / 3, or about 0.27 seconds,
        // from clear.
        if (ControlManuColor.a >= helpAlpha) show(ControlManuImage, true);
    } else if (ControlManuColor.a > 0.0f || (ControlManuBackround && ControlManuBackround->gameObject().activeSelf())) {
        ControlManuColor.a = fade(ControlManuColor.a, 0.0f, helpSpeed * dt);
        if (ControlManuColor.a <= 0.0f) show(ControlManuBackround, false);
    }
    paint(ControlManuBackround, ControlManuColor);
}

// Stage 1 raises the cover for a second, stage 2 only waits for endNewGameHoldAfter, and stage 3
// lowers it for a second before play resumes.
void Ui_Manu::newGameCover(float dt) {
    if (newGameStage_ == 1) {
        LastTitleCoverColor.a = fade(LastTitleCoverColor.a, 1.0f, newGameSpeed * dt);
        paint(LastTitleCover, LastTitleCoverColor);
        if (LastTitleCoverColor.a >= 1.0f) {
            if (camera_) camera_->ShowFinalName = false;
            gameOverFrame = false;
            ChoiceLevel(1);
            // Set after ChoiceLevel so the block stands whatever the resets did to the boy; stage
            // 3 lifts it at its end.
            setBoyBlocked(true);
            newGameFrame = true;
            newGameStage_ = 2;
            startSequence(endNewGameHoldAfter(newGameHold));
        }
    } else if (newGameStage_ == 3) {
        LastTitleCoverColor.a = fade(LastTitleCoverColor.a, 0.0f, newGameSpeed * dt);
        paint(LastTitleCover, LastTitleCoverColor);
        if (LastTitleCoverColor.a <= 0.0f) {
            newGameStage_ = 0;
            pauseFrame = false;
            setBoyBlocked(false);
            if (AudioMenager* mixer = audioMenager_.get()) mixer->MasterAudioPlay = true;
            world().time().setTimeScale(1.0f);
        }
    }
}

// ---- pause menu -----------------------------------------------------------------------------

void Ui_Manu::Push() {
    // pauseFrame refuses a second pause while one is opening or closing, and a zero time scale
    // refuses it when something else has stopped the game.
    if (UnshowPushButton || pauseFrame || world().time().timeScale() == 0.0f) return;
    world().time().setTimeScale(0.0f);
    backTime = 0.5f;
    // Remembers that this pause blocked the boy, so the closing fades know they have to unblock
    // him.
    PushFrame = true;
    setBoyBlocked(true);
    setBoyFlag("AudioPlay", false);
    DisplayBlank = true;
    PauseImageBraitnuss();
    pauseFrame = true;
    gamePushInOrOut = true;
}

// Called by coverSequence once the cover is opaque, so the menu objects appear unseen. audioFrame
// is armed here so that leaving the menu turns the sound back on.
void Ui_Manu::Pause_Tha_Game() {
    audioFrame = true;
    setBoyFlag("PauseGame", true);
    Pause = true;
    show(LevelSet, true);
    show(LevelIndicator, true);
    showMenu(true);
    if (SwipeLevel* swipe = swipeLevel_.get()) swipe->StadingLevelView(Standing_Level_For_Save - 1);
    show(pushButtne, false);
    setDriverRunning(false);
}

// Also reached from coverSequence after a level choice; if that choice did not come from an open
// menu, uiManuFrame is false and nothing changes. Input stays blocked on return until a fade ends.
void Ui_Manu::Back_To_Game() {
    if (!uiManuFrame) return;
    world().time().setTimeScale(1.0f);
    show(pushButtne, true);
    PauseImageBraitnuss();
    setBoyFlag("PauseGame", false);
    Pause = false;
    uiManuFrame = false;
    show(LevelSet, false);
    show(LevelIndicator, false);
    showMenu(false);
    ControlImage = false;
    show(ControlManuImage, false);
    gamePushInOrOut = false;
    setDriverRunning(true);
}

void Ui_Manu::ChoiceLevel(int GetButtonNumber) {
    int n = GetButtonNumber;
    if (!MainLevels::contains(n)) {
        Log::warning("Ui_Manu on '" + gameObject().name() + "': level choice " + std::to_string(n) + " is outside " +
                     std::to_string(MainLevels::first) + ".." + std::to_string(MainLevels::last) + ", clamped");
        // The clamped number is used from here on, so the resets, the zoom and the boy's placement
        // agree on one level.
        n = MainLevels::clamp(n);
    }
    if (shadow_Material_) shadow_Material_->ResetAllComponant();
    if (BOY) BOY->NewLevelChoiceReset();
    resetRipForChoice(ripObject());
    for (auto& changer : TagToTagChanger_)
        if (changer)
            if (auto* c = changer->getComponent<TagToTagChanger>()) c->MakeReaet();
    for (auto& point : chackPoints_)
        if (point) point->ResetLevelPoint();
    reset_times = 2;
    if (levelCreater_) {
        levelCreater_->ResetAllStandingLevel();
        // Every level is reset first and the chosen one after that, so the call for n has the last
        // word.
        levelCreater_->ResetLevel(n);
    }
    DisplayBlank = true;
    backTime = 2.0f;
    if (n == 1) {
        setCameraZoom(4.0f);
        // main_level_Frame is the last level saved or loaded, so the seated animation is restarted
        // only when coming from another level.
        if (main_level_Frame != 1 && BOY) BOY->ReSittingStartAnimation();
        if (RIP* rip = ripOf(ripObject(), "sittingAnimationFrame")) rip->sittingAnimationFrame = false;
        setIkHold(true);
    } else {
        setCameraZoom(6.0f);
        setIkHold(false);
    }
    // Level 4 is entered facing left.
    if (BOY) BOY->LevelFace(n == 4 ? -1 : 1);
    if (camera_) camera_->ResetChoiceLevel();
    // Holds pauseFrame through the backdrop fade; coverSequence clears it when the view is open.
    choiceLevelPushFrame = true;
    if (LevelSetPosition_) {
        LevelSetPosition_->LevelPostion(n);
    } else {
        Log::warningOnce("Ui_Manu.LevelSetPosition", "Ui_Manu on '" + gameObject().name() +
                                                         "': please add LevelSetPosition Script on the boy");
    }
}

void Ui_Manu::GameOverAngNewGame() {
    // gameOverFrame drops when the cover is full, but newGameStage_ stays above 0 until it has
    // gone, so together they refuse a second start during the whole sequence.
    if (gameOverFrame || newGameStage_ != 0) return;
    gameOverFrame = true;
    resetRipForChoice(ripObject());
    if (levelCreater_) levelCreater_->ResetAllStandingLevel();
    setCameraZoom(4.0f);
    if (BOY) BOY->ReSittingStartAnimation();
    if (RIP* rip = ripOf(ripObject(), "sittingAnimationFrame")) rip->sittingAnimationFrame = false;
    setIkHold(true);
    show(LastTitleCover, true);
    LastTitleCoverColor = Color(0, 0, 0, 0);
    paint(LastTitleCover, LastTitleCoverColor);
    // Taps pass through the cover to whatever lies beneath it.
    if (LastTitleCover) LastTitleCover->raycastTarget = false;
    setBoyFlag("AudioPlay", false);
    setBoyBlocked(true);
    // Game time runs again for the seated start, while the cover itself fades on real time.
    world().time().setTimeScale(1.0f);
    newGameStage_ = 1;
}

void Ui_Manu::UI_List_On() {
    uiManuFrame = true;
    GarbageCollection();
}

void Ui_Manu::Control_Button() {
    // Help opens only from a fully shown menu.
    if (!uiManuFrame) return;
    ControlImage = true;
    show(ControlManuBackround, true);
}

// Hides the picture at once, while controlHelp fades the backdrop out and then switches its object
// off.
void Ui_Manu::CloseControlImage() {
    ControlImage = false;
    show(ControlManuImage, false);
}

void Ui_Manu::QuitGame() { world().serviceOrDefault<kestrune::engine::Application>().requestQuit(); }

void Ui_Manu::CameraSetZoomingForLevel(float corectZoom) { setCameraZoom(corectZoom); }

void Ui_Manu::PauseImageBraitnuss() {
    if (!PauseButtneBritnuss) return;
    // Restarting getTime along with the flag makes each press begin from zero, even if the last
    // one is still running.
    PauseButtneBritnuss->BraitePush = true;
    PauseButtneBritnuss->getTime = 0.0f;
}

void Ui_Manu::GarbageCollection() {
    auto& app = world().serviceOrDefault<kestrune::engine::Application>();
    app.collectGarbage();
    app.unloadUnusedAssets();
}

// ---- helpers --------------------------------------------------------------------------------

Object* Ui_Manu::boyObject() const { return BOY ? &BOY->gameObject() : nullptr; }

// The boy's hold pose: set for the first level's seated start, cleared elsewhere.
void Ui_Manu::setIkHold(bool hold) {
    IkMenagemant* aiming = IK_ ? IK_->getComponent<IkMenagemant>() : nullptr;
    if (!aiming) {
        Log::warningOnce("Ui_Manu.IK_:" + std::to_string(serial()),
                         "Ui_Manu on '" + gameObject().name() + "': IK_ has no IkMenagemant; the hold pose is not set");
        return;
    }
    aiming->Hold = hold;
}

// An explicitly set RIP_ wins over the boy's object; with neither, the result is null and
// partnerOn logs an unset reference.
Object* Ui_Manu::ripObject() const { return RIP_ ? RIP_.get() : boyObject(); }

// Knows just these two names; another one is ignored without a message, so a misspelt field has no
// effect.
void Ui_Manu::setBoyFlag(std::string_view field, bool value) {
    if (!BOY) return;
    if (field == "AudioPlay") BOY->AudioPlay = value;
    else if (field == "PauseGame") BOY->PauseGame = value;
}

void Ui_Manu::setBoyBlocked(bool blocked) {
    if (!BOY) return;
    BOY->blockKeyControl = blocked;
    BOY->PlatformeBlockInput = blocked;
}

// Sets all three values together: a zoom of 4 gives 4, 4 and 4.01.
void Ui_Manu::setCameraZoom(float zoom) {
    if (!camera_) return;
    camera_->Zoom = zoom;
    camera_->CorentZoomerSize = zoom;
    camera_->SmoothZoomer = zoom + 0.01f;
}

void Ui_Manu::setDriverRunning(bool running) {
    if (shadow_Material_) shadow_Material_->RunShadowScript = running;
}

void Ui_Manu::show(Object* o, bool shown) {
    if (o) o->setActive(shown);
}

void Ui_Manu::show(kestrune::engine::Component* c, bool shown) {
    // Switches the component's whole object, so other components on it go on or off with it.
    if (c) c->gameObject().setActive(shown);
}

void Ui_Manu::showMenu(bool shown) {
    show(LeftBut, shown);
    show(RightBut, shown);
    show(BackBut, shown);
    show(ControlBut, shown);
    show(ExitButton, shown);
}

void Ui_Manu::paint(kestrune::engine::Image* image, const Color& color) {
    if (image) image->color = color;
}

// saveGame_, newGameStage_ and failedSaveLevel_ are not registered: the first is looked up by
// resolvePartners, the others start at 0.
KESTRUNE_COMPONENT(Ui_Manu, t) {
    KESTRUNE_FIELD(t, Standing_Level_For_Save);
    KESTRUNE_FIELD(t, Unlock_Levels_For_Save);
    KESTRUNE_FIELD(t, main_level_Frame);
    KESTRUNE_FIELD(t, ram_4gb);
    KESTRUNE_FIELD(t, dpiScaleFactor);
    KESTRUNE_FIELD(t, FrontDisplay);
    KESTRUNE_FIELD(t, FrontDisplayColor);
    KESTRUNE_FIELD(t, DisplayBlank);
    KESTRUNE_FIELD(t, FrontDisplayFrame);
    KESTRUNE_FIELD(t, backTime);
    KESTRUNE_FIELD(t, BlackDisplay);
    KESTRUNE_FIELD(t, BlackDisplayColor);
    KESTRUNE_FIELD(t, BackButton);
    KESTRUNE_FIELD(t, ControlButtoe);
    KESTRUNE_FIELD(t, EXIT);
    KESTRUNE_FIELD(t, BackButtonColor);
    KESTRUNE_FIELD(t, pushButtne);
    KESTRUNE_FIELD(t, LastTitleCover);
    KESTRUNE_FIELD(t, LastTitleCoverColor);
    KESTRUNE_FIELD(t, ControlManuImage);
    KESTRUNE_FIELD(t, ControlManuBackround);
    KESTRUNE_FIELD(t, ControlManuColor);
    KESTRUNE_FIELD(t, TitleScreen);
    KESTRUNE_FIELD(t, BOY);
    KESTRUNE_FIELD(t, LevelSetPosition_);
    KESTRUNE_FIELD(t, IK_);
    KESTRUNE_FIELD(t, swipeLevel_);
    KESTRUNE_FIELD(t, getUnlockLevelsForExampleImage);
    KESTRUNE_FIELD(t, levelCreater_);
    KESTRUNE_FIELD(t, shadow_Material_);
    KESTRUNE_FIELD(t, RIP_);
    KESTRUNE_FIELD(t, camera_);
    KESTRUNE_FIELD(t, audioMenager_);
    KESTRUNE_FIELD(t, PauseButtneBritnuss);
    KESTRUNE_FIELD(t, TagToTagChanger_);
    KESTRUNE_FIELD(t, chackPoints_);
    KESTRUNE_FIELD(t, MobileContoleImages_);
    KESTRUNE_FIELD(t, LeftBut);
    KESTRUNE_FIELD(t, RightBut);
    KESTRUNE_FIELD(t, BackBut);
    KESTRUNE_FIELD(t, ControlBut);
    KESTRUNE_FIELD(t, ExitButton);
    KESTRUNE_FIELD(t, LevelSet);
    KESTRUNE_FIELD(t, LevelIndicator);
    KESTRUNE_FIELD(t, Pause);
    KESTRUNE_FIELD(t, pauseFrame);
    KESTRUNE_FIELD(t, uiManuFrame);
    KESTRUNE_FIELD(t, PushFrame);
    KESTRUNE_FIELD(t, audioFrame);
    KESTRUNE_FIELD(t, gamePushInOrOut);
    KESTRUNE_FIELD(t, BackEscapeButton);
    KESTRUNE_FIELD(t, ControlImage);
    KESTRUNE_FIELD(t, gameOverFrame);
    KESTRUNE_FIELD(t, newGameFrame);
    KESTRUNE_FIELD(t, choiceLevelPushFrame);
    KESTRUNE_FIELD(t, UnshowPushButton);
    KESTRUNE_FIELD(t, reset_times);
    // These methods are registered under the given strings, so renaming one in C++ leaves its
    // registered name unchanged until the string is edited too.
    t.method("Push", &Ui_Manu::Push);
    t.method("Back_To_Game", &Ui_Manu::Back_To_Game);
    t.method("ChoiceLevel", &Ui_Manu::ChoiceLevel);
    t.method("GameOverAngNewGame", &Ui_Manu::GameOverAngNewGame);
    t.method("UI_List_On", &Ui_Manu::UI_List_On);
    t.method("Control_Button", &Ui_Manu::Control_Button);
    t.method("CloseControlImage", &Ui_Manu::CloseControlImage);
    t.method("QuitGame", &Ui_Manu::QuitGame);
    t.method("CameraSetZoomingForLevel", &Ui_Manu::CameraSetZoomingForLevel);
    t.method("PauseImageBraitnuss", &Ui_Manu::PauseImageBraitnuss);
    t.method("GarbageCollection", &Ui_Manu::GarbageCollection);
    t.method("TapToContinue", &Ui_Manu::TapToContinue);
}

} // namespace Kestrune_456
