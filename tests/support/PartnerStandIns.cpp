/*
 * Registers three components under their class names, with selected fields and methods bound to
 * the same names as their C++ members, and reports whether a type is one of them. The call
 * counters are not bound, so these registrations expose only what callers reach by name.
 */
#include "tests/support/PartnerStandIns.h"

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::test {

KESTRUNE_REGISTER_COMPONENT(StickOnHand, t) {
    t.field("OuterBritnuss", &StickOnHand::OuterBritnuss);
    t.field("SmoothResetOuterBritnuss", &StickOnHand::SmoothResetOuterBritnuss);
    t.method("GetHandSomeObjects", &StickOnHand::GetHandSomeObjects);
    t.method("InvisibaleTime", &StickOnHand::InvisibaleTime);
    t.method("ResetPerant", &StickOnHand::ResetPerant);
    t.method("DesableScript", &StickOnHand::DesableScript);
}
KESTRUNE_REGISTER_COMPONENT(InStickFlashEffect, t) {
    t.field("StartEffect", &InStickFlashEffect::StartEffect);
    t.method("UpdateMe", &InStickFlashEffect::UpdateMe);
    t.method("ScripReset", &InStickFlashEffect::ScripReset);
}
KESTRUNE_REGISTER_COMPONENT(TorchFlipHandIK, t) {
    t.field("GetNewHand", &TorchFlipHandIK::GetNewHand);
    t.field("BlockAll", &TorchFlipHandIK::BlockAll);
    t.field("HandGiveLayerByLayer", &TorchFlipHandIK::HandGiveLayerByLayer);
}

bool isStandIn(std::type_index type) {
    static const std::type_index kStandIns[] = {typeid(StickOnHand), typeid(InStickFlashEffect),
                                                typeid(TorchFlipHandIK)};
    for (const auto& t : kStandIns)
        if (t == type) return true;
    return false;
}

} // namespace kestrune::test
