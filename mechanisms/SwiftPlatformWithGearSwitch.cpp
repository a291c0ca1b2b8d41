/*
 * Runs two platforms that move in opposite directions by one shared offset, move, which is zero at
 * home and negative when pulled out. FixedUpdateMe picks a mode each step: normalStep while Shift
 * is off, oneWayStep once the climbing lever has set Shift, and breakStep after Entry has set
 * Brock. The first two only change move and placeBoth applies it; breakStep mostly places the
 * platforms itself. The modes share frame and SmoothMove, so a change in one can affect the next.
 * firstEnable has to succeed before anything moves.
 */
#include "mechanisms/SwiftPlatformWithGearSwitch.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/ResetOrder.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/PlatformEffects.h"

namespace Kestrune_456 {

using FX = PlatformEffects;
using kestrune::engine::Vector2;

void SwiftPlatformWithGearSwitch::onStart() { firstEnable(); }

bool SwiftPlatformWithGearSwitch::firstEnable() {
    // The layout is tried once; a failed one is remembered, and later calls return false without
    // searching again.
    if (ready_) return laidOut_;
    ready_ = true;
    ShakingCamera = FX::hubOf(*this);
    const char* me = "SwiftPlatformWithGearSwitch";
    rightPlatform = FX::childOf(*this, me, &transform(), 0, "right platform");
    // Each child is looked up only if the one before it was found, so the search ends at the first
    // gap.
    if (rightPlatform) leftPlatform = FX::childOf(*this, me, &transform(), 1, "left platform");
    kestrune::engine::Transform* pull = leftPlatform ? FX::childOf(*this, me, &transform(), 2, "lever") : nullptr;
    kestrune::engine::Transform* climb = pull ? FX::childOf(*this, me, &transform(), 3, "climbing lever") : nullptr;
    if (pull) _Switch = pull->gameObject().getComponent<Gear_And_Switch>();
    if (climb) climbSwich = climb->gameObject().getComponent<Gear_And_Switch>();
    if (climb && (!_Switch || !climbSwich))
        kestrune::engine::Log::warning(std::string(me) + " on '" + gameObject().name() +
                                       "': children 2 and 3 need a Gear_And_Switch each; the set stays still");
    // The stepping, breaking and reset code returns early when this is false, which is why the
    // platforms and levers are used without null checks later.
    laidOut_ = rightPlatform && leftPlatform && _Switch && climbSwich;
    if (laidOut_) {
        oldPositionRightPlatform = FX::flat(rightPlatform->position());
        oldPositionLeftPlatform = FX::flat(leftPlatform->position());
    }
    if (auto* s = downShadow2.get()) {
        renderColor = s->color;
        renderVector = s->color.a;
    }
    if (auto* s = upShadow1.get()) {
        renderColor2 = s->color;
        renderVector2 = s->color.a;
    }
    return laidOut_;
}

void SwiftPlatformWithGearSwitch::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) Entry();
}

void SwiftPlatformWithGearSwitch::Entry() {
    if (!firstEnable() || !Shift || Brock) return; // it breaks only in one-way mode, and once
    // frame must be false here, or breakStep would skip its jolt at 0.2 s. move is left as it is,
    // so the break starts from the current offset.
    frame = false;
    Brock = true;
    borckendMove = BrockendDropTime = SmoothMove = 0.0f;
}

float SwiftPlatformWithGearSwitch::leftDistanceFrom(Vector2 p) const {
    return Vector2::Distance(p, FX::flat(leftPlatform->position()));
}

void SwiftPlatformWithGearSwitch::placeBoth() {
    FX::placeAt(rightPlatform.get(), oldPositionRightPlatform, move);
    FX::placeAt(leftPlatform.get(), oldPositionLeftPlatform, -move);
}

void SwiftPlatformWithGearSwitch::FixedUpdateMe() {
    // stopRunScript is set when the broken platforms have landed and holds until ResetValue.
    if (!firstEnable() || stopRunScript) return;
    const float dt = time().deltaTime();
    if (waitTime <= 1.0f) {
        waitTime += dt; // just over a second of rest after start-up and after each reset
        return;
    }
    Camera_Zoom* hub = ShakingCamera.get();
    if (Brock) {
        breakStep(dt, hub);
    } else {
        if (!Shift) normalStep(dt, hub);
        else oneWayStep(dt, hub);
        placeBoth();
    }
    shadows(dt);
}

