/*
 * Runs once after the frame's updates: two vertical probes look for a platform, follow turns its
 * movement since the last call into a delta in that probe's record, and carry applies the delta to
 * the boy. The floor record's delta then picks the physics stepping mode, so GravityUpdates has to
 * come after the floor carry. Sideways depenetration is last, because the carry itself can bring
 * him into a wall.
 */
#include "player/MovingPlatformStick.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/SlidDownPlayer.h"

namespace Kestrune_456 {

using kestrune::engine::Mathf;
using kestrune::engine::Physics2D;
using kestrune::engine::SimulationMode2D;
using kestrune::engine::Transform;

void MovingPlatformStick::onCreate() { Raycast_BoxCollider::onCreate(); }

void MovingPlatformStick::onEnable() {
    if (!_slid) _slid = gameObject().getComponent<SlidDownPlayer>();
}

void MovingPlatformStick::onAfterFrame() { Ride(); }

void MovingPlatformStick::ResetMovingPlatform() {
    hitCanter = PlayAnimation = Physics2D_Update = Its_Grund = false;
    climbPlayer = ladderPlayer = withMovengPlatfomJumpDesable = gravityFrame = false;
    Info_Platfrom.ResetAll();
    Top_Info_Platfrom.ResetAll();
}

void MovingPlatformStick::ResetPosition() {
    Translate(Vector3(0, 0, 0));
    collisionHitInfo.Reset();
    Info_Platfrom.RestManagemant();
}

void MovingPlatformStick::Ride() {
    if (PlayAnimation || !colliders) return;
    UpdateRaycastOrigins(false);
    const Vector2 c = (raycastOrigins.bottomLeft + raycastOrigins.bottomRight) * 0.5f;

    if (!Its_Grund) {
        // Once distance is 0.5, this probe spans 0.75 to 2.5 above the feet, and the floor probe
        // below spans 0.5 above to 0.55 below them.
        const Hit top = Linecast(c + Vector2(0, 0.75f), c + Vector2(0, 3 - Top_Info_Platfrom.distance), TopLayer);
        Top_Info_Platfrom.distance = 0.5f;
        follow(Top_Info_Platfrom, top ? &top.collider->transform() : nullptr);
        carry(Top_Info_Platfrom);
    }

    const Hit floor = Linecast(c + Vector2(0, 0.5f), c + Vector2(0, -0.05f - Info_Platfrom.distance), collisionMask);
    hitCanter = static_cast<bool>(floor);
    Info_Platfrom.distance = 0.5f;
    follow(Info_Platfrom, floor ? &floor.collider->transform() : nullptr);
    carry(Info_Platfrom);
    GravityUpdates(Info_Platfrom.delta_Position);

    Depenetrate();
}

// With no platform, a sideways drift of 0.5 becomes 0.49 after a 0.02 s frame. On a new platform
// the record is restarted first, since a delta against the former platform's position would throw
// the boy across the gap.
void MovingPlatformStick::follow(TransformTarget& target, Transform* platform) {
    if (!platform) {
        target.hitTarnsform = kestrune::engine::Ref<Transform>();
        // Off a platform the boy keeps some of its sideways drift; a vertical carry would lift or
        // sink him for ever, so it ends at once.
        target.delta_Position.x = Mathf::Lerp(target.delta_Position.x, 0, Mathf::Clamp01(time().deltaTime()));
        target.delta_Position.y = 0;
        return;
    }
    if (target.hitTarnsform.get() != platform) {
        target.RestManagemant();
        target.hitTarnsform = platform;
        target.delta_Position = Vector2(0, 0);
    }
    target.NewRotation = platform->rotation();
    target.NewPosition = platform->position();
    // An OldPosition of zero stands for no earlier sample, so no turn or delta is taken from it. A
    // platform going from (3, 1) to (3.1, 1) gives the delta (0.1, 0).
    if (!(target.OldPosition == Vector3(0, 0, 0))) {
        const float turn = target.NewRotation.eulerAngles().z - target.OldRotation.eulerAngles().z;
        if (turn != 0) RotateArounds(target.NewPosition, Vector3(0, 0, 1), turn);
        target.delta_Position = Vector2(target.NewPosition.x - target.OldPosition.x,
                                        target.NewPosition.y - target.OldPosition.y);
    }
    target.OldPosition = target.NewPosition;
    target.OldRotation = target.NewRotation;
}

// While one of the three flags is set the delta is cleared as well as not applied: GravityUpdates
// reads the floor delta next, and no drift is left over when the flag goes.
void MovingPlatformStick::carry(TransformTarget& target) {
    if (ladderPlayer || climbPlayer || withMovengPlatfomJumpDesable) {
        target.delta_Position = Vector2(0, 0);
        Translate(Vector3(0, 0, 0));
        return;
    }
    Translate(Vector3(target.delta_Position.x, target.delta_Position.y, 0));
}

// gravityFrame remembers that FixedUpdate was set here, so the mode is written only on a change.
// Leftover sideways drift counts as riding too, and per-frame stepping lasts until it compares
// equal to zero.
void MovingPlatformStick::GravityUpdates(Vector2 delta) {
    if (delta == Vector2(0, 0) && !Physics2D_Update) {
        if (!gravityFrame) {
            gravityFrame = true;
            Physics2D::setSimulationMode(world(), SimulationMode2D::FixedUpdate);
        }
    } else if (gravityFrame) {
        Physics2D::setSimulationMode(world(), SimulationMode2D::Update);
        gravityFrame = false;
    }
}

// The two height cases meet at 2.3, where 2.3 - 0.25 = 2.05. A right hit at 0.2 moves the boy by
// 0.2 - 0.329 = -0.129, away from the wall; a left hit is mirrored. Distance 0 is skipped, or he
// would jump the full 0.329.
void MovingPlatformStick::Depenetrate() {
    const float headRoom = _slid ? _slid->SlidDownValue : 2.5f;
    height = headRoom < 2.3f ? headRoom - 0.25f : 2.05f;
    const CollisionHitInfo toRight = HorizontalDepenetrationCollision(Its_Grund, true, false, collisionMask);
    if (toRight.collitionHit && toRight.distance != 0) Translate(Vector3(toRight.distance - 0.329f, 0, 0));
    const CollisionHitInfo left = HorizontalDepenetrationCollision(Its_Grund, false, false, collisionMask);
    if (left.collitionHit && left.distance != 0) Translate(Vector3(-(left.distance - 0.329f), 0, 0));
    collisionHitInfo = left;
}

KESTRUNE_COMPONENT(MovingPlatformStick, t) {
    t.base<Raycast_BoxCollider>();
    KESTRUNE_STATE(t, Info_Platfrom);
    KESTRUNE_STATE(t, Top_Info_Platfrom);
    KESTRUNE_FIELD(t, TopLayer);
    KESTRUNE_STATE(t, hitCanter);
    KESTRUNE_STATE(t, PlayAnimation);
    KESTRUNE_STATE(t, Physics2D_Update);
    KESTRUNE_STATE(t, Its_Grund);
    KESTRUNE_STATE(t, climbPlayer);
    KESTRUNE_STATE(t, ladderPlayer);
    KESTRUNE_STATE(t, withMovengPlatfomJumpDesable);
    KESTRUNE_STATE(t, gravityFrame);
    t.method("ResetAll", &MovingPlatformStick::ResetAll);
    t.method("ResetMovingPlatform", &MovingPlatformStick::ResetMovingPlatform);
    t.method("ResetPosition", &MovingPlatformStick::ResetPosition);
}

} // namespace Kestrune_456
