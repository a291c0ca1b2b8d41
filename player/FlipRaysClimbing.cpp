/*
 * Casts short lines around a corner point and turns the hits into flags, a climb side and target
 * positions. RayPoints comes first: it sets facingClimb, But_Cant_Climb and ClimbSwitchEnable,
 * which the position methods read. Those methods mirror their x offsets by facingClimb, so while
 * it is still 0 the sideways offsets vanish. Results are returned or left in the members, and
 * several of these keep their value between calls.
 */
#include "player/FlipRaysClimbing.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"
#include "mechanisms/ClimbWallSwitch.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::PeerLink;
using kestrune::engine::Physics2D;
using kestrune::engine::RaycastHit2D;
using kestrune::engine::Vector2;

float FlipRaysClimbing::AngleToUp(Vector2 normal) { return Vector2::Angle(normal, Vector2::up()); }

// Casts four diagonals, d0 lower right, d1 lower left, d2 upper left and d3 upper right, plus one
// line upward. A platform lying to the lower right hits d0 alone, which gives BottumRight,
// facingClimb 1 and that platform as hitPlatform. The result is true whatever was hit, so callers
// must read the flags.
bool FlipRaysClimbing::RayPoints(Vector2 p, int facingGear, int facing, int Mask) {
    auto& w = world();
    constexpr float in = 0.06f;
    constexpr float out = 0.56f;
    const RaycastHit2D d0 = Physics2D::Linecast(w, {p.x + in, p.y - in}, {p.x + out, p.y - out}, Mask);
    const RaycastHit2D d1 = Physics2D::Linecast(w, {p.x - in, p.y - in}, {p.x - out, p.y - out}, Mask);
    const RaycastHit2D d2 = Physics2D::Linecast(w, {p.x - in, p.y + in}, {p.x - out, p.y + out}, Mask);
    const RaycastHit2D d3 = Physics2D::Linecast(w, {p.x + in, p.y + in}, {p.x + out, p.y + out}, Mask);
    const Vector2 upFrom = facing >= 0 ? Vector2(p.x + in, p.y + in) : Vector2(p.x - in, p.y + in);
    const RaycastHit2D u = Physics2D::Linecast(w, upFrom, upFrom + Vector2(0, 1.15f), Mask);

    // Done before the flags are worked out, so the lever just met does not count as an obstacle
    // overhead in the same call. No method here switches ClimbSwitchEnable off again.
    if (!ClimbSwitchEnable && u) {
        kestrune::engine::Object* other = u.gameObject();
        if (other && other->compareTag("Climb Switch Trigger")) {
            ClimbSwitchEnable = true;
            wallSwitch_ = other->getComponent<ClimbWallSwitch>();
            // The lever still counts as engaged; only its switch write has nowhere to go.
            if (!wallSwitch_)
                Log::warningOnce("FlipRaysClimbing.noWallSwitch:" + std::to_string(other->serial()),
                                 "FlipRaysClimbing on '" + gameObject().name() + "': the object '" + other->name() +
                                     "' tagged \"Climb Switch Trigger\" has no ClimbWallSwitch; its switch is not set");
        }
    }

    const bool D0 = static_cast<bool>(d0), D1 = static_cast<bool>(d1), D2 = static_cast<bool>(d2),
               D3 = static_cast<bool>(d3), U = static_cast<bool>(u);
    BottumRight = D0 && !D1 && !D2 && !D3;
    BottumLeft = D1 && !D0 && !D2 && !D3;
    const bool onlyD2 = D2 && !D0 && !D1 && !D3;
    const bool onlyD3 = D3 && !D0 && !D1 && !D2;
    topRight_topLeft_HIT = (D1 && D2 && D3) || onlyD3 || onlyD2;
    // Blocked when both rays on one side hit, when a gear dictates the side, or when something is
    // overhead and no lever is engaged.
    But_Cant_Climb = (D0 && D3) || (D1 && D2) || facingGear != 0 || (U && !ClimbSwitchEnable);
    // Hits on opposite diagonals. Unlike its neighbours this flag is only set here, so it survives
    // later calls with no such hits.
    if ((D0 && D2) || (D1 && D3)) But_Cant_Climb_Block = true;
    Cant_Climb = (D0 && D1) || onlyD2 || onlyD3 || (D2 && D3);

    if (facingGear != 0) {
        facingClimb = facingGear;
    } else {
        // With no lower hit the previous side stays. With both, the left one wins unless the check
        // below turns it back to 1.
        if (D0) facingClimb = 1;
        if (D1) facingClimb = -1;
    }
    if (D0 && D1) {
        if (facing > 0 && AngleToUp(d1.normal) < 20) facingClimb = 1;
    } else {
        // Changes only when a single lower ray is the sole diagonal hit; otherwise the earlier
        // platform is kept.
        if (BottumLeft) hitPlatform = d1.transform();
        if (BottumRight) hitPlatform = d0.transform();
    }
    return true;
}

