/*
 * Sets wheel angles from how far the object stands from where it was first used. firstEnable
 * stores that start point and looks up the WheelSpeed of the wheels; FixedUpdateMe then turns the
 * distance into an angle.
 */
#include "mechanisms/RotatingWheels.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void RotatingWheels::onStart() { firstEnable(); }

void RotatingWheels::firstEnable() {
    if (ready_) return;
    ready_ = true;
    StartPosition = transform().position();
    wheelSpeeds_.clear();
    for (const auto& w : Wheels) {
        WheelSpeed* s = w ? w->getComponent<WheelSpeed>() : nullptr;
        if (w && !s)
            kestrune::engine::Log::warning("RotatingWheels on '" + gameObject().name() + "': wheel '" + w->name() +
                                           "' has no WheelSpeed; it is not turned");
        // A null is stored too, so wheelSpeeds_ keeps the same indices as Wheels. Wheels must not
        // grow after this, because FixedUpdateMe uses one index for both lists.
        wheelSpeeds_.emplace_back(s);
    }
    WheelsCount = static_cast<int>(Wheels.size());
}

void RotatingWheels::FixedUpdateMe() {
    firstEnable();
    thisPosition = transform().position();
    // The angle is worked out afresh from the distance, so no error builds up: 1.5 units give 90
    // degrees, or -90 for a wheel with Speed -1.
    rotation = kestrune::engine::Vector2::Distance(thisPosition, StartPosition) * 60.0f;
    for (size_t i = 0; i < Wheels.size(); ++i) {
        WheelSpeed* s = wheelSpeeds_[i].get();
        if (!Wheels[i] || !s) continue;
        Wheels[i]->transform().setEulerAngles({0.0f, 0.0f, rotation * s->Speed});
    }
}

KESTRUNE_COMPONENT(RotatingWheels, t) {
    KESTRUNE_FIELD(t, Wheels);
    KESTRUNE_FIELD(t, WheelsCount);
    KESTRUNE_FIELD(t, rotation);
    KESTRUNE_FIELD(t, thisPosition);
    KESTRUNE_FIELD(t, StartPosition);
    t.method("FixedUpdateMe", &RotatingWheels::FixedUpdateMe);
}

} // namespace Kestrune_456
