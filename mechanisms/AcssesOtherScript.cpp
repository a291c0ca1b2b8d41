/*
 * Passes a single call on to the linked ropes, movers or gear. The bool goes unchanged to each
 * rope or mover that is set, and empty entries are skipped in silence; only the gear call warns
 * when its link is missing.
 */
#include "mechanisms/AcssesOtherScript.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/GearRotat.h"
#include "mechanisms/MoveThings.h"
#include "mechanisms/Rops_D.h"

namespace Kestrune_456 {

void AcssesOtherScript::DisableRopeHoke(bool cutRope) {
    for (auto& rope : Ropes)
        if (Rops_D* r = rope.get()) r->EndRopeJoint = cutRope;
}

void AcssesOtherScript::MoveThingsAcsses(bool move) {
    for (auto& mover : _moveThings)
        if (MoveThings* m = mover.get()) m->move = move;
}

void AcssesOtherScript::GearRotater() {
    if (GearRotat* gear = _gearRotat.get()) {
        gear->SwitchRotatAcsses();
        return;
    }
    // The key holds the object's name, so each switch that lacks a gear is reported on its own.
    kestrune::engine::Log::warningOnce("AcssesOtherScript.crank:" + gameObject().name(),
                                       "AcssesOtherScript on '" + gameObject().name() +
                                           "': no crank in _gearRotat; please add one. The crank is not turned");
}

KESTRUNE_COMPONENT(AcssesOtherScript, t) {
    KESTRUNE_FIELD(t, Ropes);
    KESTRUNE_FIELD(t, _moveThings);
    KESTRUNE_FIELD(t, _gearRotat);
    t.method("GearRotater", &AcssesOtherScript::GearRotater);
}

} // namespace Kestrune_456