void SwiftPlatformWithGearSwitch::breakStep(float dt, Camera_Zoom* hub) {
    if (BrockendDropTime <= 0.7f) {
        const float old = BrockendDropTime;
        BrockendDropTime += dt;
        if (BrockendDropTime <= 0.2f) {
            // The speed grows with time: with dt 0.02 and DropSpeed 10 the steps are 0.02 * 0.2 =
            // 0.004, then 0.02 * 0.4 = 0.008.
            move -= dt * ((dt + old) * DropSpeed);
            placeBoth();
            if (frameInt == 0) {
                if (hub) {
                    hub->Play(51);
                    hub->Play(192);
                }
                frameInt = 1;
            }
        } else if (!frame) {
            if (hub) {
                hub->DelyStop(51, 0.1f);
                hub->Play(53);
                hub->clock = 0.5f;
            }
            frameInt = 2;
            frame = true;
            FX::dust(particleEnd_3);
        }
        return;
    }
    // From here both platforms fall the same way instead of mirroring each other. If move is -2
    // and borckendMove 0.5, the right one stands at offset -2.5 and the left one at 2 - 0.5 = 1.5.
    FX::ease(borckendMove, SmoothMove, dt, DropSpeed, 1.0f);
    if (frameInt == 1) {
        if (hub) hub->Play(52);
        frameInt = 2;
    }
    if (borckendMove < 0.8f) {
        FX::placeAt(rightPlatform.get(), oldPositionRightPlatform, move - borckendMove);
    } else if (frame) {
        // The right platform has come down its 0.8. In this phase frame tells which landing is
        // still to come: true the right one's, false the left one's.
        if (hub) {
            hub->Play(54);
            hub->DelyStop(52, 0.1f);
            hub->clock = 0.6f;
        }
        frame = false;
    }
    if (borckendMove < 8.6f) {
        FX::placeAt(leftPlatform.get(), oldPositionLeftPlatform, -move - borckendMove);
        if (frameInt == 2) {
            if (hub) hub->Play(191);
            frameInt = 3;
        }
    } else if (!frame) {
        if (hub) {
            hub->DelyStop(191, 0.1f);
            hub->Play(59);
            hub->Play(55);
            hub->clock = 2.0f;
            hub->BigDust = true;
        }
        FX::dust(particleEnd_2);
        FX::dust(particleEnd_1);
        frame = true;
        stopRunScript = true;
    }
}

void SwiftPlatformWithGearSwitch::normalStep(float dt, Camera_Zoom* hub) {
    if (climbSwich->ON_OFF) Shift = true; // one-way from the next step
    revarsTark = false;
    // slip is on while the platforms fall home, and the lever is ignored until they arrive.
    const bool pulling = _Switch->MoveUp && !slip;
    if (pulling) {
        if (move >= maxRangeY) {
            // revars marks a pull under way: the start cues and the fresh SmoothMove belong to its
            // first step only.
            if (!revars) {
                revars = true;
                SmoothMove = 0.0f;
                FX::dust(particle1);
                FX::dust(particle1_2);
                if (hub) {
                    hub->clock = 0.5f;
                    hub->Play(175);
                    hub->Play(189);
                    hub->BassMove = true;
                }
            }
            FX::ease(move, SmoothMove, dt, PullSpeed, -1.0f);
            // Re-arms the end cues, which play once when the range has been reached.
            frame = false;
            if (hub) {
                hub->GearLoop = true;
                hub->LoopSound(174, 175, soundChanger, 3.5f, soundTime, false);
            }
        } else if (!frame) {
            if (hub) {
                hub->Play(53);
                hub->Play(55);
                hub->clock = 0.5f;
                hub->BassMove = false;
                hub->GearLoop = false;
                hub->LoopSound(174, 175, soundChanger, 0.0f, soundTime, true);
            }
            rushtFrame = true;
            FX::dust(particle2);
            frame = true;
        }
        return;
    }
    if (move >= 0.0f) return;
    if (revars) {
        if (hub) {
            if (rushtFrame) hub->Play(194);
            hub->Play(191);
            hub->LoopSound(174, 175, soundChanger, 0.0f, soundTime, true);
            hub->GearLoop = false;
        }
        rushtFrame = false;
        SmoothMove = 0.0f;
        revars = false;
        // Measured at release, since on landing the left platform is home again and the drop can't
        // be read off. With shake 0.1 a drop of 6 gives 0.8, and one of 10 gives 1.2, which is
        // over the big-dust limit of 1.
        distance = (leftDistanceFrom(oldPositionLeftPlatform) + 2.0f) * shake;
    }
    slip = true;
    FX::ease(move, SmoothMove, dt, DropSpeed, 1.0f);
    if (move >= 0.0f) {
        if (hub) {
            hub->GearLoop = false;
            hub->Play(190);
            hub->DelyStop(191, 0.2f);
            hub->Play(58);
            hub->BassMove = false;
        }
        soundChanger = false;
        soundTime = 0.0f;
        slip = false;
        move = 0.0f;
        FX::dust(particle3);
        FX::dust(particle3_2);
        if (distance > 1.0f) {
            FX::dust(particle1);
            FX::dust(particle1_3);
            if (hub) hub->BigDust = true;
        }
        if (hub) hub->clock = distance;
    }
}

