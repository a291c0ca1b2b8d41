#pragma once
#include "engine/math/Vector2.h"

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
        climbDance = moveUp = moveDown = endOfEdge = _sameHit_object = firstPositionClimb = Jump = false;
        _waitForDownClimb = _oneFrame_bool = _angleFalse = DansingAnimation_false = _acsessClimb = false;
        JumpMoveValue = false;
        BoyPosition = PointPosition = downPosition = Vector2(0, 0);
        climbChanger = facingGear = edgeChanger = 0;
        _mTime = AnimationFloatDancing = direction = DansingAnimation = 0;
    }

    template <class L>
    static void reflect(L& f) {
        f.field("climbDance", &Climb_Infos::climbDance);
        f.field("edgeChanger", &Climb_Infos::edgeChanger);
        f.field("climbChanger", &Climb_Infos::climbChanger);
        f.field("facingGear", &Climb_Infos::facingGear);
        f.field("switchAnimationIn", &Climb_Infos::switchAnimationIn);
        f.field("switchAnimationPlay", &Climb_Infos::switchAnimationPlay);
        f.field("inputUpDown", &Climb_Infos::inputUpDown);
        f.field("inputLeftRight", &Climb_Infos::inputLeftRight);
        f.field("_mTime", &Climb_Infos::_mTime);
        f.field("AnimationFloatDancing", &Climb_Infos::AnimationFloatDancing);
        f.field("direction", &Climb_Infos::direction);
        f.field("DansingAnimation", &Climb_Infos::DansingAnimation);
        f.field("wallHitDistance", &Climb_Infos::wallHitDistance);
        f.field("distance", &Climb_Infos::distance);
        f.field("BoyPosition", &Climb_Infos::BoyPosition);
        f.field("PointPosition", &Climb_Infos::PointPosition);
        f.field("downPosition", &Climb_Infos::downPosition);
        f.field("moveUp", &Climb_Infos::moveUp);
        f.field("moveDown", &Climb_Infos::moveDown);
        f.field("endOfEdge", &Climb_Infos::endOfEdge);
        f.field("_sameHit_object", &Climb_Infos::_sameHit_object);
        f.field("firstPositionClimb", &Climb_Infos::firstPositionClimb);
        f.field("Jump", &Climb_Infos::Jump);
        f.field("_waitForDownClimb", &Climb_Infos::_waitForDownClimb);
        f.field("_oneFrame_bool", &Climb_Infos::_oneFrame_bool);
        f.field("_angleFalse", &Climb_Infos::_angleFalse);
        f.field("DansingAnimation_false", &Climb_Infos::DansingAnimation_false);
        f.field("_acsessClimb", &Climb_Infos::_acsessClimb);
        f.field("JumpMoveValue", &Climb_Infos::JumpMoveValue);
    }
};

} // namespace Kestrune_456
