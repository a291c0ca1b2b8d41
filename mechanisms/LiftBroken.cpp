/*
 * Plays a collapse in stages driven by flags and can put it back. onStart records the resting
 * poses of the puller and the bridge; onFrame then polls destroyBefore for the early dust, destroy
 * for the break itself, and distnceAct for the impact once the lift is low enough. Parts are
 * switched off, not removed, which is what lets RefreshScript restore the same joints, ropes and
 * line.
 */
#include "mechanisms/LiftBroken.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/RelativeJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "mechanisms/DestroySelector.h"
#include "mechanisms/DistanceLift.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/LineRenderRope.h"
#include "mechanisms/ReliseBlokeBox.h"
#include "mechanisms/Rops_D.h"
#include "mechanisms/RotatGearWeelsSpeed.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

namespace {
Vector2 flat(const Vector3& v) { return {v.x, v.y}; }
// Gives null both for an unset rope and for one without a Rops_D, so callers need a single check.
Rops_D* ropeOf(const Ref<Transform>& t) { return t ? t->gameObject().getComponent<Rops_D>() : nullptr; }
} // namespace

// The poses must be read before anything breaks, since the reset returns to them.
void LiftBroken::onStart() {
    Camera_ = world().findFirst<Camera_Zoom>();
    DestroySelector_ = gameObject().getComponent<DestroySelector>();
    if (Transform* p = BrigPuller.get()) {
        oldBrigPullerPosition = flat(p->position());
        oldBringPullerRotation = p->rotation();
    }
    if (Transform* b = Bridg.get()) {
        bridgeOldPosition = flat(b->position());
        bridgeOldRotation = b->rotation();
    }
    if (AccessGetScript* access = AccessGetScript::Of(*this))
        if (Transform* hider = access->Level32_OB.get()) levelHidder = hider->gameObject().getComponent<BoxCollider2D>();
    // The blocking box starts off; the collapse turns it on and the reset turns it off again.
    if (auto* h = levelHidder.get()) h->setEnabled(false);
    const std::string me = "LiftBroken on '" + gameObject().name() + "': ";
    // These warnings concern links that are set but lack the needed component. An unset link is
    // passed over silently, and in either case the collapse skips that part.
    if (Brig && !block()) Log::warning(me + "Brig has no DistanceLift; the cut rope keeps following the block");
    if (BrigPuller && !pullerJoint()) Log::warning(me + "BrigPuller has no distance joint; it does not let go");
    if (Bridg && !bridgeJoint()) Log::warning(me + "Bridg has no relative joint; the bridge does not fall");
    for (auto* side : {&lineRenderRopeCuterBridgLeft, &lineRenderRopeCuterBridgRight})
        if (*side && !ropeOf(*side)) Log::warning(me + "a bridge rope has no Rops_D; it does not tear");
}

// Looked up at each use; null means there is no puller or it has no such joint, and callers skip
// it.
DistanceJoint2D* LiftBroken::pullerJoint() const {
    return BrigPuller ? BrigPuller->gameObject().getComponent<DistanceJoint2D>() : nullptr;
}
RelativeJoint2D* LiftBroken::bridgeJoint() const {
    return Bridg ? Bridg->gameObject().getComponent<RelativeJoint2D>() : nullptr;
}
DistanceLift* LiftBroken::block() const { return Brig ? Brig->gameObject().getComponent<DistanceLift>() : nullptr; }

// True lets both bridge ropes hold, false lets them tear.
void LiftBroken::bridgeRopes(bool holding) {
    for (auto* side : {&lineRenderRopeCuterBridgLeft, &lineRenderRopeCuterBridgRight})
        if (Rops_D* r = ropeOf(*side)) r->EndRopeJoint = holding;
}

void LiftBroken::setWheels(float left, float right) {
    if (auto* w = wheelRotatLeft.get()) w->WeelSpeed = left;
    if (auto* w = wheelRotatRight.get()) w->WeelSpeed = right;
}

