/*
 * Holds plain values with no logic of its own; reflect names each of the eight fields to the
 * engine's field list, so a field added here needs a line there as well.
 */
#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldList.h"

namespace Kestrune_456 {

// This frame's raw pad and key values and the ramped pad values, with the running-jump state.
struct MoveInfo {
    // The get in these three names marks no accessor: they are stored values, and reading one
    // samples no device.
    kestrune::engine::Vector2 getScriptTouchRight;
    kestrune::engine::Vector2 getScriptTouchLeft;
    kestrune::engine::Vector2 getAxisRawKeys;
    kestrune::engine::Vector2 LeftTouchderectValue;
    kestrune::engine::Vector2 RightTouchderectValue;
    int FacingJump = 0;
    bool RunOrStopOnAir = false;
    bool StepsFor_Zero = false;

    static void reflect(kestrune::engine::FieldList<MoveInfo>& f) {
        KESTRUNE_FIELD(f, getScriptTouchRight);
        KESTRUNE_FIELD(f, getScriptTouchLeft);
        KESTRUNE_FIELD(f, getAxisRawKeys);
        KESTRUNE_FIELD(f, LeftTouchderectValue);
        KESTRUNE_FIELD(f, RightTouchderectValue);
        KESTRUNE_FIELD(f, FacingJump);
        KESTRUNE_FIELD(f, RunOrStopOnAir);
        KESTRUNE_FIELD(f, StepsFor_Zero);
    }
};

} // namespace Kestrune_456
