/*
 * Turns a lever's gear toward an angle chosen by its mode and the push on it, reads the tilt as
 * MoveUp or MoveDown, and lets those flags slide a block, trigger a rigid body, wind a rope or
 * send an elevator; one mode fires arrows instead. Within a step the gear runs first, then the
 * driven object, then the elevator, because the later stages act on flags set by the earlier ones.
 * GEAR_Rotat carries the gear's angle between steps and info_Gear.Rider the block's progress.
 * ResetValue() clears the flags and progress and runs the gear once without sound.
 */
#include "mechanisms/Gear_And_Switch.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"
#include "hazards/KillingArrows_.h"
#include "hazards/ResetOrder.h"
#include "hazards/SwingKiller.h"
#include "mechanisms/ElevatorDubble.h"
#include "mechanisms/LineRenderRope.h"
#include "mechanisms/RigetbodyTrigger.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

namespace {
constexpr float kEnd = 27.0f; // the gear's end angle either side of upright

float signOf(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }
Vector2 flat(const Vector3& v) { return {v.x, v.y}; }
} // namespace

void Gear_And_Switch::onStart() { firstEnable(); }

void Gear_And_Switch::firstEnable() {
    // This must run a single time: the block's start position is added to two stored points below,
    // and a second pass would add it again.
    if (ready_) return;
    ready_ = true;
    if (AccessGetScript* access = AccessGetScript::Of(*this)) sounds = access->Camera_;
    ClimbingGear = Gear_List == Gear_Mathurd::Climbing_Switch;
    // A lever starts silent, every one-shot ready.
    if (Camera_Zoom* hub = sounds.get()) {
        hub->Gear = false;
        hub->MediamStoneLift = false;
    }
    gearOnMove = soundFrame = soundFrame2 = dropDustFrame = followRotSoundFrame = false;

    // The gear turns whether or not the lever drives an object of its own: a door lever is read
    // through its flags only.
    if (static_cast<int>(Gear_List) >= static_cast<int>(Gear_Mathurd::Start_Or_Stop) &&
        Gear_List != Gear_Mathurd::For_Arrow) {
        info_Gear.Gear_ = transform().find("gear");
        if (!info_Gear.Gear_)
            Log::warning("Gear_And_Switch on '" + gameObject().name() + "': no child \"gear\" to turn");
    }
    if (info_Gear.Gear_) {
        // An angle above 90 is taken as a lean to the negative side, since -27 degrees can also be
        // read as 333.
        if (info_Gear.Gear_->eulerAngles().z > 90.0f) {
            GEAR_Rotat = -kEnd;
            Side_ = 1;
        } else {
            GEAR_Rotat = kEnd;
            Side_ = -1;
        }
    }
    if (Gear_List != Gear_Mathurd::For_Arrow && DoObject) {
        info_Gear.rot = kEnd;
        const Vector2 start = flat(DoObject->transform().position());
        // Both points are set in the scene as offsets from the block and become world positions
        // here. A block at (3, 1) with Moving_Posi (0, 4) gets the target (3, 5).
        info_Gear.Corent_pos += start;
        Moving_Posi += start;
        if (LineRenderRope* rope = DoObject->getComponent<LineRenderRope>()) {
            LineRope = rope;
            // The rope's length at the start is kept as the winch's upper bound, while
            // LineRopeMexFloat is the length that changes.
            info_Gear.lineRopeDistance = rope->RopeDistance;
            LineRopeMexFloat = rope->RopeDistance;
        }
    }
    // This mode rests upright, so it overrides the end angle picked above.
    if (Gear_List == Gear_Mathurd::Autometic) GEAR_Rotat = 0.0f;
    nunOparetorReset = nunOparetor;
    if (Elevator && !ElevatorScript)
        Log::warning("Gear_And_Switch on '" + gameObject().name() +
                     "': Elevator is set but ElevatorScript is empty; please add the elevator. It is not sent");
    // The stone-lift sound follows the gear from where it stands, so a gear that does not start at
    // the end angle is not heard turning on its first step.
    followRot = GEAR_Rotat;
}

void Gear_And_Switch::onTriggerStay(kestrune::engine::Collider2D& other) { ZoneStay(other.gameObject()); }

