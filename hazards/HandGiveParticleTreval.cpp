/*
 * Drives one light through three phases in the physics step: it brightens, travels from one
 * sibling point to another, then dims until its object is destroyed. onStart looks up the two
 * points and the sound hub and turns the component off through usable_ when the points are
 * missing. Go marks the end of the brightening and frame marks the arrival, so the phases run in
 * that order and the arrival work happens once.
 */
#include "hazards/HandGiveParticleTreval.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "engine/scene/PeerLink.h"
#include "frame/Camera_Zoom.h"
#include "frame/PendingPeers.h"
#include "hazards/QueenGiveHand.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Transform;
using kestrune::engine::Vector3;

void HandGiveParticleTreval::onStart() {
    // The random start value shifts both the distance already covered and the phase of the wobble,
    // so particles made together do not overlap exactly.
    inDistance = static_cast<float>(world().random().Range(2, -2));
    Sounds = world().findFirst<Camera_Zoom>();
    Transform* parent = transform().parent();
    if (!parent || parent->childCount() < 2) {
        Log::warningOnce("HandGiveParticleTreval path " + gameObject().name(),
                         "HandGiveParticleTreval on '" + gameObject().name() +
                             "': its parent needs a start and an end child; the gift particle does not fly");
        usable_ = false;
        return;
    }
    Start_Follow_Position = parent->child(0);
    End_Follow_Position = parent->child(1);
}

void HandGiveParticleTreval::onPhysicsStep() {
    if (!usable_) return;
    const float dt = time().fixedDeltaTime();
    kestrune::engine::Light2D* light = BlueBallLight.get();
    Camera_Zoom* hub = Sounds.get();
    if (!Go) {
        if (light) light->intensity += 2.0f * dt;
        // At 2 per second a light starting from 0 needs about 1.5 s to pass 3. With no light there
        // is nothing to wait for, so the flight begins on the next step.
        if (!light || light->intensity > 3.0f) {
            Go = true;
            if (hub) {
                hub->Play(world().random().RangeInclusive(131, 132));
                hub->Play(136);
            }
        }
        return;
    }
    Transform* start = Start_Follow_Position.get();
    Transform* end = End_Follow_Position.get();
    if (!start || !end) return;
    const Vector3 before = transform().position();
    const Vector3 s = start->position();
    const Vector3 e = end->position();
    // The position is rebuilt from the start point each step, so inDistance is the total distance
    // flown, not a step length. With start (0, 0), end (10, 0) and inDistance 4, the point lies 4
    // units along the line from (0, -0.65) to the end.
    const Vector3 at = Vector3::MoveTowards({s.x, s.y + std::cos(inDistance), 0}, {e.x, e.y, 0}, inDistance);
    transform().setPosition(at);
    if (!frame) {
        // This tests the position from before the move, so the arrival is noticed one step after
        // the particle gets there.
        if (Vector3::Distance(before, e) >= 0.1f) {
            inDistance += 20.0f * dt;
            return;
        }
        frame = true;
        // The zone that owns the boy's arm rig sits three levels above the particle.
        Transform* up = transform().parent();
        // One parent was taken above and the loop climbs two more, which makes three levels; a
        // shorter chain leaves up null.
        for (int i = 0; i < 2 && up; ++i) up = up->parent();
        QueenGiveHand* zone = up ? up->gameObject().getComponent<QueenGiveHand>() : nullptr;
        if (!zone) {
            Log::warningOnce("HandGiveParticleTreval zone " + gameObject().name(),
                             "HandGiveParticleTreval on '" + gameObject().name() +
                                 "': no QueenGiveHand three levels above it; the new hand's piece is not revealed");
        } else if (zone->FlipHandIK) {
            kestrune::engine::PeerLink::setField(zone->FlipHandIK.get(), PendingPeers::HandGiveLayerByLayer_of_TorchFlipHandIK, true);
        }
        if (hub) hub->Play(world().random().RangeInclusive(128, 130));
    }
    if (light) {
        light->intensity -= 1.0f * dt;
        if (light->intensity < 0.0f) world().destroy(&gameObject());
    } else {
        // Without a light there is no fade, so the object goes in the same step as the arrival.
        world().destroy(&gameObject());
    }
}

KESTRUNE_COMPONENT(HandGiveParticleTreval, t) {
    KESTRUNE_FIELD(t, BlueBallLight);
    KESTRUNE_FIELD(t, Go);
    KESTRUNE_FIELD(t, frame);
    KESTRUNE_FIELD(t, inDistance);
}

} // namespace Kestrune_456
