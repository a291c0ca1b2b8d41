/*
 * Each frame takes one of three paths: ResetValue while Move is false, tremble while dilyTime has
 * not run below zero, travel after that. tremble sets soundFrame, which lets travel run its loops;
 * travel sets set, which tells ResetValue there is a journey to undo; END makes arrive run once
 * per journey. Sounds and shake go through the camera hub, and the three lift flags are tested
 * separately, so they can add up. firstEnable must come before all of this, because it turns
 * setPosition from an offset into a world target.
 */
#include "mechanisms/SingleMove.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/RotatingWheels.h"
#include "mechanisms/ShadowObjectHidder.h"
#include "mechanisms/TriggerForDorpPlatform.h"
#include "mechanisms/TriggerForSmartMove.h"
#include "player/RayCastsClimb.h"

namespace Kestrune_456 {


using kestrune::engine::Log;
using kestrune::engine::Vector2;

namespace {
constexpr float kTremble = -0.04f;

void playDust(const kestrune::engine::Ref<DropDust>& d) {
    if (DropDust* dust = d.get()) dust->Play_Partical();
}
void resetDust(const kestrune::engine::Ref<DropDust>& d) {
    if (DropDust* dust = d.get()) dust->ResetPrefab();
}
} // namespace

void SingleMove::onStart() { firstEnable(); }

void SingleMove::firstEnable() {
    // The guard protects the addition to setPosition: a start of (2, 1) with offset (0, 3) gives
    // the target (2, 4), and a second pass would move it to (4, 5).
    if (ready_) return;
    ready_ = true;
    // Taken before the first tremble or reset, since both reach the sounds and the shake through
    // this link.
    if (AccessGetScript* access = AccessGetScript::Require(*this, "SingleMove")) shakingCamera = access->Camera_;
    const auto p = transform().position();
    oldPosition = {p.x, p.y};
    setPosition += oldPosition;
    if (ShadowHidder) {
        shadow = true;
        ShadowHidder->ShadowHidder(true);
    }
    triggerFromPlayer = static_cast<bool>(triggerForSmart_);
    dilyTime = DilayMove;
    rotatingWheels_Frame = static_cast<bool>(rotatingWheels_);
    // Partners of other subsystems are reached by class name; a link to an object without one is
    // reported now, once, and that effect is left out.
    const std::string me = "SingleMove on '" + gameObject().name() + "': ";
    if (triggerForDorp) {
        dorpLinked_ = triggerForDorp->getComponent<TriggerForDorpPlatform>() != nullptr;
        if (!dorpLinked_)
            Log::warning(me + "triggerForDorp '" + triggerForDorp->name() +
                         "' has no TriggerForDorpPlatform; please add one. Its last shadow is not set");
    }
    if (BoyAnimation) {
        climbLinked_ = Climb && Climb->getComponent<RayCastsClimb>() != nullptr;
        if (!climbLinked_)
            Log::warning(me + "BoyAnimation is set but Climb holds no RayCastsClimb; please add the boy's "
                              "climber. The boy's landing animation is not started");
    }
}

void SingleMove::setDorpShadow(bool on) {
    // The flag remembers the check made in firstEnable; the component is still looked up again
    // here, so one removed since then is skipped.
    if (!dorpLinked_ || !triggerForDorp) return;
    if (auto* dorp = triggerForDorp->getComponent<TriggerForDorpPlatform>()) dorp->LastShadow = on;
}

void SingleMove::onFrame() {
    // Repeated here and in ResetValue so that neither can use oldPosition while it is still (0,
    // 0).
    firstEnable();
    const float dt = time().deltaTime();
    if (!Move) {
        ResetValue();
    } else if (dilyTime >= 0.0f) {
        tremble(dt);
    } else {
        travel(dt);
    }
    // Stepped on every frame, also while the mover is idle or trembling.
    if (rotatingWheels_Frame)
        if (RotatingWheels* wheels = rotatingWheels_.get()) wheels->FixedUpdateMe();
}

void SingleMove::tremble(float dt) {
    // The offset is added to the start height, not the current one, so the mover sits at 4.96 for
    // a start of 5 however many frames it trembles.
    transform().setPosition({oldPosition.x, oldPosition.y + kTremble, 0.0f});
    Camera_Zoom* hub = shakingCamera.get();
    // Read before soundFrame is set, so the one-time cues below fire on the first trembling frame
    // only.
    const bool first = !soundFrame;
    soundFrame = true;
    // The start dust and the dorp shadow depend on the hub as well as the sounds.
    if (hub) {
        if (SmollWoodLift) {
            // The wood creaks on every trembling frame.
            hub->Volume(48, 0.1f);
            hub->Volume(49, 0.1f);
            hub->Play(49);
            if (first) {
                hub->Play(127);
                setDorpShadow(true);
                if (BigDust) hub->BigDust = true;
            }
        }
        if (MediamStoneLift) {
            hub->Volume(51, 0.6f);
            hub->Volume(52, 0.6f);
            hub->Play(52);
            if (first) {
                hub->Volume(50, 0.1f);
                hub->Play(50);
                if (BigDust) hub->BigDust = true;
            }
            playDust(particle_3_Start);
            hub->clock = 0.2f;
        }
        if (BigStoneLift) {
            hub->Play(0);
            if (first) {
                hub->Play(189);
                hub->Play(187);
                bigWallFrame = false;
                // For this kind, a drop raised before the tremble is discarded, so only one raised
                // later speeds up the journey.
                drop = false;
                if (BigDust) hub->BigDust = true;
            }
            playDust(particle_3_Start);
            hub->clock = 0.2f;
        }
    }
    // Counts down without a hub too, so a missing camera silences the tremble but does not hold up
    // the move.
    dilyTime -= dt;
}

void SingleMove::travel(float dt) {
    const auto p3 = transform().position();
    const Vector2 here{p3.x, p3.y};
    // Measured before this frame's step, so the landing is noticed on the frame after the target
    // is reached.
    const float d = Vector2::Distance(here, setPosition);
    float speed = Speed;
    // With Speed 2 and a factor of 3 the mover goes at 6 once drop or farstMove is set, or within
    // the last unit of the way.
    if (slidPlayerEnafe && (drop || d <= 1.0f || farstMove)) speed = Speed * slidPlayerEnafeSpeed;
    // Replaces the speed chosen above, factor included. It grows by 0.4 per second from 0, so a
    // Speed of 2 is reached after 5 seconds.
    if (SmoothStart) {
        if (smoothStart_ < Speed) smoothStart_ += 0.4f * dt;
        speed = smoothStart_;
    }
    const Vector2 next = Vector2::MoveTowards(here, setPosition, speed * dt);

    Camera_Zoom* hub = shakingCamera.get();
    if (d <= 0.01f) {
        if (!END && ShakeAndDust) {
            END = true;
            arrive();
        }
    } else if (soundFrame && hub) {
        if (SmollWoodLift) hub->LoopSound(48, 49, play, 6.7f, time_, false);
        if (MediamStoneLift) {
            hub->LoopSound(51, 52, play, 3.4f, time_, false);
            // playFrame makes each cue play once and in order. The second needs the first, so a
            // mover that starts 20 units away plays neither.
            if (playFrame == 0 && d > 24.0f && d < 25.0f) {
                playFrame = 1;
                hub->Play(65);
            } else if (playFrame == 1 && d > 9.0f && d < 10.0f) {
                playFrame = 2;
                hub->Play(47);
            }
            if (GearSound && !hub->GearLoop) hub->GearLoop = true;
        }
        if (BigStoneLift) {
            hub->LoopSound(186, 187, play, 3.7f, time_, false);
            if (!bigWallFrame && d <= 1.0f) {
                bigWallFrame = true;
                hub->Play(178);
            }
        }
    }
    if (shadow) {
        // The wall's shadow lifts as soon as it starts to move.
        shadow = false;
        if (ShadowObjectHidder* hidder = ShadowHidder.get()) hidder->ShadowHidder(false);
    }
    transform().setPosition({next.x, next.y, 0.0f});
    // From here on a cleared Move has something to put back.
    set = true;
}

// Runs once per journey, and only for movers with ShakeAndDust. The dust and the boy's animation
// are handled outside the hub test, so they work without a camera.
void SingleMove::arrive() {
    if (TriggerForSmartMove* smart = triggerForSmart_.get()) smart->doThings = false;
    Camera_Zoom* hub = shakingCamera.get();
    if (hub) {
        if (BigDust) hub->BigDust = true;
        hub->clock = ShakeValue;
        if (SmollWoodLift) {
            hub->LoopSound(49, 48, play, 0.0f, time_, true);
            hub->Play(50);
        }
        if (MediamStoneLift) {
            hub->LoopSound(51, 52, play, 0.0f, time_, true);
            hub->Stop(47);
            hub->Stop(65);
            hub->DelyPlay(41, 0.5f);
            hub->Play(world().random().RangeInclusive(53, 54));
            hub->Play(53);
            playFrame = 0;
            // Overrides the ShakeValue set above for this kind.
            hub->clock = 0.5f;
            if (GearSound && hub->GearLoop) hub->GearLoop = false;
        }
        if (BigStoneLift) {
            hub->LoopSound(186, 187, play, 0.0f, time_, true);
            hub->Play(190);
            hub->Play(58);
            hub->Stop(178);
        }
    }
    playDust(particle_1);
    playDust(particle_2);
    if (climbLinked_ && Climb)
        if (auto* climb = Climb->getComponent<RayCastsClimb>()) climb->AnimationForSwitchMove = -1;
}

// Silences the sounds of all three kinds whatever the lift flags say. The LoopSound calls get
// throwaway locals, and play and time_ are then cleared directly, so the next journey starts its
// loops afresh.
void SingleMove::stopLoops() {
    Camera_Zoom* hub = shakingCamera.get();
    if (!hub) return;
    for (int n : {178, 190, 58, 55, 52, 48, 49, 41}) hub->Stop(n);
    bool change = false;
    float t = 0.0f;
    hub->LoopSound(48, 49, change, 0.0f, t, true);
    hub->LoopSound(51, 52, change, 0.0f, t, true);
    hub->LoopSound(186, 187, change, 0.0f, t, true);
    play = false;
    time_ = 0.0f;
    if (GearSound && hub->GearLoop) hub->GearLoop = false;
}

void SingleMove::ResetValue() {
    firstEnable();
    // This method runs on every idle frame, so set limits the undoing to one pass after a journey;
    // otherwise the mover would be pinned to its start and its sounds stopped each frame.
    if (set) {
        if (Camera_Zoom* hub = shakingCamera.get(); hub && BigDust) hub->DustReset();
        farstMove = Move = bigWallFrame = soundFrame = drop = END = false;
        smoothStart_ = 0.0f;
        playFrame = 0;
        dilyTime = DilayMove;
        stopLoops();
        transform().setPosition({oldPosition.x, oldPosition.y, 0.0f});
        set = false;
        if (ShadowObjectHidder* hidder = ShadowHidder.get()) {
            shadow = true;
            hidder->ShadowHidder(true);
        }
        resetDust(particle_1);
        resetDust(particle_2);
        resetDust(particle_3_Start);
        if (TriggerForSmartMove* smart = triggerForSmart_.get()) smart->doThings = false;
        setDorpShadow(false);
    }
    // A smart trigger that is still on sends the mover off again.
    if (TriggerForSmartMove* smart = triggerForSmart_.get(); smart && smart->doThings) Move = true;
}

KESTRUNE_COMPONENT(SingleMove, t) {
    KESTRUNE_RESET_ORDER(SingleMove);
    KESTRUNE_FIELD(t, Move);
    KESTRUNE_FIELD(t, setPosition);
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, DilayMove);
    KESTRUNE_FIELD(t, SmoothStart);
    KESTRUNE_FIELD(t, ShakeAndDust);
    KESTRUNE_FIELD(t, slidPlayerEnafe);
    KESTRUNE_FIELD(t, slidPlayerEnafeSpeed);
    KESTRUNE_FIELD(t, ShakeValue);
    KESTRUNE_FIELD(t, particle_1);
    KESTRUNE_FIELD(t, particle_2);
    KESTRUNE_FIELD(t, particle_3_Start);
    KESTRUNE_FIELD(t, ShadowHidder);
    KESTRUNE_FIELD(t, triggerForSmart_);
    KESTRUNE_FIELD(t, triggerForDorp);
    KESTRUNE_FIELD(t, rotatingWheels_);
    KESTRUNE_FIELD(t, SmollWoodLift);
    KESTRUNE_FIELD(t, MediamStoneLift);
    KESTRUNE_FIELD(t, BigStoneLift);
    KESTRUNE_FIELD(t, GearSound);
    KESTRUNE_FIELD(t, BigDust);
    KESTRUNE_FIELD(t, BoyAnimation);
    KESTRUNE_FIELD(t, Climb);
    KESTRUNE_FIELD(t, oldPosition);
    KESTRUNE_FIELD(t, END);
    KESTRUNE_FIELD(t, set);
    KESTRUNE_FIELD(t, shadow);
    KESTRUNE_FIELD(t, triggerFromPlayer);
    KESTRUNE_FIELD(t, smoothStart_);
    KESTRUNE_FIELD(t, dilyTime);
    KESTRUNE_FIELD(t, drop);
    KESTRUNE_FIELD(t, farstMove);
    KESTRUNE_FIELD(t, play);
    t.field("time", &SingleMove::time_);
    KESTRUNE_FIELD(t, soundFrame);
    KESTRUNE_FIELD(t, playFrame);
    KESTRUNE_FIELD(t, bigWallFrame);
    t.method("ResetValue", &SingleMove::ResetValue);
}

} // namespace Kestrune_456
