/*
 * Plays the sound chosen by PlayIndex when a collider with the bug tag enters the trigger.
 */
#include "frame/WheelHitTrigger.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/Camera_Zoom.h"

namespace Kestrune_456 {

void WheelHitTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag(kBugTag)) return;
    // If no hub is found, the strike stays silent.
    if (Camera_Zoom* hub = Camera_Zoom::For(*this)) hub->Play(PlayIndex);
}

KESTRUNE_COMPONENT(WheelHitTrigger, t) { KESTRUNE_FIELD(t, PlayIndex); }

} // namespace Kestrune_456
