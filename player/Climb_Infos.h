/*
 * Keeps the state of a climb as plain values that start at zero or false, so a fresh record
 * describes no climb. The record does no work of its own: other code writes and reads the members
 * directly. ResetAfterDead puts back part of the record, while reflect exposes all of it by name.
 * A new member therefore needs a line in reflect, and one in ResetAfterDead if it must not outlive
 * a death.
 */
#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/FieldBinding.h"

namespace Kestrune_456 {

// The climbing component's working record: this frame's input, the path of the current climb and
// the frame latches of its phases.
struct Climb_Infos {
    using Vector2 = kestrune::engine::Vector2;

    bool climbDance = false;
    int edgeChanger = 0;
    // -1 while climbing up or hanging first, +1 while climbing down.
    int climbChanger = 0;
    int facingGear = 0;
    float switchAnimationIn = 0;
    float switchAnimationPlay = 0;
    float inputUpDown = 0;
    float inputLeftRight = 0;
    float _mTime = 0;
    float AnimationFloatDancing = 0;
    // Distance covered along the current segment.
    float direction = 0;
    float DansingAnimation = 0;
    float wallHitDistance = 0;
    float distance = 0;
    Vector2 BoyPosition{};
    Vector2 PointPosition{};
    Vector2 downPosition{};
    bool moveUp = false;
    bool moveDown = false;
    bool endOfEdge = false;
    bool _sameHit_object = false;
    bool firstPositionClimb = false;
    bool Jump = false;
    bool _waitForDownClimb = false;
    bool _oneFrame_bool = false;
    bool _angleFalse = false;
    bool DansingAnimation_false = false;
    bool _acsessClimb = false;
    bool JumpMoveValue = false;

    // After a death: every flag cleared, the path zeroed.
    void ResetAfterDead() {
        // Together these three statements cover all the bool members, so no phase latch carries
        // over into the next life.
        climbDance = moveUp = moveDown = endOfEdge = _sameHit_object = firstPositionClimb = Jump = false;
        _waitForDownClimb = _oneFrame_bool = _angleFalse = DansingAnimation_false = _acsessClimb = false;
        JumpMoveValue = false;
        BoyPosition = PointPosition = downPosition = Vector2(0, 0);
        // climbChanger at 0 means neither direction: not the -1 of climbing up, not the +1 of
        // climbing down.
        climbChanger = facingGear = edgeChanger = 0;
        // With direction left at 0.4, the next segment would count as 0.4 covered before it began.
        // The two switchAnimation values, both inputs, wallHitDistance and distance are not reset
        // here and keep their last values until they are written again.
        _mTime = AnimationFloatDancing = direction = DansingAnimation = 0;
    }

    // A template, so any list type that KESTRUNE_FIELD accepts can walk the record.
    template <class L>
    static void reflect(L& f) {
        KESTRUNE_FIELD(f, climbDance);
        KESTRUNE_FIELD(f, edgeChanger);
        KESTRUNE_FIELD(f, climbChanger);
        KESTRUNE_FIELD(f, facingGear);
        KESTRUNE_FIELD(f, switchAnimationIn);
        KESTRUNE_FIELD(f, switchAnimationPlay);
        KESTRUNE_FIELD(f, inputUpDown);
        KESTRUNE_FIELD(f, inputLeftRight);
        KESTRUNE_FIELD(f, _mTime);
        KESTRUNE_FIELD(f, AnimationFloatDancing);
        KESTRUNE_FIELD(f, direction);
        KESTRUNE_FIELD(f, DansingAnimation);
        KESTRUNE_FIELD(f, wallHitDistance);
        KESTRUNE_FIELD(f, distance);
        KESTRUNE_FIELD(f, BoyPosition);
        KESTRUNE_FIELD(f, PointPosition);
        KESTRUNE_FIELD(f, downPosition);
        KESTRUNE_FIELD(f, moveUp);
        KESTRUNE_FIELD(f, moveDown);
        KESTRUNE_FIELD(f, endOfEdge);
        KESTRUNE_FIELD(f, _sameHit_object);
        KESTRUNE_FIELD(f, firstPositionClimb);
        KESTRUNE_FIELD(f, Jump);
        KESTRUNE_FIELD(f, _waitForDownClimb);
        KESTRUNE_FIELD(f, _oneFrame_bool);
        KESTRUNE_FIELD(f, _angleFalse);
        KESTRUNE_FIELD(f, DansingAnimation_false);
        KESTRUNE_FIELD(f, _acsessClimb);
        KESTRUNE_FIELD(f, JumpMoveValue);
    }
};

} // namespace Kestrune_456
