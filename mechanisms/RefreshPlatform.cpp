/*
 * Looks up the RefreshScript and SingleMove on its own object at start and stores them, replacing
 * whatever the two fields held.
 */
#include "mechanisms/RefreshPlatform.h"

#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/SingleMove.h"

namespace Kestrune_456 {

void RefreshPlatform::onStart() {
    refreshScript_ = gameObject().getComponent<RefreshScript>();
    singleMove_ = gameObject().getComponent<SingleMove>();
}

KESTRUNE_COMPONENT(RefreshPlatform, t) {
    KESTRUNE_FIELD(t, refreshScript_);
    KESTRUNE_FIELD(t, singleMove_);
}

} // namespace Kestrune_456