void Gear_And_Switch::onTriggerExit(kestrune::engine::Collider2D& other) { ZoneExit(other.gameObject()); }

void Gear_And_Switch::ZoneStay(kestrune::engine::Object& other) {
    // This flag is the player's presence as drive() sees it; it holds until the exit clears it.
    if (other.compareTag("Player")) info_Gear.Tampary_Switch = true;
}

void Gear_And_Switch::ZoneExit(kestrune::engine::Object& other) {
    if (other.compareTag("Player")) info_Gear.Tampary_Switch = false;
}

void Gear_And_Switch::FixedUpdateMe() {
    stepOne();
    // A chained lever is stepped right after this one; a chain that loops back is cut short.
    Gear_And_Switch* next = NextUpdate ? Next_Gear_And_Switch.get() : nullptr;
    // The test against this ends a loop that returns to the first lever. The count of 16 ends one
    // that does not, such as a first lever leading to two that point at each other.
    for (int guard = 0; next && next != this && guard < 16; ++guard) {
        // Calls stepOne() and not FixedUpdateMe(), which would walk the rest of the chain again
        // from that lever.
        next->stepOne();
        next = next->NextUpdate ? next->Next_Gear_And_Switch.get() : nullptr;
    }
}

void Gear_And_Switch::stepOne() {
    firstEnable();
    if (!nunOparetor) nunOparetorFrame = false;
    bool geared = false;
    if (Gear_List != Gear_Mathurd::Nothig) {
        // nunOparetorFrame is raised at the end of a step, so a lever with nunOparetor set still
        // gets one full step before it is stopped here. sendNunOparetorFrame stops it at once.
        if (nunOparetorFrame || sendNunOparetorFrame) {
            // Out of order: one puff of dust, nothing moves.
            if (!dropDustFrame) {
                dropDustFrame = true;
                if (DropDust* dust = dropDust.get()) dust->Play_Partical();
            }
        } else {
            if (static_cast<int>(Gear_List) >= static_cast<int>(Gear_Mathurd::Start_Or_Stop)) {
                runGear(false);
                geared = true;
            }
            drive();
            // Copied after drive(), because the automatic switch mode sets MoveUp in there.
            ON_OFF = MoveUp;
            if (nunOparetor) nunOparetorFrame = true;
        }
    }
    // A gear that went dead or out of order while turning has stopped: its sound must not hang on.
    if (!geared && gearOnMove) setGearChannel(false);
    sendElevator();
    if (MoveBrickSoundInGear) stoneLiftFollowsGear();
}

void Gear_And_Switch::sendElevator() {
    // A lever riding on the lift past its own zone does not send it.
    if (!Elevator || NunOparetorElevator) return;
    ElevatorDubble* lift = ElevatorScript.get();
    if (!lift) return;
    // By default the lift goes against the lever: MoveUp sends it down and MoveDown sends it up.
    // FlipGearing makes them agree. The flags are just raised here, not lowered.
    if (lift->FlipGearing) {
        if (MoveUp) lift->Up = true;
        if (MoveDown) lift->down = true;
    } else {
        if (MoveUp) lift->down = true;
        if (MoveDown) lift->Up = true;
    }
}

void Gear_And_Switch::setGearChannel(bool on) {
    gearOnMove = on;
    if (Camera_Zoom* hub = sounds.get()) hub->Gear = on;
}

void Gear_And_Switch::stoneLiftFollowsGear() {
    // The stone-lift channel sounds while the gear turned since the last step; written on its edges only.
    const bool turning = GEAR_Rotat != followRot;
    followRot = GEAR_Rotat;
    if (turning == followRotSoundFrame) return;
    followRotSoundFrame = turning;
    if (Camera_Zoom* hub = sounds.get()) hub->BigStoneLift = turning;
}

float Gear_And_Switch::gearQuaternionZ() const {
    // This is a quaternion component, not degrees: for a turn about z it is the sine of half the
    // angle. The ends at 27 degrees give about 0.23, and the 0.14 used in runGear() is about 16
    // degrees. Without a gear it is 0, which counts as upright.
    return info_Gear.Gear_ ? info_Gear.Gear_->rotation().z : 0.0f;
}

