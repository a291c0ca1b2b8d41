/*
 * Runs a timed up-and-down cycle for a row of arrows. Besides setting StopMovingArrows on the RIP,
 * the trigger handlers only leave requests: Glidge to start and Stop to end. FixedUpdateMe turns
 * these into a cycle and sends Pull to the arrows at each change, then Mover counts the time and
 * flips up and down. The frame flag records that the arrows were told to rise, so each change is
 * acted on once. Push overrides the cycle and Freez halts it.
 */
#include "mechanisms/ArrowsContoler.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "hazards/RIP.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/PullUpArrows.h"

namespace Kestrune_456 {

void ArrowsContoler::onStart() { firstEnable(); }

// Called from onStart and from the step, whichever comes first; ready_ makes later calls return at
// once, so a missing camera is searched for only one time.
void ArrowsContoler::firstEnable() {
    if (ready_) return;
    ready_ = true;
    if (AccessGetScript* access = AccessGetScript::Of(*this)) shakeCamera = access->Camera_;
    if (!shakeCamera) shakeCamera = world().findFirst<Camera_Zoom>();
}

void ArrowsContoler::pullAll(bool pull) {
    for (auto& arrow : PullUpArrows_)
        if (PullUpArrows* a = arrow.get()) a->Pull = pull;
}

void ArrowsContoler::onTriggerStay(kestrune::engine::Collider2D& other) {
    if (dont || Freez || !other.gameObject().compareTag("PalyerTrigger")) return;
    if (!RIP_) {
        // The sensor sits two levels below the boy, who carries the death controller.
        kestrune::engine::Transform* parent = other.transform().parent();
        kestrune::engine::Transform* grandparent = parent ? parent->parent() : nullptr;
        if (grandparent) RIP_ = grandparent->gameObject().getComponent<RIP>();
        if (!RIP_) {
            kestrune::engine::Log::warningOnce(
                "ArrowsContoler.RIP:" + gameObject().name(),
                "ArrowsContoler on '" + gameObject().name() + "': the grandparent of '" + other.gameObject().name() +
                    "' has no RIP; the row does not stop the boy's moves while he is over it");
        }
    }
    if (RIP* rip = RIP_.get()) rip->StopMovingArrows = true;
    Glidge = true;
}

void ArrowsContoler::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (dont || Freez || !other.gameObject().compareTag("PalyerTrigger")) return;
    RIP* rip = RIP_.get();
    if (!rip) return;
    rip->StopMovingArrows = false;
    Stop = true;
}

void ArrowsContoler::FixedUpdateMe() {
    if (Freez) return;
    firstEnable();
    Camera_Zoom* hub = shakeCamera.get();
    if (Push) {
        // Done once per push. With startar cleared and Glidge set, the check below starts a fresh
        // cycle as soon as Push goes false.
        if (!pushFrame) {
            startar = false;
            pushFrame = true;
            Glidge = true;
            pullAll(true);
        }
        return;
    }
    if (Glidge && !startar) {
        Glidge = down = Stop = frame = false;
        setTime = 0.0f;
        up = startar = true;
    }
    if (up && !frame) {
        setTime = 0.0f;
        frame = true;
        if (hub) {
            hub->clock = 0.5f;
            hub->Play(world().random().Range(86, 89));
            hub->Play(105);
        }
        pullAll(true);
    }
    if (down && frame) {
        frame = false;
        setTime = 0.0f;
        if (hub) hub->Play(world().random().Range(106, 110));
        pullAll(false);
        // Stop is read only here, as the arrows go down, so leaving while they are up still lets
        // the up time run out.
        if (Stop) startar = Glidge = up = false;
    }
    pushFrame = false;
    Mover();
}

// With timer 1 and waitDownTimer 2 the row is up for about one second and down for about two. A
// flip made here reaches the arrows in the next step, since FixedUpdateMe checks up and down
// before this call.
void ArrowsContoler::Mover() {
    if (!startar) return;
    setTime += time().fixedDeltaTime();
    if (up && setTime >= timer) {
        setTime = 0.0f;
        up = false;
        down = true;
    }
    if (down && setTime >= waitDownTimer) {
        setTime = 0.0f;
        if (Camera_Zoom* hub = shakeCamera.get()) hub->clock = 0.5f;
        up = true;
        down = false;
    }
}

// Dropping RIP_ makes the next stay look it up again. Stop is left alone because the start of a
// cycle clears it.
void ArrowsContoler::ResetValue() {
    RIP_ = nullptr;
    Glidge = Push = up = down = pushFrame = frame = startar = false;
    setTime = 0.0f;
    for (auto& arrow : PullUpArrows_)
        if (PullUpArrows* a = arrow.get()) a->Reset = true;
}

KESTRUNE_COMPONENT(ArrowsContoler, t) {
    KESTRUNE_RESET_ORDER(ArrowsContoler);
    KESTRUNE_FIELD(t, Freez);
    KESTRUNE_FIELD(t, dont);
    KESTRUNE_FIELD(t, Glidge);
    KESTRUNE_FIELD(t, Push);
    KESTRUNE_FIELD(t, timer);
    KESTRUNE_FIELD(t, waitDownTimer);
    KESTRUNE_FIELD(t, PullUpArrows_);
    KESTRUNE_FIELD(t, setTime);
    KESTRUNE_FIELD(t, up);
    KESTRUNE_FIELD(t, down);
    KESTRUNE_FIELD(t, frame);
    KESTRUNE_FIELD(t, pushFrame);
    KESTRUNE_FIELD(t, startar);
    KESTRUNE_FIELD(t, Stop);
    KESTRUNE_FIELD(t, RIP_);
    t.method("FixedUpdateMe", &ArrowsContoler::FixedUpdateMe);
    t.method("ResetValue", &ArrowsContoler::ResetValue);
}

} // namespace Kestrune_456
