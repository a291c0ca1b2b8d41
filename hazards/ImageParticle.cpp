/*
 * Grows and shrinks a portal by a single number, floatSize, which moves four blockers outward from
 * their rest positions and scales the particle shape. Other code only raises flags (PortalOpen,
 * Image1, image2, Reset); onFrame reads them, plays or stops the particles, picks the image and
 * sets flags on the Camera_Zoom hub. place() then applies the size at the end of the frame.
 */
#include "hazards/ImageParticle.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"

namespace Kestrune_456 {

using kestrune::engine::ParticleStopBehavior;
using kestrune::engine::ParticleSystem;
using kestrune::engine::Transform;
using kestrune::engine::Vector3;

void ImageParticle::onStart() {
    // onFrame calls this every frame, so the guard matters: the rest positions must be read once,
    // before place() first moves the blockers, or the offsets would add up.
    if (ready_) return;
    ready_ = true;
    if (Transform* t = Right_Blocker.get()) right_ = t->position();
    if (Transform* t = Left_Blocker.get()) left_ = t->position();
    if (Transform* t = Top_Blocker.get()) top_ = t->position();
    if (Transform* t = Bottum_Blocker.get()) bottom_ = t->position();
    if (Stick_Image) Stick_Image->setEnabled(false);
    if (Door_Image) Door_Image->setEnabled(false);
    if (AccessGetScript* root = AccessGetScript::Of(*this)) Sounds = root->Camera_;
    if (!Sounds) Sounds = world().findFirst<Camera_Zoom>();
}

kestrune::engine::Sequence ImageParticle::lowerImageMagicLater() {
    // The wind flag drops as soon as the portal has closed; ImageMagic stays up 1.3 s longer.
    co_await kestrune::engine::WaitForSeconds{1.3};
    if (Camera_Zoom* hub = Sounds.get()) hub->ImageMagic = false;
}

void ImageParticle::place() {
    // Half the size goes to each side, so a size of 3 moves each blocker 1.5 from its rest
    // position and the opening widens by 3.
    const float s = floatSize / 2.0f;
    if (Transform* t = Right_Blocker.get()) t->setPosition({right_.x + s, right_.y, 0});
    if (Transform* t = Left_Blocker.get()) t->setPosition({left_.x - s, left_.y, 0});
    if (Transform* t = Top_Blocker.get()) t->setPosition({top_.x, top_.y + s, 0});
    if (Transform* t = Bottum_Blocker.get()) t->setPosition({bottom_.x, bottom_.y - s, 0});
    if (ParticleSystem* p = particleSystem_.get()) p->shape.scale = {floatSize, floatSize, floatSize};
}

void ImageParticle::onFrame() {
    onStart();
    const float dt = time().deltaTime();
    Camera_Zoom* hub = Sounds.get();
    ParticleSystem* particles = particleSystem_.get();
    // Reset is handled before PortalOpen is read, so the same frame already takes the closing
    // branch and lowers EvilSpalle if it was raised.
    if (Reset) {
        floatSize = 0;
        place();
        PortalOpen = false;
        if (Stick_Image) Stick_Image->setEnabled(false);
        if (Door_Image) Door_Image->setEnabled(false);
        if (particles) particles->stop(true, ParticleStopBehavior::StopEmittingAndClear);
        Reset = false;
    }
    if (PortalOpen) {
        if (!frame) {
            frame = true;
            if (hub) hub->EvilSpalle = true;
        }
        // True only when opening starts from fully closed. A portal reopened while still shrinking
        // keeps its running particles and its current image.
        if (floatSize <= 0.0f) {
            if (particles) particles->play();
            if (image2 || Image1) {
                // image2 decides alone: if both flags are set, the stick is shown and the door
                // hidden.
                if (Stick_Image) Stick_Image->setEnabled(image2);
                if (Door_Image) Door_Image->setEnabled(!image2);
                if (hub) hub->ImageMagic = hub->wind = true;
            }
        }
        // Growth is one unit per second, so opening takes about 3 s.
        if (floatSize < 3.0f) floatSize += dt;
    } else {
        if (frame) {
            frame = false;
            if (hub) hub->EvilSpalle = false;
        }
        if (floatSize > 0.0f) {
            floatSize -= dt;
            // Only once the size has passed below 0 (not at exactly 0) are the particles stopped.
            if (floatSize < 0.0f) {
                if (particles) particles->stop(true, ParticleStopBehavior::StopEmitting);
                floatSize = 0.0f;
                if (hub) hub->wind = false;
                startSequence(lowerImageMagicLater());
            }
        }
    }
    place();
}

KESTRUNE_COMPONENT(ImageParticle, t) {
    KESTRUNE_FIELD(t, particleSystem_);
    KESTRUNE_FIELD(t, Right_Blocker);
    KESTRUNE_FIELD(t, Left_Blocker);
    KESTRUNE_FIELD(t, Top_Blocker);
    KESTRUNE_FIELD(t, Bottum_Blocker);
    KESTRUNE_FIELD(t, Stick_Image);
    KESTRUNE_FIELD(t, Door_Image);
    KESTRUNE_FIELD(t, PortalOpen);
    KESTRUNE_FIELD(t, Image1);
    KESTRUNE_FIELD(t, image2);
    KESTRUNE_FIELD(t, Reset);
    KESTRUNE_FIELD(t, floatSize);
    KESTRUNE_STATE(t, frame);
}

} // namespace Kestrune_456