// Gives the sign that makes a tilt toward the lever's "up" end positive in runGear(). The climbing
// mode takes it from the object's x scale, so a mirrored lever still reads correctly; the cast
// drops fractions, and a scale between -1 and 1 becomes 0.
int Gear_And_Switch::flipOfMode() const {
    switch (Gear_List) {
    case Gear_Mathurd::Climbing_Switch: return static_cast<int>(transform().localScale().x);
    case Gear_Mathurd::Left_Start_Alwais: return 1;
    default: return -1;
    }
}

void Gear_And_Switch::runGear(bool muted) {
    const float G = GEAR_Rotat;
    const float s = signOf(Move_Side);
    const float q = gearQuaternionZ();
    float target = G;
    float step = 0.0f;
    bool law = true;
    switch (Gear_List) {
    case Gear_Mathurd::Start_Or_Stop:
        // Without a push the gear falls to the side it leans to.
        target = Move_Side > 0 ? -kEnd : (Move_Side < 0 ? kEnd : (q > 0 ? kEnd : -kEnd));
        // The step grows with the distance from the end being left, so the gear starts slowly and
        // speeds up. With Speed 10 and a push from 27 toward -27 it is 10 * (3 + 5) * 0.007 = 0.56
        // degrees at first and 10 * (57 + 5) * 0.007 = 4.34 near the far end.
        step = Speed * (std::fabs(G - 30.0f * s) + 5.0f) * 0.007f;
        Gear_is_on_Grund = false;
        break;
    case Gear_Mathurd::Autometic:
        // Without a push this mode swings back to upright.
        target = Move_Side > 0 ? -kEnd : (Move_Side < 0 ? kEnd : 0.0f);
        step = (Speed + 5.0f) * (std::fabs(G - 30.0f * s) + 5.0f) * 0.007f;
        Gear_is_on_Grund = false;
        break;
    case Gear_Mathurd::Right_Start_Alwais:
        // Let go within about 16 degrees of upright, the gear returns to 0; beyond that it falls
        // on to -27.
        target = Move_Side > 0 ? -kEnd : (std::fabs(q) < 0.14f ? 0.0f : -kEnd);
        step = (Speed + 2.0f) * (std::fabs(G - 30.0f * s) + 5.0f) * 0.007f;
        Gear_is_on_Grund = false;
        break;
    case Gear_Mathurd::Climbing_Switch: {
        const float scaleX = static_cast<float>(static_cast<int>(transform().localScale().x));
        // The scale mirrors the target, and flipOfMode() mirrors it back. With climb_switch set,
        // scale 1 gives 27 and scale -1 gives -27, and both come out as 54 in the tilt reading
        // below, which is MoveUp.
        target = (climb_switch ? -kEnd : kEnd) * -scaleX;
        step = 3.0f * Speed * (std::fabs(G - 30.0f) + 2.0f) * 0.007f;
        Gear_is_on_Grund = true;
        break;
    }
    case Gear_Mathurd::Left_Start_Alwais: {
        // A unit quaternion's component cannot exceed 1, so before Lock is set a released gear
        // always heads for upright. Once it has been there, Lock lowers the threshold and a gear
        // released past about 16 degrees falls to 27.
        const float threshold = info_Gear.Lock ? 0.14f : 1.0f;
        target = Move_Side < 0 ? kEnd : (std::fabs(q) > threshold ? kEnd : 0.0f);
        step = (Speed + 2.0f) * (std::fabs(G - 30.0f * s) + 5.0f) * 0.007f;
        Gear_is_on_Grund = false;
        break;
    }
    case Gear_Mathurd::For_Arrow:
        target = 0.0f;
        // A step this large reaches the target in one go.
        step = 1e9f;
        break;
    default: law = false; break;
    }
    float next = law ? Mathf::MoveTowards(G, target, step) : G;
    if (reset) {
        // The first gear step after a reset stands a start-or-stop lever at its rest end.
        if (Gear_List == Gear_Mathurd::Start_Or_Stop) next = kEnd;
        reset = false;
    }
    if (Gear_List == Gear_Mathurd::Left_Start_Alwais && std::fabs(next) <= 0.5f) info_Gear.Lock = true;

    if (Its_Up_And_Down && Gear_List != Gear_Mathurd::For_Arrow) {
        // Shifts the tilt to a range of 0 to 54. In start-or-stop mode -27 gives 54 and sets
        // MoveUp, 27 gives 0 and sets MoveDown, and upright gives 27 and sets neither, so a gear
        // in mid-swing drives nothing.
        const float v = next * static_cast<float>(flipOfMode()) + kEnd;
        MoveUp = v > 50.0f;
        MoveDown = v < 5.0f;
    }

    const bool changed = next != G;
    if (info_Gear.Gear_) {
        // The gear sound starts with the turn and ends when it stops; a reset's turn is silent.
        if (!resetFrame) {
            if (changed && !gearOnMove && !nunOparetor && !muted) setGearChannel(true);
            else if (!changed && gearOnMove) setGearChannel(false);
        }
        resetFrame = false;
        GEAR_Rotat = next;
        info_Gear.Gear_->setEulerAngles({0.0f, 0.0f, next});
    }
}

