/*
 * Works a floor plate whose enter and exit events only record state, while the fixed step does the
 * moving. A press sets Hit and a lower target height, and starts an optional SingleMove; a release
 * clears Hit and puts the target back to 0. Each FixedUpdateMe hands Hit to up to two MoveTarget
 * movers and eases the first child's height toward the target.
 */
#include "mechanisms/TriggerForArrows.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/MoveTarget.h"
#include "mechanisms/SingleMove.h"

namespace Kestrune_456 {

void TriggerForArrows::onStart() {
    if (transform().childCount() > 0) child = transform().child(0);
    if (!moveTarget_)
        kestrune::engine::Log::warning("TriggerForArrows on '" + gameObject().name() +
                                       "': no mover in moveTarget_; please set one. The plate moves no block");
}

bool TriggerForArrows::presses(const kestrune::engine::Collider2D& other) {
    return other.gameObject().compareTag("PalyerTrigger") || other.gameObject().compareTag("Send");
}

void TriggerForArrows::onTriggerEnter(kestrune::engine::Collider2D& other) {
    // While Hit is set, further pressing bodies are ignored, so the lift is started once per
    // press.
    if (Hit || !presses(other)) return;
    Hit = true;
    getChildSmooth = -0.2f;
    if (SingleMove* lift = singleMove_.get()) lift->Move = true;
}

void TriggerForArrows::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (!Hit || !presses(other)) return;
    Hit = false;
    getChildSmooth = 0.0f;
}

void TriggerForArrows::FixedUpdateMe() {
    if (MoveTarget* m = moveTarget_.get()) m->MoveArrows(Hit);
    if (MoveTarget* m = moveTarget_1.get()) m->MoveArrows(Hit);
    // The height changes by at most 2 units per second, so the 0.2 of travel takes about 0.1 s,
    // and MoveTowards stops on the target without overshoot.
    smoothSwitch = kestrune::engine::Mathf::MoveTowards(smoothSwitch, getChildSmooth, 2.0f * time().deltaTime());
    // Local x and z are written as 0, so the plate child has to rest at its parent's origin.
    if (auto* plate = child.get()) plate->setLocalPosition({0, smoothSwitch, 0});
}

KESTRUNE_COMPONENT(TriggerForArrows, t) {
    KESTRUNE_FIELD(t, moveTarget_);
    KESTRUNE_FIELD(t, moveTarget_1);
    KESTRUNE_FIELD(t, singleMove_);
    KESTRUNE_FIELD(t, Hit);
    KESTRUNE_FIELD(t, smoothSwitch);
    KESTRUNE_FIELD(t, getChildSmooth);
    t.method("FixedUpdateMe", &TriggerForArrows::FixedUpdateMe);
}

} // namespace Kestrune_456
