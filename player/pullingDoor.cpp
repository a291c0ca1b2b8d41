/*
 * Converts the horizontal offset of this object from a fixed centre into door height, wheel speeds
 * and rope visibility. onEnable must run before the first FixedUpdateMe, since it stores the
 * centre and the door's rest position. Each step then lifts the door, drives the body back unless
 * the boy holds it, and switches wheels and ropes only when the side changes.
 */
#include "player/pullingDoor.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/WheelSpeed.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

void pullingDoor::onEnable() {
    // A later enable must not store the door's position again: the door may be raised by then, and
    // that height would become its new rest height.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    centerVector = Vector2(centreX, centreY);
    if (auto* door = Door.get()) doorOldPosition = Vector2(door->localPosition().x, door->localPosition().y);
}

void pullingDoor::warnMissing(const char* what) {
    Log::warningOnce("pullingDoor." + std::string(what) + ":" + std::to_string(serial()),
                     "pullingDoor on '" + gameObject().name() + "': " + what + " is not set; that part is skipped");
}

void pullingDoor::FixedUpdateMe(bool PlayerControle) {
    center = transform().position().x - centerVector.x;
    if (center == 0) return;
    if (auto* door = Door.get())
        door->setLocalPosition(Vector3(doorOldPosition.x, doorOldPosition.y + std::fabs(center), 0));
    else
        warnMissing("Door");
    if (!PlayerControle) {
        if (auto* body = Rbd.get()) {
            // An offset of 3 gives -3.5 and one of -2 gives 2.5. Within 1 of the centre the speed
            // shrinks with the offset, so 0.4 gives -0.4 and the cart slows as it arrives.
            const float vx = center > 1 ? -3.5f : (center < -1 ? 2.5f : -center);
            body->setVelocity(Vector2(vx, body->velocity().y));
        } else {
            warnMissing("Rbd");
        }
    }
    // center is not zero here, so the else branch means the left side; the two flags make each
    // switch happen once per crossing.
    if (center > 0) {
        if (!oneFrameRight) {
            oneFrameRight = true;
            oneFrameLeft = false;
            if (RightWheel) RightWheel->Speed = 1;
            if (LeftWheel) LeftWheel->Speed = 0;
            if (!RightWheel || !LeftWheel) warnMissing("a door wheel");
            if (Rope1) Rope1->setEnabled(true);
            if (Rope2) Rope2->setEnabled(false);
            if (!Rope1 || !Rope2) warnMissing("a rope");
        }
    } else if (!oneFrameLeft) {
        oneFrameLeft = true;
        oneFrameRight = false;
        if (RightWheel) RightWheel->Speed = 0;
        if (LeftWheel) LeftWheel->Speed = -1;
        if (!RightWheel || !LeftWheel) warnMissing("a door wheel");
        if (Rope1) Rope1->setEnabled(false);
        if (Rope2) Rope2->setEnabled(true);
        if (!Rope1 || !Rope2) warnMissing("a rope");
    }
}

KESTRUNE_COMPONENT(pullingDoor, t) {
    KESTRUNE_FIELD(t, Door);
    KESTRUNE_FIELD(t, RightWheel);
    KESTRUNE_FIELD(t, LeftWheel);
    KESTRUNE_FIELD(t, Rope1);
    KESTRUNE_FIELD(t, Rope2);
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, Rbd);
    KESTRUNE_STATE(t, center);
    KESTRUNE_STATE(t, oneFrameRight);
    KESTRUNE_STATE(t, oneFrameLeft);
}

} // namespace Kestrune_456