void Gear_And_Switch::drive() {
    if (DoObject) {
        // An object with a rope is wound by the winch and skips the block and rigid body paths.
        if (LineRope) {
            winch();
        } else {
            bool drives = false;
            switch (Gear_List) {
            case Gear_Mathurd::Autometic: drives = ItsTrigger; break;
            case Gear_Mathurd::Start_Or_Stop: drives = true; break;
            case Gear_Mathurd::Right_Start_Alwais:
            case Gear_Mathurd::Left_Start_Alwais:
            case Gear_Mathurd::Climbing_Switch: drives = true; break;
            case Gear_Mathurd::SWITCH_TYPE_ON:
                // MoveDown is set but not cleared here, so one touch by the player latches it
                // until ResetValue().
                if (info_Gear.Tampary_Switch) MoveDown = true;
                drives = true;
                break;
            case Gear_Mathurd::SWITCH_TYPE_Auto:
                // Here the player's presence is followed directly: the block advances while the
                // player is in the zone and goes back afterwards.
                MoveUp = info_Gear.Tampary_Switch;
                MoveDown = !info_Gear.Tampary_Switch;
                drives = true;
                break;
            default: break;
            }
            if (drives) {
                if (TypeOfMove == TypeOfDo::Transform) {
                    moveBlock();
                } else if (MoveUp) {
                    if (RigetbodyTrigger* body = rigetbodyTrigger.get()) body->Rigidbody2DSetValue();
                }
            }
            if (Gear_List == Gear_Mathurd::Start_Or_Stop && BlockGear) {
                // A blocked lever goes dead for good; a reset does not bring its mode back.
                Gear_List = Gear_Mathurd::Nothig;
                return;
            }
        }
    }
    if (Gear_List == Gear_Mathurd::For_Arrow) {
        Atack = info_Gear.Tampary_Switch;
        if (info_Gear.Tampary_Switch && !info_Gear.time_off_switch) {
            info_Gear.time_off_switch = true; // fires once per level piece
            // A linked swing killer takes the trigger instead of the arrows; the list is used when
            // there is none.
            if (SwingKiller* killer = _SwingKiller.get()) {
                killer->Trigg = true;
            } else {
                for (const auto& a : KillingArrows)
                    if (KillingArrows_* arrow = a.get()) arrow->iamTraval = true;
                arrowUpdate = true;
                arrowUpdateTime = 0.0f;
            }
        }
        if (arrowUpdate) {
            // The arrows are stepped from here for about four seconds after firing, roughly 200
            // steps at a frame time of 0.02, and then left alone.
            if (arrowUpdateTime <= 4.0f) {
                arrowUpdateTime += time().deltaTime();
                for (const auto& a : KillingArrows)
                    if (KillingArrows_* arrow = a.get()) arrow->TravelUpdate();
            } else {
                arrowUpdate = false;
            }
        }
    }
}

