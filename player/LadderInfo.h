#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/scene/FieldBinding.h"

namespace Kestrune_456 {

// The ladder component's working record: where the boy and his limbs are, the bottom stand point,
// the leg weight ramp and the frame latches of mounting and leaving.
struct LadderInfo {
    using Vector2 = kestrune::engine::Vector2;

    Vector2 thisPosition{};
    // Ladder data is active (the boy was on a ladder this or the last frame).
    bool oneFrameFalseDataClear = false;
    int face_right = 1;
    // Which side of the rungs the body hangs on.
    bool RightPc = false;
    float Colculet = 0;   // leg IK ramp, 0..100
    float StapsLast = 0;  // bottom stand point, 0..2
    float AnimClimb = 0;  // -100..100
    bool FainelPos = false;
    bool Waiting = false;
    bool SamePosition = false;
    bool EndWaiting = false;
    bool StartClimb = false;
    bool SameValue = false;
    bool LastClimb = false;
    bool climbStart = false;
    Vector2 LastLadderPos{};
    Vector2 frontIkPosition{};
    Vector2 bacekIkPosition{};
    Vector2 frontHandPosition{};
    Vector2 backHandPosition{};
    Vector2 _Input{};
    std::vector<int> Mod;
    kestrune::engine::Ref<kestrune::engine::Transform> Parant_Transform;
    kestrune::engine::Ref<kestrune::engine::Transform> OldTransform;

    void Reset() {
        StapsLast = AnimClimb = 0;
        LastLadderPos = Vector2(0, 0);
    }
    void ResetAfterDead() {
        _Input = LastLadderPos = Vector2(0, 0);
        Colculet = StapsLast = AnimClimb = 0;
        oneFrameFalseDataClear = RightPc = FainelPos = Waiting = SamePosition = EndWaiting = false;
        StartClimb = SameValue = LastClimb = climbStart = false;
        face_right = 1;
    }

    template <class L>
    static void reflect(L& f) {
        KESTRUNE_FIELD(f, thisPosition);
        KESTRUNE_FIELD(f, oneFrameFalseDataClear);
        KESTRUNE_FIELD(f, face_right);
        KESTRUNE_FIELD(f, RightPc);
        KESTRUNE_FIELD(f, Colculet);
        KESTRUNE_FIELD(f, StapsLast);
        KESTRUNE_FIELD(f, AnimClimb);
        KESTRUNE_FIELD(f, FainelPos);
        KESTRUNE_FIELD(f, Waiting);
        KESTRUNE_FIELD(f, SamePosition);
        KESTRUNE_FIELD(f, EndWaiting);
        KESTRUNE_FIELD(f, StartClimb);
        KESTRUNE_FIELD(f, SameValue);
        KESTRUNE_FIELD(f, LastClimb);
        KESTRUNE_FIELD(f, climbStart);
        KESTRUNE_FIELD(f, LastLadderPos);
        KESTRUNE_FIELD(f, frontIkPosition);
        KESTRUNE_FIELD(f, bacekIkPosition);
        KESTRUNE_FIELD(f, frontHandPosition);
        KESTRUNE_FIELD(f, backHandPosition);
        KESTRUNE_FIELD(f, _Input);
    }
};

} // namespace Kestrune_456
