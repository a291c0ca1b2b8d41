/*
 * Plays one random knock per contact with the wall layer. stage is raised at the first stay
 * callback and lowered on exit, which arms the sensor again.
 */
#include "frame/BoxSoundEdge.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/Camera_Zoom.h"

namespace Kestrune_456 {

void BoxSoundEdge::onTriggerStay(kestrune::engine::Collider2D& other) {
    if (other.gameObject().layer() != kWallLayer || stage) return;
    if (!FreezSounds) {
        if (Camera_Zoom* hub = Camera_Zoom::For(*this)) hub->Play(world().random().RangeInclusive(14, 18));
    }
    // Raised even when the knock was held back, so clearing FreezSounds during a contact does not
    // bring a late knock.
    stage = true;
}

void BoxSoundEdge::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (other.gameObject().layer() == kWallLayer) stage = false;
}

KESTRUNE_COMPONENT(BoxSoundEdge, t) {
    KESTRUNE_FIELD(t, FreezSounds);
    KESTRUNE_FIELD(t, stage);
}

} // namespace Kestrune_456