void Gear_And_Switch::moveBlock() {
    kestrune::engine::Transform& block = DoObject->transform();
    Camera_Zoom* hub = sounds.get();
    // Measured before the block is moved, so the arrival is noticed on the step after it.
    const float d = Vector2::Distance(flat(block.position()), Moving_Posi);
    const bool moving = MoveUp && d > 0.0f;
    // Progress stops growing once the block is at its target, so a later MoveDown takes effect at
    // once instead of first working off a surplus.
    if (moving) info_Gear.Rider += 0.1f;
    else if (MoveDown && info_Gear.Rider > 0.0f) info_Gear.Rider -= 0.1f;
    // Never behind the start of the line, whatever the rounding of the drive amount.
    const float along = std::fmax(0.0f, info_Gear.Rider * Object_Speed * 0.05f);
    // The position is worked out from the start point each time, so rounding does not pile up.
    // With Object_Speed 2 a step adds 0.1 * 2 * 0.05 = 0.01 units, and a Rider of 10 stands 1 unit
    // along the line.
    const Vector2 p = Vector2::MoveTowards(info_Gear.Corent_pos, Moving_Posi, along);
    block.setPosition({p.x, p.y, 0.0f});
    if (LittleBrickMoveSound) {
        if (moving && !soundFrame) {
            // The block sets off: the stone grinds.
            soundFrame = true;
            if (hub) {
                hub->MediamStoneLift = true;
                hub->Play(103);
            }
        }
        // The comparison with exactly 0 can succeed because MoveTowards returns the target itself
        // at the end of the line.
        if (soundFrame && !soundFrame2 && d == 0.0f) {
            // It stands at its target: one thud and the grinding ends.
            soundFrame2 = true;
            if (hub) {
                hub->Play(41);
                hub->MediamStoneLift = false;
            }
        }
    }
}

void Gear_And_Switch::winch() {
    LineRenderRope* rope = LineRope.get();
    const float delta = Object_Speed * 0.02f;
    // The winch keeps half a unit away from both bounds: a rope that starts at 6 can be shortened
    // to about 0.5 and let out again to about 5.5.
    if (MoveUp && LineRopeMexFloat > 0.5f) {
        LineRopeMexFloat -= delta;
        turnWinchWheels(1.0f);
    } else if (MoveDown && LineRopeMexFloat < info_Gear.lineRopeDistance - 0.5f) {
        LineRopeMexFloat += delta;
        turnWinchWheels(-1.0f);
    }
    rope->RopeDistance = LineRopeMexFloat;
}

void Gear_And_Switch::turnWinchWheels(float side) {
    for (const auto& w : WeelRotatPath) {
        kestrune::engine::Transform* wheel = w.get();
        if (!wheel) continue;
        const float sx = wheel->localScale().x;
        // The wheel's x scale sets both speed and direction. With side 1 and Object_Speed 1, a
        // scale of 1 gives (2.5 - 5) * -1 * 0.15 = 0.375 degrees a step, -1 gives -0.375, and 2
        // gives no turn.
        const float deg = (std::fabs(sx * 2.5f) - 5.0f) * (sx <= 0.0f ? side : -side) * Object_Speed * 0.15f;
        Vector3 e = wheel->localEulerAngles();
        e.z += deg;
        wheel->setLocalEulerAngles(e);
    }
}

// Waits two seconds after a reset before clearing the flags, so a block that has already sounded
// stays quiet while it is put back.
kestrune::engine::Sequence Gear_And_Switch::rearmSounds() {
    co_await kestrune::engine::WaitForSeconds{2.0f};
    // The block's start and arrival sounds may play again.
    soundFrame = false;
    soundFrame2 = false;
    if (Camera_Zoom* hub = sounds.get()) hub->MediamStoneLift = false;
}

