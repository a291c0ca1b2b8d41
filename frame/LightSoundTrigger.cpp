/*
 * Routes trigger and collision contacts alike into land(), where the first one with sand plays
 * sound playRange through the Camera_Zoom hub and deactivates BoyLight.
 */
#include "frame/LightSoundTrigger.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/Camera_Zoom.h"

namespace Kestrune_456 {

void LightSoundTrigger::land(const kestrune::engine::Object& other) {
    if (!frame || !other.compareTag(kSandTag)) return;
    // Cleared before the calls, so a second contact reported by the other callback is ignored; the
    // latch is spent even if no hub is found.
    frame = false;
    if (Camera_Zoom* hub = Camera_Zoom::For(*this)) hub->Play(playRange);
    if (kestrune::engine::Object* light = BoyLight.get()) light->setActive(false);
}

void LightSoundTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) { land(other.gameObject()); }
void LightSoundTrigger::onCollisionEnter(const kestrune::engine::Collision2D& c) { land(c.gameObject()); }

KESTRUNE_COMPONENT(LightSoundTrigger, t) {
    KESTRUNE_FIELD(t, playRange);
    KESTRUNE_FIELD(t, BoyLight);
    KESTRUNE_FIELD(t, frame);
}

} // namespace Kestrune_456
