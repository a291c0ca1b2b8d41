/*
 * Records the object's world pose on its first enable and hands it to PoseRestore when a restore
 * is called for.
 */
#include "frame/ObjectReset.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/PoseRestore.h"

namespace Kestrune_456 {

void ObjectReset::onEnable() {
    // Later enables keep the first pose, even if the object was moved before being switched off
    // and on.
    if (remembered_) return;
    remembered_ = true;
    thisPosition = transform().position();
    thisRotation = transform().rotation();
}

void ObjectReset::ObjectRestatingPosition() { PoseRestore::apply(gameObject(), thisPosition, &thisRotation); }

KESTRUNE_COMPONENT(ObjectReset, t) {
    KESTRUNE_FIELD(t, thisPosition);
    t.method("ObjectRestatingPosition", &ObjectReset::ObjectRestatingPosition);
}

} // namespace Kestrune_456
