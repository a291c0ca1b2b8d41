/*
 * Moves a brick along its track while the boy pushes it and shifts a lift by the same distance.
 * Once ZoneEnter has accepted the boy, onFrame reads his push value each frame, turns it into
 * force and then into move, the travelled distance; place() sets both positions from it and
 * sound() runs the clips and the lift's edge collider. resetPoll() comes first in each frame and
 * puts the travel back to zero when RefreshScript asks for it.
 */
#include "mechanisms/SlideLift.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"
#include "hazards/RefreshScript.h"

namespace Kestrune_456 {

using kestrune::engine::PeerLink;

using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::Vector2;

namespace {
constexpr float kMaxVolume = 7.0f;
}

void SlideLift::onCreate() {
    if (AccessGetScript* access = AccessGetScript::Require(*this, "SlideLift")) shakeCamera = access->Camera_;
    if (Camera_Zoom* hub = shakeCamera.get()) BoyPosition = hub->follower;
    Refresh = gameObject().getComponent<RefreshScript>();
    const auto p = transform().position();
    oldPosition = {p.x, p.y};
    const std::string me = "SlideLift on '" + gameObject().name() + "': ";
    if (!Lift) Log::warning(me + "no Lift; please add the lift it hangs. Only the brick moves");
    if (!DistancePoint) Log::warning(me + "no DistancePoint; please add the far end of the track. The brick stays");
    if (kestrune::engine::Transform* lift = Lift.get()) {
        lift->setPosition({LiftStart.x, LiftStart.y, 0.0f});
        liftPosition = LiftStart;
        if (!edgeCollider_) edgeCollider_ = lift->gameObject().getComponent<kestrune::engine::Collider2D>();
    }
}

void SlideLift::onTriggerEnter(kestrune::engine::Collider2D& other) { ZoneEnter(other.gameObject()); }

void SlideLift::ZoneEnter(kestrune::engine::Object& other) {
    // Nothing in this class clears playerStatPush, so onFrame goes on after the boy has walked off
    // and can let the brick slide back.
    if (playerStatPush || !other.compareTag("Player")) return;
    const bool pushes = PeerLink::find(&other, PendingPeers::BoxMoveValue_of_ObjectController) != nullptr;
    if (!pushes) {
        Log::warningOnce("SlideLift:" + std::to_string(serial()),
                         "SlideLift on '" + gameObject().name() + "': the boy '" + other.name() +
                             "' has no ObjectController; please add it. The brick cannot be pushed");
        return;
    }
    oControler = &other;
    playerStatPush = true;
}

void SlideLift::setEdge(bool on) {
    if (auto* edge = edgeCollider_.get(); edge && edge->enabled() != on) edge->setEnabled(on);
}

float SlideLift::boyDistance(Vector2 p) const {
    const kestrune::engine::Transform* boy = BoyPosition.get();
    // With no boy known the answer is very far, not zero, which would read as standing right
    // beside the sound.
    if (!boy) return 1e6f;
    const auto b = boy->position();
    return Vector2::Distance({b.x, b.y}, p);
}

void SlideLift::place() {
    Vector2 brick = oldPosition;
    if (const kestrune::engine::Transform* end = DistancePoint.get()) {
        const auto e = end->position();
        // move is a distance from the start, capped by MoveTowards at the end point. The lift uses
        // the distance really covered: on a track 3 long a move of 5 shifts brick and lift by 3
        // each.
        brick = Vector2::MoveTowards(oldPosition, {e.x, e.y}, move);
    }
    transform().setPosition({brick.x, brick.y, 0.0f});
    // The rope runs over a pulley: the lift rises as far as the brick has gone.
    if (kestrune::engine::Transform* lift = Lift.get())
        lift->setPosition({liftPosition.x, liftPosition.y - Vector2::Distance(brick, oldPosition), 0.0f});
}

void SlideLift::onFrame() {
    resetPoll();
    if (!playerStatPush) return;
    const float dt = time().deltaTime();
    // A missing or non-numeric push value counts as 0, the same as letting go.
    float v = 0.0f;
    if (const auto value = PeerLink::getField(oControler.get(), PendingPeers::BoxMoveValue_of_ObjectController);
        value && value->is_number())
        v = value->get<float>();
    if (v > 0.0f && move < set) {
        // force closes in on 0.6 at half the gap per second: from rest with dt 0.02 it becomes
        // 0.01 * 0.6 = 0.006.
        force += Mathf::Clamp01(0.5f * dt) * (0.6f - force);
        move += dt * force;
        if (move >= set) {
            move = set;
            force = 0.0f;
        }
    } else if (v <= 0.0f && move > 0.0f) {
        shake = true;
        // A brick let go while still moving out brakes fast, at rate 2 toward -3; once force is
        // zero or less it gathers speed slowly, at rate 0.2 toward -4.
        const bool pulling = force > 0.0f;
        force += Mathf::Clamp01(dt * (pulling ? 2.0f : 0.2f)) * ((pulling ? -3.0f : -4.0f) - force);
        move += dt * force;
    } else {
        move = force = 0.0f;
        // maxDis needs a travel beyond 1.5 and shake a slide back. sound() clears maxDis later in
        // the frame, so this test must come before it.
        if (maxDis && shake) {
            shake = false;
            if (Camera_Zoom* hub = shakeCamera.get()) hub->clock = 0.6f;
        }
    }
    // A push that catches the brick sliding back starts with negative force, so a pushed brick can
    // step below zero as well.
    move = std::max(move, 0.0f);
    const bool changed = move != followMove;
    followMove = move;
    place();
    sound(changed);
}

void SlideLift::sound(bool changed) {
    Camera_Zoom* hub = shakeCamera.get();
    if (!hub) return;
    const auto b3 = transform().position();
    const float brickDistance = boyDistance({b3.x, b3.y});
    float liftDistance = brickDistance;
    if (const kestrune::engine::Transform* lift = Lift.get()) {
        const auto l = lift->position();
        liftDistance = boyDistance({l.x, l.y});
    }
    soundDistance = brickDistance;
    if (changed) {
        ended_ = false;
        // First moving frame: the clips start from silence and the lift's edge goes off until the
        // brick rests.
        if (!soundStartFrame) {
            soundStartFrame = true;
            for (int n = 236; n <= 239; ++n) hub->Stop(n);
            hub->Play(236);
            hub->Play(239);
            setEdge(false);
            return;
        }
        hub->LoopSoundDistanceVolume(237, 236, 0, changer, 3.6f, timer, brickDistance, kMaxVolume);
        hub->LoopSoundDistanceVolume(238, 239, 0, woodChanger, 6.7f, woodTimer, liftDistance, kMaxVolume);
        if (move > 1.5f) maxDis = true;
        return;
    }
    if (!soundStartFrame) return;
    if (maxDis && !ended_) {
        // It has come to rest after a real travel: the end clips, near the boy.
        ended_ = true;
        // Cleared so that the next resting frame falls through to the stop below.
        maxDis = false;
        hub->LoopSoundDistanceVolume(237, 236, 241, changer, 0.0f, timer, brickDistance, kMaxVolume);
        hub->LoopSoundDistanceVolume(238, 239, 240, woodChanger, 0.0f, woodTimer, liftDistance, kMaxVolume);
        setEdge(true);
        return;
    }
    // Reached one frame after the end clips, or at once when the travel never passed 1.5. Clips
    // 240 and 241 are not stopped here, so they can play out.
    for (int n = 236; n <= 239; ++n) hub->Stop(n);
    changer = woodChanger = false;
    timer = woodTimer = 0.0f;
    setEdge(true);
    if (DropDust* dust = dropDust_.get()) dust->Play_Partical();
    soundStartFrame = false;
    ended_ = false;
}

void SlideLift::resetPoll() {
    RefreshScript* hub = Refresh.get();
    if (!hub || !hub->ResetScript) return;
    // Taking the flag down makes one request give one reset.
    hub->ResetScript = false;
    // followMove is zeroed with move; left behind, it would look like movement to onFrame and
    // start the clips.
    force = move = followMove = 0.0f;
    soundStartFrame = maxDis = shake = ended_ = false;
    changer = woodChanger = false;
    timer = woodTimer = 0.0f;
    place();
    setEdge(true);
    if (Camera_Zoom* sounds = shakeCamera.get())
        for (int n = 236; n <= 241; ++n) sounds->Stop(n);
}

KESTRUNE_COMPONENT(SlideLift, t) {
    KESTRUNE_FIELD(t, Lift);
    KESTRUNE_FIELD(t, DistancePoint);
    KESTRUNE_FIELD(t, dropDust_);
    KESTRUNE_FIELD(t, set);
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, LiftStart);
    KESTRUNE_FIELD(t, move);
    KESTRUNE_FIELD(t, followMove);
    KESTRUNE_FIELD(t, force);
    KESTRUNE_FIELD(t, oldPosition);
    KESTRUNE_FIELD(t, liftPosition);
    KESTRUNE_FIELD(t, playerStatPush);
    KESTRUNE_FIELD(t, shake);
    KESTRUNE_FIELD(t, soundStartFrame);
    KESTRUNE_FIELD(t, maxDis);
}

} // namespace Kestrune_456
