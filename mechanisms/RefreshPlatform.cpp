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

KESTRUNE_REGISTER_COMPONENT(RefreshPlatform, t) {
    t.field("refreshScript_", &RefreshPlatform::refreshScript_);
    t.field("singleMove_", &RefreshPlatform::singleMove_);
}

} // namespace Kestrune_456
