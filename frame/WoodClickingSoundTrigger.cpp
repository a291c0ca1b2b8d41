#include "frame/WoodClickingSoundTrigger.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/Camera_Zoom.h"

namespace Kestrune_456 {

void WoodClickingSoundTrigger::onCreate() {
    // Its own generator, seeded from this plank: a plank in a level must not shift the random sequence the
    // level's hazards draw from.
    kestrune::engine::Random own(serial());
    count = own.RangeInclusive(0, 3);
}

void WoodClickingSoundTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag(kSensorTag)) return;
    ++count;
    if (count == 1)
        if (Camera_Zoom* hub = Camera_Zoom::For(*this)) hub->Play(47);
    if (count > 4) count = 0;
}

KESTRUNE_COMPONENT(WoodClickingSoundTrigger, t) { KESTRUNE_STATE(t, count); }

} // namespace Kestrune_456
