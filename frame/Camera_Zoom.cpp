/*
 * Passes Camera_Zoom's ending state to two UI elements, tells the menu whether to hide its pause
 * button, and registers the component's fields and callable methods. applyEnding only copies: the
 * shown, alpha and clickable values must be set before it is called. The UI references are tested
 * separately, so a scene with only one of them still gets that one updated.
 */
#include "frame/Camera_Zoom.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/Ui_Manu.h"

namespace Kestrune_456 {

void Camera_Zoom::applyEnding() {
    if (kestrune::engine::Text* text = FinalName.get()) {
        text->setEnabled(endTextShown_);
        // Red, green and blue come from ColorF and the alpha from endTextAlpha_, so ColorF's own
        // alpha has no effect: white at 0.25 gives (1, 1, 1, 0.25).
        text->color = kestrune::engine::Color(ColorF.r, ColorF.g, ColorF.b, endTextAlpha_);
    }
    if (kestrune::engine::Image* view = FinalBlankViwe.get()) {
        // Enabled and clickable are separate states, so the view can be drawn during its fade
        // while clicks still do nothing on it.
        view->setEnabled(blankViewEnabled_);
        view->color = kestrune::engine::Color(ColorB.r, ColorB.g, ColorB.b, blankViewAlpha_);
        // Its click (a new game) is only taken once it is fully shown.
        view->raycastTarget = blankViewClickable_;
    }
}

void Camera_Zoom::setPauseButtonHidden(bool hidden) {
    // Without a menu reference the request is dropped, not kept for later.
    if (Ui_Manu* menu = Ui_Manu_.get()) menu->UnshowPushButton = hidden;
}

KESTRUNE_COMPONENT(Camera_Zoom, t) {
    // Sound hub.
    KESTRUNE_FIELD(t, SoundSources);
    // Camera.
    KESTRUNE_FIELD(t, CorentZoomerSize);
    KESTRUNE_FIELD(t, Zoom);
    KESTRUNE_FIELD(t, SmoothZoomer);
    KESTRUNE_FIELD(t, ZoomingSpeed);
    KESTRUNE_FIELD(t, movTrowuarSpeed);
    KESTRUNE_FIELD(t, clock);
    KESTRUNE_FIELD(t, flip);
    KESTRUNE_FIELD(t, follower);
    KESTRUNE_FIELD(t, EnemyAnglePoint);
    KESTRUNE_FIELD(t, followPlayer);
    KESTRUNE_FIELD(t, followEnemyAnglePoint);
    KESTRUNE_FIELD(t, Ui_Manu_);
    KESTRUNE_FIELD(t, ShowFinalName);
    KESTRUNE_FIELD(t, ShowFinalNameFrame);
    KESTRUNE_FIELD(t, FinalName);
    KESTRUNE_FIELD(t, FinalBlankViwe);
    // Only the base colours are bound here; the running alphas used by applyEnding are not in this
    // table.
    KESTRUNE_FIELD(t, ColorF);
    KESTRUNE_FIELD(t, ColorB);
    KESTRUNE_FIELD(t, spriteRenderer_Yallow);
    KESTRUNE_FIELD(t, colorCode);
    KESTRUNE_FIELD(t, BigDust);
    KESTRUNE_FIELD(t, continueBigDust);
    KESTRUNE_FIELD(t, ChangeBigDustColor);
    // Loop channel flags and the inputs others write (scene-settable for set pieces, and in the dump).
    KESTRUNE_FIELD(t, GearLoop);
    KESTRUNE_FIELD(t, LittleStone);
    KESTRUNE_FIELD(t, WoodSlid);
    KESTRUNE_FIELD(t, MediamStoneMoveUpVolume);
    KESTRUNE_FIELD(t, RoolorElevator);
    KESTRUNE_FIELD(t, RoolerGear);
    KESTRUNE_FIELD(t, DustVolume);
    KESTRUNE_FIELD(t, Rooler);
    KESTRUNE_FIELD(t, RoolerVolumrOb);
    KESTRUNE_FIELD(t, GearEffect);
    KESTRUNE_FIELD(t, GearClickEffect);
    KESTRUNE_FIELD(t, MetalFeri);
    KESTRUNE_FIELD(t, DustFalling);
    KESTRUNE_FIELD(t, dustFallingPos);
    KESTRUNE_FIELD(t, dustFallingVolume);
    KESTRUNE_FIELD(t, ScorpionChasingSound);
    KESTRUNE_FIELD(t, BigStoneLift);
    KESTRUNE_FIELD(t, MediamStoneLift);
    KESTRUNE_FIELD(t, SmollWoodLiftVolumeBool);
    KESTRUNE_FIELD(t, SmollWoodLiftVolume);
    KESTRUNE_FIELD(t, SmollWoodLift);
    KESTRUNE_FIELD(t, BigWheel);
    KESTRUNE_FIELD(t, WheelVolume);
    KESTRUNE_FIELD(t, BigWheelAndPlayerDistanceVolume);
    KESTRUNE_FIELD(t, Gear);
    KESTRUNE_FIELD(t, BassMove);
    KESTRUNE_FIELD(t, Slide);
    KESTRUNE_FIELD(t, RolerWall);
    KESTRUNE_FIELD(t, LastMusic);
    KESTRUNE_FIELD(t, ReturnPlatform);
    KESTRUNE_FIELD(t, SoulAndHartbeat);
    KESTRUNE_FIELD(t, Drums);
    KESTRUNE_FIELD(t, Laser);
    KESTRUNE_FIELD(t, EvilSpalle);
    KESTRUNE_FIELD(t, Acho);
    KESTRUNE_FIELD(t, ImageMagic);
    KESTRUNE_FIELD(t, Sheild);
    KESTRUNE_FIELD(t, Cry);
    KESTRUNE_FIELD(t, MagicSpall);
    KESTRUNE_FIELD(t, Vaibrete);
    KESTRUNE_FIELD(t, volumeObject);
    KESTRUNE_FIELD(t, wind);
    KESTRUNE_FIELD(t, PushBox);
    KESTRUNE_FIELD(t, EvevatorDisVolume);
    // Called by clips and buttons.
    t.method("ResetValue", &Camera_Zoom::ResetValue);
    // The text is the name callers look up and the pointer is what runs, so a renamed function can
    // keep its old text here, while a changed text needs its callers changed too.
    t.method("DustReset", &Camera_Zoom::DustReset);
    t.method("CameraTransfer", &Camera_Zoom::CameraTransfer);
    t.method("ShakeCamera", &Camera_Zoom::ShakeCamera);
    // Play and Stop take a sound number. The box scripts call the same functions directly with
    // fixed numbers: 14 to 18 for edge knocks, 20 to 22 for the scrape and 24 to 26 for the stop,
    // so renumbering sounds means changing those scripts as well.
    t.method("Play", &Camera_Zoom::Play);
    t.method("Stop", &Camera_Zoom::Stop);
    t.method("BloodSpray", &Camera_Zoom::BloodSpray);
    t.method("StoneCrash", &Camera_Zoom::StoneCrash);
    t.method("ResetChoiceLevel", &Camera_Zoom::ResetChoiceLevel);
    t.method("ResetAllLoopSounds", &Camera_Zoom::ResetAllLoopSounds);
}

} // namespace Kestrune_456
