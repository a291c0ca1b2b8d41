#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "player/Climb_Info.h"

namespace Kestrune_456 {

class ClimbWallSwitch;

// Short line probes around a ledge corner (the point of a ledge marker): they classify the
// corner, pick the side the boy climbs toward, and give the up, edge and down points of a climb.
// The climbing component derives from it; nothing here runs by itself.
class FlipRaysClimbing : public kestrune::engine::Component {
public:
    using Vector2 = kestrune::engine::Vector2;

    Climb_Info Ray_Info;
    bool falseClimb = false;
    bool BottumRight = false;
    bool BottumLeft = false;
    bool But_Cant_Climb = false;
    // Latched: only the probes set it, the climbing component clears it.
    bool But_Cant_Climb_Block = false;
    bool Cant_Climb = false;
    bool topRight_topLeft_HIT = false;
    int facingClimb = 0;
    // The object under the corner; climb markers ride on it.
    kestrune::engine::Ref<kestrune::engine::Transform> hitPlatform;
    bool ClimbSwitchEnable = false;
    // The climb lever met by the upward probe (its ClimbWallSwitch component).
    kestrune::engine::Ref<ClimbWallSwitch> wallSwitch_;

    bool RayPoints(Vector2 pointPosi, int facingGear, int facing, int Mask);
    Vector2 UpClimbing_position(Vector2 pointPosi, int Mask);
    Vector2 DownClimbing_position(Vector2 pointPosi, int Mask);
    float HitWallUpClimb(Vector2 pointPosi, int face, int mask);
    bool WallAngleChack(Vector2 pointPosi, int Mask);
    Vector2 EdgeClimbing_position(Vector2 pointPosi) const;

    // Clears the corner flags the probes set (not the latch's owner-cleared state).
    void ClearProbeFlags();

    // The angle in degrees between a normal and world up; 0 for a degenerate normal.
    static float AngleToUp(Vector2 normal);
};

} // namespace Kestrune_456