// Here the lever works the other way round: left alone the platforms slide out to end, and
// MoveDown winds them back to zero.
void SwiftPlatformWithGearSwitch::oneWayStep(float dt, Camera_Zoom* hub) {
    revars = false;
    const bool down = _Switch->MoveDown;
    // The slide-out ends at -5.7, or at the pull range when that is shorter: otherwise a set whose range
    // stops short of -5.7 would keep sliding for ever and never let the lever wind it back.
    const float end = std::fmax(-5.7f, maxRangeY);
    // A slide once begun has to finish: slip keeps this branch taken even if the lever goes down
    // halfway. With maxRangeY -4 it ends at -4, with -9 at -5.7.
    if ((!down || slip) && move > end) {
        if (!revarsTark) {
            if (hub) hub->Play(191);
            FX::dust(particle1);
            FX::dust(particle2);
            FX::dust(particle1_2);
            SmoothMove = 0.0f;
            revarsTark = true;
            distance = (leftDistanceFrom(oldEndPosition) + 2.0f) * shake;
        }
        slip = true;
        FX::ease(move, SmoothMove, dt, DropSpeed - 2.0f, -1.0f);
        // Clip 195 plays once; only ResetValue re-arms it.
        if (std::fabs(move) > 1.8f && rushtFrame2) {
            if (hub) hub->Play(195);
            rushtFrame2 = false;
        }
        if (move <= end) {
            if (hub) {
                hub->Stop(191);
                hub->Play(190);
                hub->Play(58);
                hub->clock = distance;
            }
            slip = false;
            move = end;
        }
        return;
    }
    if (down && !slip && move < 0.0f) {
        if (revarsTark) {
            // First step of winding back: SmoothMove still holds the slide's value and has to
            // start over.
            SmoothMove = 0.0f;
            revarsTark = false;
            if (hub) {
                hub->Play(175);
                hub->Play(189);
                hub->clock = 0.5f;
            }
            FX::dust(particle3);
        }
        if (hub) hub->LoopSound(174, 175, soundChanger, 3.5f, soundTime, false);
        frame = false;
        FX::ease(move, SmoothMove, dt, PullSpeed, 1.0f);
        return;
    }
    // frame was cleared while winding, so the arrival cues play once per return.
    if (down && move >= 0.0f && !frame) {
        if (hub) {
            hub->LoopSound(174, 175, soundChanger, 0.0f, soundTime, true);
            hub->Play(53);
            hub->Play(55);
            hub->clock = 0.5f;
        }
        FX::dust(particle1);
        frame = true;
    }
}

