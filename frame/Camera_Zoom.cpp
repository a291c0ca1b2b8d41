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
        text->color = kestrune::engine::Color(ColorF.r, ColorF.g, ColorF.b, endTextAlpha_);
    }
    if (kestrune::engine::Image* view = FinalBlankViwe.get()) {
        view->setEnabled(blankViewEnabled_);
        view->color = kestrune::engine::Color(ColorB.r, ColorB.g, ColorB.b, blankViewAlpha_);
        // Its click (a new game) is only taken once it is fully shown.
        view->raycastTarget = blankViewClickable_;
    }
}

void Camera_Zoom::setPauseButtonHidden(bool hidden) {
    if (Ui_Manu* menu = Ui_Manu_.get()) menu->UnshowPushButton = hidden;
}

KESTRUNE_COMPONENT(Camera_Zoom, t) {
    // Sound hub.
    t.field("SoundSources", &Camera_Zoom::SoundSources);
    // Camera.
    t.field("CorentZoomerSize", &Camera_Zoom::CorentZoomerSize);
    t.field("Zoom", &Camera_Zoom::Zoom);
    t.field("SmoothZoomer", &Camera_Zoom::SmoothZoomer);
    t.field("ZoomingSpeed", &Camera_Zoom::ZoomingSpeed);
    t.field("movTrowuarSpeed", &Camera_Zoom::movTrowuarSpeed);
    t.field("clock", &Camera_Zoom::clock);
    t.field("flip", &Camera_Zoom::flip);
    t.field("follower", &Camera_Zoom::follower);
    t.field("EnemyAnglePoint", &Camera_Zoom::EnemyAnglePoint);
    t.field("followPlayer", &Camera_Zoom::followPlayer);
    t.field("followEnemyAnglePoint", &Camera_Zoom::followEnemyAnglePoint);
    t.field("Ui_Manu_", &Camera_Zoom::Ui_Manu_);
    t.field("ShowFinalName", &Camera_Zoom::ShowFinalName);
    t.field("ShowFinalNameFrame", &Camera_Zoom::ShowFinalNameFrame);
    t.field("FinalName", &Camera_Zoom::FinalName);
    t.field("FinalBlankViwe", &Camera_Zoom::FinalBlankViwe);
    t.field("ColorF", &Camera_Zoom::ColorF);
    t.field("ColorB", &Camera_Zoom::ColorB);
    t.field("spriteRenderer_Yallow", &Camera_Zoom::spriteRenderer_Yallow);
    t.field("colorCode", &Camera_Zoom::colorCode);
    t.field("BigDust", &Camera_Zoom::BigDust);
    t.field("continueBigDust", &Camera_Zoom::continueBigDust);
    t.field("ChangeBigDustColor", &Camera_Zoom::ChangeBigDustColor);
    // Loop channel flags and the inputs others write (scene-settable for set pieces, and in the dump).
    t.field("GearLoop", &Camera_Zoom::GearLoop);
    t.field("LittleStone", &Camera_Zoom::LittleStone);
    t.field("WoodSlid", &Camera_Zoom::WoodSlid);
    t.field("MediamStoneMoveUpVolume", &Camera_Zoom::MediamStoneMoveUpVolume);
    t.field("RoolorElevator", &Camera_Zoom::RoolorElevator);
    t.field("RoolerGear", &Camera_Zoom::RoolerGear);
    t.field("DustVolume", &Camera_Zoom::DustVolume);
    t.field("Rooler", &Camera_Zoom::Rooler);
    t.field("RoolerVolumrOb", &Camera_Zoom::RoolerVolumrOb);
    t.field("GearEffect", &Camera_Zoom::GearEffect);
    t.field("GearClickEffect", &Camera_Zoom::GearClickEffect);
    t.field("MetalFeri", &Camera_Zoom::MetalFeri);
    t.field("DustFalling", &Camera_Zoom::DustFalling);
    t.field("dustFallingPos", &Camera_Zoom::dustFallingPos);
    t.field("dustFallingVolume", &Camera_Zoom::dustFallingVolume);
    t.field("ScorpionChasingSound", &Camera_Zoom::ScorpionChasingSound);
    t.field("BigStoneLift", &Camera_Zoom::BigStoneLift);
    t.field("MediamStoneLift", &Camera_Zoom::MediamStoneLift);
    t.field("SmollWoodLiftVolumeBool", &Camera_Zoom::SmollWoodLiftVolumeBool);
    t.field("SmollWoodLiftVolume", &Camera_Zoom::SmollWoodLiftVolume);
    t.field("SmollWoodLift", &Camera_Zoom::SmollWoodLift);
    t.field("BigWheel", &Camera_Zoom::BigWheel);
    t.field("WheelVolume", &Camera_Zoom::WheelVolume);
    t.field("BigWheelAndPlayerDistanceVolume", &Camera_Zoom::BigWheelAndPlayerDistanceVolume);
    t.field("Gear", &Camera_Zoom::Gear);
    t.field("BassMove", &Camera_Zoom::BassMove);
    t.field("Slide", &Camera_Zoom::Slide);
    t.field("RolerWall", &Camera_Zoom::RolerWall);
    t.field("LastMusic", &Camera_Zoom::LastMusic);
    t.field("ReturnPlatform", &Camera_Zoom::ReturnPlatform);
    t.field("SoulAndHartbeat", &Camera_Zoom::SoulAndHartbeat);
    t.field("Drums", &Camera_Zoom::Drums);
    t.field("Laser", &Camera_Zoom::Laser);
    t.field("EvilSpalle", &Camera_Zoom::EvilSpalle);
    t.field("Acho", &Camera_Zoom::Acho);
    t.field("ImageMagic", &Camera_Zoom::ImageMagic);
    t.field("Sheild", &Camera_Zoom::Sheild);
    t.field("Cry", &Camera_Zoom::Cry);
    t.field("MagicSpall", &Camera_Zoom::MagicSpall);
    t.field("Vaibrete", &Camera_Zoom::Vaibrete);
    t.field("volumeObject", &Camera_Zoom::volumeObject);
    t.field("wind", &Camera_Zoom::wind);
    t.field("PushBox", &Camera_Zoom::PushBox);
    t.field("EvevatorDisVolume", &Camera_Zoom::EvevatorDisVolume);
    // Called by clips and buttons.
    t.method("ResetValue", &Camera_Zoom::ResetValue);
    t.method("DustReset", &Camera_Zoom::DustReset);
    t.method("CameraTransfer", &Camera_Zoom::CameraTransfer);
    t.method("ShakeCamera", &Camera_Zoom::ShakeCamera);
    t.method("Play", &Camera_Zoom::Play);
    t.method("Stop", &Camera_Zoom::Stop);
    t.method("BloodSpray", &Camera_Zoom::BloodSpray);
    t.method("StoneCrash", &Camera_Zoom::StoneCrash);
    t.method("ResetChoiceLevel", &Camera_Zoom::ResetChoiceLevel);
    t.method("ResetAllLoopSounds", &Camera_Zoom::ResetAllLoopSounds);
}

} // namespace Kestrune_456
