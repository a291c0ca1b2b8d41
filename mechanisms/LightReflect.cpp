/*
 * Charges a surface while a light touches it and opens a passage when it is fully charged. The
 * trigger events set LightFace, and onFrame turns that into smoothReflect, a charge in seconds
 * that drives the glow and the light. Reaching 1.5 opens the passage; losing the light closes it
 * at once, while the glow fades over the following frames.
 */
#include "mechanisms/LightReflect.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Camera_Zoom.h"
#include "frame/EnableChackPoint.h"
#include "mechanisms/BlinkingGlow.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

void LightReflect::onStart() {
    sounds = Camera_Zoom::For(*this);
    // The order of the children matters: child 0 is the glow, child 1 the line, and under the line
    // child 0 holds the light and child 1 the particles.
    if (Transform* glow = transform().child(0)) LightAbsorSprit = glow->gameObject().getComponent<SpriteRenderer>();
    if (Transform* line = transform().child(1)) {
        LightLine = line->gameObject().getComponent<SpriteRenderer>();
        box2D = line->gameObject().getComponent<BoxCollider2D>();
        if (Transform* l = line->child(0)) Light2D = l->gameObject().getComponent<kestrune::engine::Light2D>();
        if (Transform* p = line->child(1)) particle = p->gameObject().getComponent<ParticleSystem>();
    } else {
        Log::warning("LightReflect on '" + gameObject().name() +
                     "': no line child (child 1); the surface glows but opens nothing");
    }
    ChackPoint = gameObject().getComponent<EnableChackPoint>();
    enableChackPoint = ChackPoint.get() != nullptr;
    if (auto* p = particle.get()) {
        p->stop();
        p->clear();
    }
    LightAbsorColor = Color(1, 1, 1, 0);
    if (auto* l = Light2D.get()) l->intensity = 0.0f;
    // Comes after the lookups, because it acts on the box and checkpoint found above.
    setPassage(false);
    paint();
}

void LightReflect::onTriggerEnter(Collider2D& other) {
    if (other.gameObject().compareTag("Sun Light Reflect")) LightFace = true;
}

void LightReflect::onTriggerExit(Collider2D& other) {
    if (other.gameObject().compareTag("Sun Light Reflect")) LightFace = false;
}

// The box and the checkpoint switch together; either may be missing.
void LightReflect::setPassage(bool open) {
    if (auto* b = box2D.get()) b->setEnabled(open);
    if (auto* c = ChackPoint.get()) c->Enable = open;
}

void LightReflect::paint() {
    if (auto* s = LightAbsorSprit.get()) s->color = LightAbsorColor;
}

void LightReflect::onFrame() {
    const float dt = time().deltaTime();
    if (LightFace) {
        wasLit_ = true;
        if (Sound && !soundFrame) {
            soundFrame = true;
            if (auto* hub = sounds.get()) hub->Play(235);
        }
        // Taken before the glow changes below, so the line shows half of the previous frame's
        // colour.
        const Color half(LightAbsorColor.r * 0.5f, LightAbsorColor.g * 0.5f, LightAbsorColor.b * 0.5f,
                         LightAbsorColor.a * 0.5f);
        // With frames of 0.5 the charge goes 0.5, 1.0, 1.5 and the glow's alpha 0.25, 0.5, 0.75;
        // the fourth frame takes the other branch and opens the passage. Light returning during a
        // fade resumes from the charge left.
        if (smoothReflect < 1.5f) {
            smoothReflect += dt;
            LightAbsorColor.a = smoothReflect / 2.0f;
            if (auto* l = Light2D.get()) l->intensity = smoothReflect;
        } else {
            LightAbsorColor.a =
                BlinkingGlow::step(LightAbsorColor.a, animationTimer, lightBlinkingSpeed, dt, world().random());
            // oneFrame keeps the particles and the passage from being started again on each lit
            // frame.
            if (!oneFrame) {
                oneFrame = true;
                if (auto* p = particle.get()) p->play();
                setPassage(true);
            }
        }
        if (auto* line = LightLine.get()) line->color = half;
        paint();
        return;
    }
    // At zero charge nothing is left to fade, so an unlit surface does no work here.
    if (smoothReflect > 0.0f) {
        smoothReflect -= dt;
        if (smoothReflect < 0.0f) smoothReflect = 0.0f;
        LightAbsorColor.a = smoothReflect;
        if (auto* l = Light2D.get()) l->intensity = smoothReflect;
        // Runs on the first dark frame alone: it closes the passage and rearms the sound and the
        // opening for the next time the light comes.
        if (wasLit_) {
            wasLit_ = false;
            if (auto* p = particle.get()) {
                p->stop();
                p->clear();
            }
            soundFrame = false;
            oneFrame = false;
            setPassage(false);
        }
        paint();
    }
}

KESTRUNE_COMPONENT(LightReflect, t) {
    KESTRUNE_FIELD(t, Sound);
    KESTRUNE_STATE(t, LightFace);
    KESTRUNE_STATE(t, LightAbsorColor);
    KESTRUNE_STATE(t, smoothReflect);
    KESTRUNE_STATE(t, oneFrame);
    KESTRUNE_STATE(t, soundFrame);
    KESTRUNE_STATE(t, enableChackPoint);
}

} // namespace Kestrune_456