// The standing point after climbing up. For p (2, 3) and facingClimb 1, flat ground or a miss
// gives (2.25, 3), and a 30 degree slope gives about (2.22, 3.25).
Vector2 FlipRaysClimbing::UpClimbing_position(Vector2 p, int Mask) {
    const float f = static_cast<float>(facingClimb);
    const RaycastHit2D hit = Physics2D::Linecast(world(), {p.x, p.y + 0.5f}, {p.x + f * 0.5f, p.y}, Mask);
    if (!hit) return {p.x + f * 0.25f, p.y};
    const float theta = AngleToUp(hit.normal) * Mathf::Deg2Rad;
    return {p.x + f * 0.25f * std::cos(theta), p.y + 0.5f * std::sin(theta)};
}

// Looks for what lies below the corner, on the side away from facingClimb. Returns the hit's
// centroid, or the end of the cast if it meets nothing; hitClimbingGroundWall tells the two apart.
Vector2 FlipRaysClimbing::DownClimbing_position(Vector2 p, int Mask) {
    auto& w = world();
    const float f = static_cast<float>(facingClimb);
    const Vector2 s(p.x - f * 0.25f, p.y);
    Vector2 e(p.x - f * 0.2f, p.y - 2.48f);
    if (const RaycastHit2D first = Physics2D::Linecast(w, s, {p.x, p.y - 0.4f}, Mask)) {
        // A vertical face gives a cast that runs down along the wall.
        const float theta = AngleToUp(first.normal) * Mathf::Deg2Rad - 0.075f;
        // At 90 degrees the 0.075 radian tilt ends the cast about 0.19 out from the corner and
        // 2.47 down, so it runs beside the wall and not into it.
        e = Vector2(p.x - f * 2.48f * std::cos(theta), p.y - 2.48f * std::sin(theta));
    }
    Vector2 result = e;
    const RaycastHit2D second = Physics2D::Linecast(w, s, e, Mask);
    Ray_Info.hitClimbingGroundWall = static_cast<bool>(second);
    if (second) {
        result = second.centroid;
        // A hit without But_Cant_Climb leaves dont_climb as it was; only a miss clears it.
        if (But_Cant_Climb) Ray_Info.dont_climb = true;
        if (ClimbSwitchEnable) falseClimb = true;
    } else {
        Ray_Info.dont_climb = false;
    }
    Ray_Info.rotation_centar = Vector2(p.x - f * 0.125f, p.y);
    return result;
}

float FlipRaysClimbing::HitWallUpClimb(Vector2 p, int face, int mask) {
    const RaycastHit2D hit =
        Physics2D::Linecast(world(), {p.x, p.y + 0.5f}, {p.x + static_cast<float>(face), p.y + 0.5f}, mask);
    // 1.0 is the length of the cast, so a miss reads the same as a wall at full reach.
    return hit ? hit.distance : 1.0f;
}

bool FlipRaysClimbing::WallAngleChack(Vector2 p, int Mask) {
    const float f = static_cast<float>(facingClimb);
    const RaycastHit2D hit = Physics2D::Linecast(world(), {p.x - f * 0.36f, p.y}, {p.x, p.y - 0.2f}, Mask);
    // True only for a surface less steep than 70 degrees; a vertical face (90) and a miss both
    // give false.
    return hit && AngleToUp(hit.normal) < 70;
}

Vector2 FlipRaysClimbing::EdgeClimbing_position(Vector2 p) const {
    return {p.x - static_cast<float>(facingClimb) * 0.36f * 0.5f, p.y};
}

// Also drops But_Cant_Climb_Block, but keeps facingClimb, hitPlatform, falseClimb and the lever
// state.
void FlipRaysClimbing::ClearProbeFlags() {
    BottumRight = BottumLeft = But_Cant_Climb = But_Cant_Climb_Block = Cant_Climb = topRight_topLeft_HIT = false;
    Ray_Info.dont_climb = Ray_Info.hitClimbingGroundWall = false;
}

KESTRUNE_COMPONENT(FlipRaysClimbing, t) {
    KESTRUNE_FIELD(t, Ray_Info);
    KESTRUNE_FIELD(t, falseClimb);
    KESTRUNE_FIELD(t, BottumRight);
    KESTRUNE_FIELD(t, BottumLeft);
    KESTRUNE_FIELD(t, But_Cant_Climb);
    KESTRUNE_FIELD(t, But_Cant_Climb_Block);
    KESTRUNE_FIELD(t, Cant_Climb);
    KESTRUNE_FIELD(t, topRight_topLeft_HIT);
    KESTRUNE_FIELD(t, facingClimb);
    KESTRUNE_FIELD(t, hitPlatform);
    KESTRUNE_FIELD(t, ClimbSwitchEnable);
}

} // namespace Kestrune_456
