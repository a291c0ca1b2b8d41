/*
 * Records contact flags and slope data for one move, with Reset clearing them before new results
 * are written. Two things outlast a Reset: the previous slope angle, moved to slopeAngleOld, and
 * above and below while resetNewPos is set.
 */
#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldList.h"

namespace Kestrune_456 {

// What the boy's rays touched in the last move.
struct CollisionInfo {
    bool above = false;
    bool below = false;
    bool left = false;
    bool right = false;
    bool climbingSlope = false;
    bool slidingDownMaxSlope = false;
    // Holds above and below true from creation or a respawn until the first vertical hit.
    bool resetNewPos = false;
    float hitNormalY = 0;
    float slopeAngle = 0;
    float slopeAngleOld = 0;
    kestrune::engine::Vector2 slopeNormal;

    void Reset() {
        // Reset never changes resetNewPos itself; whoever handles the first vertical hit has to
        // clear it.
        if (!resetNewPos) {
            above = false;
            below = false;
        }
        left = false;
        right = false;
        climbingSlope = false;
        slidingDownMaxSlope = false;
        // Must come before slopeAngle is zeroed: 30 becomes slopeAngleOld 30 and slopeAngle 0. A
        // second Reset with no new slope in between makes both 0.
        slopeAngleOld = slopeAngle;
        slopeAngle = 0;
        slopeNormal = kestrune::engine::Vector2(0, 0);
    }

    static void reflect(kestrune::engine::FieldList<CollisionInfo>& f) {
        KESTRUNE_FIELD(f, above);
        KESTRUNE_FIELD(f, below);
        KESTRUNE_FIELD(f, left);
        KESTRUNE_FIELD(f, right);
        KESTRUNE_FIELD(f, climbingSlope);
        KESTRUNE_FIELD(f, slidingDownMaxSlope);
        KESTRUNE_FIELD(f, resetNewPos);
        KESTRUNE_FIELD(f, hitNormalY);
        KESTRUNE_FIELD(f, slopeAngle);
        KESTRUNE_FIELD(f, slopeAngleOld);
        KESTRUNE_FIELD(f, slopeNormal);
    }
};

} // namespace Kestrune_456
