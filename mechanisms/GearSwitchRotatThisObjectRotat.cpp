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
    transform().setEulerAngles(Rotation + objectRotat * k);
}

KESTRUNE_REGISTER_COMPONENT(GearSwitchRotatThisObjectRotat, t) {
    t.field("RotatObject", &GearSwitchRotatThisObjectRotat::RotatObject);
    t.field("RotatDierction", &GearSwitchRotatThisObjectRotat::RotatDierction);
    t.field("Rotation", &GearSwitchRotatThisObjectRotat::Rotation);
    t.field("objectRotat", &GearSwitchRotatThisObjectRotat::objectRotat);
}

} // namespace Kestrune_456
