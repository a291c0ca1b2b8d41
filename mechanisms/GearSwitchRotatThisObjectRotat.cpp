/*
 * Keeps an object's angles at its start angles plus another object's angles times a signed factor,
 * refreshed on the frame callback. Without a RotatObject it warns once and stays as it is.
 */
#include "mechanisms/GearSwitchRotatThisObjectRotat.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void GearSwitchRotatThisObjectRotat::onStart() {
    if (ready_) return;
    ready_ = true;
    Rotation = transform().eulerAngles();
    if (!RotatObject)
        kestrune::engine::Log::warning("GearSwitchRotatThisObjectRotat on '" + gameObject().name() +
                                       "': no RotatObject; please add the object to follow. It does not turn");
}

void GearSwitchRotatThisObjectRotat::onFrame() {
    const kestrune::engine::Transform* other = RotatObject.get();
    if (!other) return;
    objectRotat = other->eulerAngles();
    const float k = static_cast<float>(RotatDierction);
    // The sum is taken from the stored start angles, so nothing builds up over frames: a start of
    // 10, a followed angle of 30 and a factor of -1 give -20.
    transform().setEulerAngles(Rotation + objectRotat * k);
}

KESTRUNE_COMPONENT(GearSwitchRotatThisObjectRotat, t) {
    KESTRUNE_FIELD(t, RotatObject);
    KESTRUNE_FIELD(t, RotatDierction);
    KESTRUNE_FIELD(t, Rotation);
    KESTRUNE_FIELD(t, objectRotat);
}

} // namespace Kestrune_456