void Gear_And_Switch::ResetValue() {
    firstEnable();
    // A lever reset mid-turn may not be stepped again for a long while: its turning sounds end now.
    if (gearOnMove) setGearChannel(false);
    if (followRotSoundFrame) {
        followRotSoundFrame = false;
        if (Camera_Zoom* hub = sounds.get()) hub->BigStoneLift = false;
    }
    MoveUp = MoveDown = BlockGear = ON_OFF = false;
    reset = true;
    ResetAcssesOtherScript = true;
    info_Gear.Lock = false;
    // Zeroing the progress does not move the block by itself; the next moveBlock() places it at
    // its start point.
    info_Gear.Rider = 0.0f;
    dropDustFrame = false;
    startSequence(rearmSounds());
    if (RigetbodyTrigger* body = rigetbodyTrigger.get()) body->ResetRigidbody();
    if (static_cast<int>(Gear_List) >= static_cast<int>(Gear_Mathurd::Start_Or_Stop)) {
        // Runs after the flags are cleared and may set them again from the tilt: a start-or-stop
        // lever with Its_Up_And_Down is stood at 27 and so leaves the reset with MoveDown true.
        runGear(true);
        if (Gear_List == Gear_Mathurd::Start_Or_Stop) {
            GEAR_Rotat = kEnd;
            followRot = GEAR_Rotat; // the reset's turn is not the stone lifting
            return;
        }
        if (Gear_List == Gear_Mathurd::Climbing_Switch) {
            climb_switch = false;
            // The gear is put at the end it leans to now; with climb_switch cleared, later steps
            // carry it to the off end if it is on the other side.
            GEAR_Rotat = gearQuaternionZ() > 0.0f ? kEnd : -kEnd;
            if (info_Gear.Gear_) info_Gear.Gear_->setEulerAngles({0.0f, 0.0f, GEAR_Rotat});
            followRot = GEAR_Rotat;
            return;
        }
    }
    followRot = GEAR_Rotat;
    // Set after runGear(), which clears it when there is a gear, so that the gear's next step is
    // silent as well.
    resetFrame = true;
    nunOparetor = nunOparetorReset;
}

KESTRUNE_COMPONENT(Gear_And_Switch, t) {
    KESTRUNE_RESET_ORDER(Gear_And_Switch);
    t.base<GEAR_TYPE>();
    KESTRUNE_FIELD(t, Gear_List);
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, Object_Speed);
    KESTRUNE_FIELD(t, DoObject);
    KESTRUNE_FIELD(t, TypeOfMove);
    KESTRUNE_FIELD(t, rigetbodyTrigger);
    KESTRUNE_FIELD(t, Moving_Posi);
    KESTRUNE_FIELD(t, Its_Up_And_Down);
    KESTRUNE_FIELD(t, WeelRotatPath);
    KESTRUNE_FIELD(t, Elevator);
    KESTRUNE_FIELD(t, ElevatorScript);
    KESTRUNE_FIELD(t, dropDust);
    KESTRUNE_FIELD(t, nunOparetor);
    KESTRUNE_FIELD(t, sendNunOparetorFrame);
    KESTRUNE_FIELD(t, LittleBrickMoveSound);
    KESTRUNE_FIELD(t, MoveBrickSoundInGear);
    KESTRUNE_FIELD(t, Next_Gear_And_Switch);
    KESTRUNE_FIELD(t, NextUpdate);
    KESTRUNE_FIELD(t, info_Gear);
    KESTRUNE_FIELD(t, KillingArrows);
    KESTRUNE_FIELD(t, _SwingKiller);
    KESTRUNE_FIELD(t, GEAR_Rotat);
    KESTRUNE_FIELD(t, Side_);
    KESTRUNE_FIELD(t, Move_Side);
    KESTRUNE_FIELD(t, ItsTrigger);
    KESTRUNE_FIELD(t, climb_switch);
    KESTRUNE_FIELD(t, ClimbingGear);
    KESTRUNE_FIELD(t, Gear_is_on_Grund);
    KESTRUNE_FIELD(t, MoveUp);
    KESTRUNE_FIELD(t, MoveDown);
    KESTRUNE_FIELD(t, ON_OFF);
    KESTRUNE_FIELD(t, Atack);
    KESTRUNE_FIELD(t, BlockGear);
    KESTRUNE_FIELD(t, ResetAcssesOtherScript);
    KESTRUNE_FIELD(t, NunOparetorElevator);
    KESTRUNE_FIELD(t, LineRope);
    KESTRUNE_FIELD(t, LineRopeMexFloat);
    t.method("FixedUpdateMe", &Gear_And_Switch::FixedUpdateMe);
    t.method("ResetValue", &Gear_And_Switch::ResetValue);
}

} // namespace Kestrune_456
