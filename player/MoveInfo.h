#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldList.h"

namespace Kestrune_456 {

// This frame's raw pad and key values and the ramped pad values, with the running-jump state.
struct MoveInfo {
    kestrune::engine::Vector2 getScriptTouchRight;
    kestrune::engine::Vector2 getScriptTouchLeft;
    kestrune::engine::Vector2 getAxisRawKeys;
    kestrune::engine::Vector2 LeftTouchderectValue;
    kestrune::engine::Vector2 RightTouchderectValue;
    int FacingJump = 0;
    bool RunOrStopOnAir = false;
    bool StepsFor_Zero = false;

    static void reflect(kestrune::engine::FieldList<MoveInfo>& f) {
        f.field("getScriptTouchRight", &MoveInfo::getScriptTouchRight)
            .field("getScriptTouchLeft", &MoveInfo::getScriptTouchLeft)
            .field("getAxisRawKeys", &MoveInfo::getAxisRawKeys)
            .field("LeftTouchderectValue", &MoveInfo::LeftTouchderectValue)
            .field("RightTouchderectValue", &MoveInfo::RightTouchderectValue)
            .field("FacingJump", &MoveInfo::FacingJump)
            .field("RunOrStopOnAir", &MoveInfo::RunOrStopOnAir)
            .field("StepsFor_Zero", &MoveInfo::StepsFor_Zero);
    }
};

} // namespace Kestrune_456
