/*
 * Fetches the climb controller through AccessGetScript at start, then sets its Cant_Climb_False
 * flag when the player's sensor enters and clears it when the sensor leaves. Both handlers do
 * nothing while climb_ is empty.
 */
#include "mechanisms/AccsasClimbScript.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "player/RayCastsClimb.h"

namespace Kestrune_456 {

void AccsasClimbScript::onStart() {
    if (AccessGetScript* access = AccessGetScript::Require(*this, "AccsasClimbScript")) climb_ = access->Climb_;
}

void AccsasClimbScript::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("PalyerTrigger")) return;
    if (RayCastsClimb* climb = climb_.get()) climb->Cant_Climb_False = true;
}

void AccsasClimbScript::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("PalyerTrigger")) return;
    // Leaving writes false outright, whatever the flag held before the entry.
    if (RayCastsClimb* climb = climb_.get()) climb->Cant_Climb_False = false;
}

KESTRUNE_COMPONENT(AccsasClimbScript, t) { (void)t; }

} // namespace Kestrune_456
