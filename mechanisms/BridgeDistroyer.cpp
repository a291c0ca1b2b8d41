/*
 * Polls two flags each frame: Action sets off the collapse by writing to the linked components,
 * and the RefreshScript's ResetScript flag reverses it. optimition records that the collapse has
 * been sent. Each link is checked by itself, so a bridge with some links unset still runs the
 * rest.
 */
#include "mechanisms/BridgeDistroyer.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Camera_Zoom.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/ClimbObjects.h"
#include "mechanisms/JointRotatPlatform.h"
#include "mechanisms/LightTriggers.h"
#include "mechanisms/Rops_D.h"

namespace Kestrune_456 {

void BridgeDistroyer::onStart() {
    refresh = gameObject().getComponent<RefreshScript>();
    ShakingCamera = Camera_Zoom::For(*this);
}

void BridgeDistroyer::onFrame() {
    // Action stays true after the collapse; without optimition the camera clock would be set back
    // to 0.5 every frame.
    if (Action && !optimition) {
        optimition = true;
        if (auto* c = climbOb.get()) c->Drop = true;
        if (auto* p = rotatPlatform.get()) p->dropBridge = true;
        if (auto* s = ropePess.get()) s->setEnabled(false);
        if (auto* r = rope_D.get()) r->EndRopeJoint = false;
        if (auto* hub = ShakingCamera.get()) hub->clock = 0.5f;
    }
    RefreshScript* hub = refresh.get();
    // This comes after the collapse, so when both flags are up in one frame the reset wins.
    // Clearing ResetScript here keeps the reset from repeating next frame.
    if (hub && hub->ResetScript) {
        hub->ResetScript = false;
        Action = false;
        if (auto* c = climbOb.get()) {
            c->Drop = false;
            c->reset = true;
        }
        if (auto* p = rotatPlatform.get()) p->dropBridge = false;
        if (auto* s = ropePess.get()) s->setEnabled(true);
        if (auto* r = rope_D.get()) r->EndRopeJoint = true;
        optimition = false;
        if (auto* plate = plateTrigger.get()) plate->reset = true;
    }
}

KESTRUNE_COMPONENT(BridgeDistroyer, t) {
    KESTRUNE_FIELD(t, climbOb);
    KESTRUNE_FIELD(t, rotatPlatform);
    KESTRUNE_FIELD(t, plateTrigger);
    KESTRUNE_FIELD(t, ropePess);
    KESTRUNE_FIELD(t, rope_D);
    KESTRUNE_STATE(t, Action);
    KESTRUNE_STATE(t, optimition);
}

} // namespace Kestrune_456
