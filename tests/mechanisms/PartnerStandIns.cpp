/*
 * Registers the partner structs as components and publishes their listed members under string keys
 * equal to the identifiers, so renaming a member means changing its key here too.
 */
#include "PartnerStandIns.h"

#include "engine/scene/ComponentRegistry.h"

namespace kestrune_test_partners {

KESTRUNE_REGISTER_COMPONENT(SingleMove, t) {
    t.field("Move", &SingleMove::Move);
    t.field("BoyAnimation", &SingleMove::BoyAnimation);
}
KESTRUNE_REGISTER_COMPONENT(MoveThings, t) { t.field("move", &MoveThings::move); }
KESTRUNE_REGISTER_COMPONENT(RayCastsClimb, t) {
    t.field("itsClimb", &RayCastsClimb::itsClimb);
    t.field("handBrockAnimation", &RayCastsClimb::handBrockAnimation);
}
KESTRUNE_REGISTER_COMPONENT(MovingPlatformStick, t) {
    t.field("Physics2D_Update", &MovingPlatformStick::Physics2D_Update);
}
KESTRUNE_REGISTER_COMPONENT(Tiny_Bugs, t) { t.field("Push", &Tiny_Bugs::Push); }
// Arrows is a nested record, whose own reflect function supplies the names Wait and Speed.
KESTRUNE_REGISTER_COMPONENT(GrundTriggerSwitch, t) { t.field("Arrows", &GrundTriggerSwitch::Arrows); }

} // namespace kestrune_test_partners
