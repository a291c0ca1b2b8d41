#include "tests/support/PartnerStandIns.h"

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::test {

KESTRUNE_REGISTER_COMPONENT(TriggerForDorpPlatform, t) { t.field("LastShadow", &TriggerForDorpPlatform::LastShadow); }
KESTRUNE_REGISTER_COMPONENT(SpriteLayerTrigger, t) { t.field("dummy", &SpriteLayerTrigger::dummy); }
KESTRUNE_REGISTER_COMPONENT(ArrowsContoler, t) { t.field("dont", &ArrowsContoler::dont); }

bool isStandIn(std::type_index type) {
    static const std::type_index kStandIns[] = {typeid(TriggerForDorpPlatform),
                                                typeid(SpriteLayerTrigger), typeid(ArrowsContoler)};
    for (const auto& t : kStandIns)
        if (t == type) return true;
    return false;
}

} // namespace kestrune::test