void SwiftPlatformWithGearSwitch::shadows(float dt) {
    // The clamp matters on slow steps: dt 0.02 gives 0.1, and from 0.2 s on k stays 1, so a value
    // never passes its goal.
    const float k = kestrune::engine::Mathf::Clamp01(dt * 5.0f);
    if (std::fabs(move) >= 2.0f && renderVector <= 1.0f) {
        // The goal 1.1 lies past the limit of 1, so the easing does get over it and the test above
        // then stops it: from 0 with k 0.1 come 0.11, 0.209 and so on.
        renderVector += k * (1.1f - renderVector);
        renderVector2 += k * (0.1f - renderVector2);
    } else if (std::fabs(move) < 2.0f && renderVector >= 0.0f) {
        renderVector += k * (-0.1f - renderVector);
        renderVector2 += k * (1.1f - renderVector2);
    }
    writeShadows();
}

void SwiftPlatformWithGearSwitch::writeShadows() {
    auto tint = [](kestrune::engine::SpriteRenderer* s, kestrune::engine::Color c, float a) {
        if (!s) return;
        c.a = a;
        s->color = c;
    };
    // Each pair shares one colour: DownShadow1 takes that of downShadow2, and upShadow2 that of
    // upShadow1.
    tint(DownShadow1.get(), renderColor, renderVector);
    tint(downShadow2.get(), renderColor, renderVector);
    tint(upShadow1.get(), renderColor2, renderVector2);
    tint(upShadow2.get(), renderColor2, renderVector2);
}

void SwiftPlatformWithGearSwitch::ResetValue() {
    if (!firstEnable()) return;
    for (auto* d : {&particle1, &particle1_2, &particle1_3, &particle2, &particle3, &particle3_2, &particleEnd_1,
                    &particleEnd_2, &particleEnd_3})
        FX::resetDust(*d);
    if (Camera_Zoom* hub = ShakingCamera.get()) hub->DustReset();
    // These are the shadow values that belong to move 0, written at once instead of faded in.
    renderVector = 0.0f;
    renderVector2 = 1.0f;
    writeShadows();
    move = SmoothMove = borckendMove = BrockendDropTime = waitTime = 0.0f;
    frameInt = 0;
    rushtFrame2 = true;
    FX::placeAt(rightPlatform.get(), oldPositionRightPlatform, 0.0f);
    FX::placeAt(leftPlatform.get(), oldPositionLeftPlatform, 0.0f);
    Brock = revars = revarsTark = Shift = frame = stopRunScript = false;
}

KESTRUNE_COMPONENT(SwiftPlatformWithGearSwitch, t) {
    KESTRUNE_RESET_ORDER(SwiftPlatformWithGearSwitch);
    KESTRUNE_FIELD(t, maxRangeY);
    KESTRUNE_FIELD(t, PullSpeed);
    KESTRUNE_FIELD(t, DropSpeed);
    KESTRUNE_FIELD(t, shake);
    // Unlike the two start positions, which firstEnable reads off the children, this one is filled
    // in as a field.
    KESTRUNE_FIELD(t, oldEndPosition);
    KESTRUNE_FIELD(t, particle1);
    KESTRUNE_FIELD(t, particle1_2);
    KESTRUNE_FIELD(t, particle1_3);
    KESTRUNE_FIELD(t, particle2);
    KESTRUNE_FIELD(t, particle3);
    KESTRUNE_FIELD(t, particle3_2);
    KESTRUNE_FIELD(t, particleEnd_1);
    KESTRUNE_FIELD(t, particleEnd_2);
    KESTRUNE_FIELD(t, particleEnd_3);
    KESTRUNE_FIELD(t, DownShadow1);
    KESTRUNE_FIELD(t, downShadow2);
    KESTRUNE_FIELD(t, upShadow1);
    KESTRUNE_FIELD(t, upShadow2);
    KESTRUNE_STATE(t, move);
    KESTRUNE_STATE(t, SmoothMove);
    KESTRUNE_STATE(t, distance);
    KESTRUNE_STATE(t, waitTime);
    KESTRUNE_STATE(t, Shift);
    KESTRUNE_STATE(t, slip);
    KESTRUNE_STATE(t, Brock);
    KESTRUNE_STATE(t, BrockendDropTime);
    KESTRUNE_STATE(t, borckendMove);
    KESTRUNE_STATE(t, frameInt);
    KESTRUNE_STATE(t, stopRunScript);
    t.method("FixedUpdateMe", &SwiftPlatformWithGearSwitch::FixedUpdateMe);
    t.method("ResetValue", &SwiftPlatformWithGearSwitch::ResetValue);
}

} // namespace Kestrune_456
