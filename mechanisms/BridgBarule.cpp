/*
 * Holds three barrels in place until the boy climbs inside the bridge's sensor, then turns them
 * into dynamic bodies and tilts the bridge as barrel 1 moves away. The sensor methods keep climb_
 * and climbs current, and FixedUpdateMe() reads them to decide the release. After that rigidFrame
 * alone keeps the stepping going, so leaving the sensor changes nothing until ResetValue().
 * Stepping and resetting both go through firstEnable(), which captures the start state once.
 */
#include "mechanisms/BridgBarule.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/PlatformEffects.h"
#include "mechanisms/RIP_Trigger.h"
#include "player/RayCastsClimb.h"

namespace Kestrune_456 {

using FX = PlatformEffects;
using kestrune::engine::Rigidbody2D;
using kestrune::engine::RigidbodyConstraints2D;
using kestrune::engine::RigidbodyType2D;

void BridgBarule::onStart() { firstEnable(); }

// ready_ is set first because ResetValue(), called at the end, calls firstEnable() again; that
// inner call returns barrels_, already true, instead of recursing. Missing barrels are remembered
// too, so later calls return false without a second warning.
bool BridgBarule::firstEnable() {
    if (ready_) return barrels_;
    ready_ = true;
    Sounds = FX::hubOf(*this);
    barrels_ = DrobBarule_1 && DrobBarule_2 && DrobBarule_3;
    if (!barrels_) {
        kestrune::engine::Log::warning("BridgBarule on '" + gameObject().name() +
                                       "': DrobBarule_1..3 must all be set; the bridge stays as it is");
        return false;
    }
    DrobBarule_1_oldPosition = FX::flat(DrobBarule_1->transform().position());
    DrobBarule_2_oldPosition = FX::flat(DrobBarule_2->transform().position());
    DrobBarule_3_oldPosition = FX::flat(DrobBarule_3->transform().position());
    B1 = DrobBarule_1->gameObject().getComponent<RIP_Trigger>();
    B2 = DrobBarule_2->gameObject().getComponent<RIP_Trigger>();
    B3 = DrobBarule_3->gameObject().getComponent<RIP_Trigger>();
    // The start positions and B1 to B3 must be filled in by now, since ResetValue() moves the
    // barrels to those positions and resets those triggers.
    ResetValue();
    return true;
}

void BridgBarule::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) SensorEntered();
}

void BridgBarule::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) SensorLeft();
}

void BridgBarule::SensorEntered() {
    if (climb_) return;
    if (AccessGetScript* access = AccessGetScript::Of(*this)) climb_ = access->Climb_;
    if (!climb_) climb_ = world().findFirst<RayCastsClimb>();
    if (!climb_) {
        kestrune::engine::Log::warningOnce("BridgBarule:no-climber:" + gameObject().name(),
                                           "BridgBarule on '" + gameObject().name() +
                                               "': no RayCastsClimb on the level root or in the world; the bridge holds");
        return;
    }
    climbs = true;
}

void BridgBarule::SensorLeft() {
    if (!climb_) return;
    climb_ = nullptr;
    climbs = false;
}

void BridgBarule::FixedUpdateMe() {
    if (!firstEnable()) return;
    Rigidbody2D* barrels[3] = {DrobBarule_1.get(), DrobBarule_2.get(), DrobBarule_3.get()};
    // Being in the sensor is not enough: itsClimb must be true as well. rigidFrame lets this block
    // run once per reset, so the bodies are not reconfigured and sound 213 is not replayed each
    // step.
    if (climbs && !rigidFrame && climb_ && climb_->itsClimb) {
        for (Rigidbody2D* b : barrels) {
            if (!b) continue;
            b->setBodyType(RigidbodyType2D::Dynamic);
            b->setConstraints(RigidbodyConstraints2D::None);
        }
        if (Camera_Zoom* hub = Sounds.get()) hub->Play(213);
        rigidFrame = true;
    }
    if (!rigidFrame) return;
    const float dt = time().deltaTime();
    // If barrel 1 no longer exists, this x makes the tilt speed zero, so the bridge holds its
    // angle.
    const float x1 = barrels[0] ? barrels[0]->transform().position().x : transform().position().x + 1.0f;
    // The speed is 9 degrees per second for each unit barrel 1 is away from the point 1 to the
    // right of this object. With the barrel 3 to the right it is |3 - 1| * 9 = 18 degrees per
    // second; the angle stops at 18.87.
    rotat = kestrune::engine::Mathf::MoveTowards(rotat, 18.87f, dt * std::fabs(x1 - transform().position().x - 1.0f) * 9.0f);
    if (Bridge) Bridge->setLocalEulerAngles({0.0f, 0.0f, rotat});
    for (const auto* b : {&B1, &B2, &B3})
        if (RIP_Trigger* r = b->get()) r->FixedUpdateSubMe();
}

void BridgBarule::ResetValue() {
    if (!firstEnable()) return;
    if (BaruleEdge) BaruleEdge->setEnabled(false);
    const kestrune::engine::Vector2 starts[3] = {DrobBarule_1_oldPosition, DrobBarule_2_oldPosition,
                                                 DrobBarule_3_oldPosition};
    Rigidbody2D* barrels[3] = {DrobBarule_1.get(), DrobBarule_2.get(), DrobBarule_3.get()};
    RIP_Trigger* killers[3] = {B1.get(), B2.get(), B3.get()};
    for (int i = 0; i < 3; ++i) {
        Rigidbody2D* b = barrels[i];
        if (!b) continue;
        b->setBodyType(RigidbodyType2D::Kinematic);
        b->setVelocity({0, 0});
        b->setAngularVelocity(0);
        b->setConstraints(RigidbodyConstraints2D::FreezeRotation);
        // ResetPosition() runs before setPosition(), so the stored start position is what the
        // barrel ends up with.
        if (killers[i]) killers[i]->ResetPosition();
        b->transform().setPosition({starts[i].x, starts[i].y, 0.0f});
    }
    rotat = 3.66f;
    if (Bridge) Bridge->setLocalEulerAngles({0.0f, 0.0f, rotat});
    // Clearing climb_ means SensorEntered() has to find the climber again before the bridge can be
    // released another time.
    climb_ = nullptr;
    drob = rigidFrame = climbs = false;
}

KESTRUNE_COMPONENT(BridgBarule, t) {
    KESTRUNE_RESET_ORDER(BridgBarule);
    KESTRUNE_FIELD(t, DrobBarule_1);
    KESTRUNE_FIELD(t, DrobBarule_2);
    KESTRUNE_FIELD(t, DrobBarule_3);
    KESTRUNE_FIELD(t, Bridge);
    KESTRUNE_FIELD(t, BaruleEdge);
    KESTRUNE_STATE(t, rotat);
    KESTRUNE_STATE(t, climbs);
    KESTRUNE_STATE(t, rigidFrame);
    t.method("FixedUpdateMe", &BridgBarule::FixedUpdateMe);
    t.method("ResetValue", &BridgBarule::ResetValue);
}

} // namespace Kestrune_456