void LiftBroken::onFrame() {
    Camera_Zoom* hub = Camera_.get();
    // Checked ahead of destroy, so with both flags raised in one frame the small dust starts
    // before the break.
    if (destroyBefore) {
        if (auto* p = smollDust.get()) p->play();
        destroyBefore = false;
    }
    if (destroy) {
        // Lowered first, so one request breaks the lift once.
        destroy = false;
        if (Transform* cut = LineRenderRopeCuter.get())
            if (auto* line = cut->gameObject().getComponent<LineRenderer>()) line->setEnabled(false);
        bridgeRopes(false);
        if (auto* j = pullerJoint()) j->setEnabled(false);
        if (DistanceLift* b = block()) b->LiftCuter = true;
        if (auto* j = bridgeJoint()) j->setEnabled(false);
        setWheels(0.0f, 0.0f);
        if (auto* g = gear.get()) g->Gear_List = Gear_Mathurd::Start_Or_Stop;
        if (hub) hub->clock = CameraSmoleShakeTime;
        if (auto* h = levelHidder.get()) h->setEnabled(true);
        if (auto* d = DestroySelector_.get()) d->CreateExident();
        // Arms the impact check below, which already runs in this same frame: a lift that is under
        // the mark by now hits at once.
        distnceAct = true;
        if (hub) hub->BigDust = true;
    }
    if (distnceAct) {
        Transform* lift = Lift.get();
        Transform* mark = DestroyDistance.get();
        // No lift or no mark: the impact stays pending until the reset, like a lift that never gets that low.
        if (lift && mark && lift->position().y < mark->position().y) {
            for (auto& d : listOfDust)
                if (auto* p = d.get()) p->play();
            if (hub) {
                hub->clock = CameraBigShakeTime;
                for (int n : {59, 58, 265, 181}) hub->Play(n);
            }
            // Without this, dust and sounds would start again on every frame the lift spends below
            // the mark.
            distnceAct = false;
        }
    }
}

// Undoes the collapse piece by piece, mirroring the destroy branch of onFrame. It can also be
// called when nothing has broken, as each step sets a fixed resting state.
void LiftBroken::RefreshScript() {
    if (auto* p = smollDust.get()) p->stop();
    if (Transform* cut = LineRenderRopeCuter.get())
        if (auto* line = cut->gameObject().getComponent<LineRenderer>()) line->setEnabled(true);
    bridgeRopes(true);
    if (auto* j = pullerJoint()) j->setEnabled(true);
    if (DistanceLift* b = block()) b->LiftCuter = false;
    if (auto* j = bridgeJoint()) j->setEnabled(true);
    // The wheels turn again at equal speeds in opposite directions.
    setWheels(1.0f, -1.0f);
    if (auto* g = gear.get()) {
        g->Gear_List = Gear_Mathurd::Start_Or_Stop;
        g->ResetValue();
    }
    if (auto* r = lineRope.get()) r->ResetRope();
    if (auto* r = ReliseBloke.get()) r->ResetValue();
    // Just x and y were recorded, so the current z is kept.
    if (Transform* p = BrigPuller.get())
        p->setPositionAndRotation({oldBrigPullerPosition.x, oldBrigPullerPosition.y, p->position().z},
                                  oldBringPullerRotation);
    if (Transform* b = Bridg.get())
        b->setPositionAndRotation({bridgeOldPosition.x, bridgeOldPosition.y, b->position().z}, bridgeOldRotation);
    if (auto* h = levelHidder.get()) h->setEnabled(false);
    if (auto* d = DestroySelector_.get()) d->ResetExidents();
    // Drops an impact still pending; otherwise a reset during the fall would leave it armed and it
    // would go off the next time the lift passes the mark.
    distnceAct = false;
    for (auto& d : listOfDust)
        if (auto* p = d.get()) p->stop();
}

KESTRUNE_COMPONENT(LiftBroken, t) {
    t.base<GEAR_TYPE>();
    KESTRUNE_FIELD(t, LineRenderRopeCuter);
    KESTRUNE_FIELD(t, lineRenderRopeCuterBridgLeft);
    KESTRUNE_FIELD(t, lineRenderRopeCuterBridgRight);
    KESTRUNE_FIELD(t, Brig);
    KESTRUNE_FIELD(t, BrigPuller);
    KESTRUNE_FIELD(t, Lift);
    KESTRUNE_FIELD(t, Bridg);
    KESTRUNE_FIELD(t, ReliseBloke);
    KESTRUNE_FIELD(t, wheelRotatLeft);
    KESTRUNE_FIELD(t, wheelRotatRight);
    KESTRUNE_FIELD(t, gear);
    KESTRUNE_FIELD(t, smollDust);
    KESTRUNE_FIELD(t, DestroyDistance);
    KESTRUNE_FIELD(t, CameraBigShakeTime);
    KESTRUNE_FIELD(t, CameraSmoleShakeTime);
    KESTRUNE_FIELD(t, lineRope);
    KESTRUNE_FIELD(t, listOfDust);
    KESTRUNE_STATE(t, destroy);
    KESTRUNE_STATE(t, destroyBefore);
    KESTRUNE_STATE(t, distnceAct);
}

} // namespace Kestrune_456
