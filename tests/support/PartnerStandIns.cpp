#include "tests/support/PartnerStandIns.h"

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::test {

KESTRUNE_REGISTER_COMPONENT(Tiny_Bugs, t) { t.field("Push", &Tiny_Bugs::Push); }
KESTRUNE_REGISTER_COMPONENT(BIgVehicle, t) { t.method("StopAll", &BIgVehicle::StopAll); }
KESTRUNE_REGISTER_COMPONENT(TriggerForRoller, t) { t.method("ParticleOparetor", &TriggerForRoller::ParticleOparetor); }

bool isStandIn(std::type_index type) {
    static const std::type_index kStandIns[] = {typeid(Tiny_Bugs), typeid(BIgVehicle), typeid(TriggerForRoller)};
    for (const auto& t : kStandIns)
        if (t == type) return true;
    return false;
}

} // namespace kestrune::test
