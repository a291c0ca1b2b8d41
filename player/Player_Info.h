/*
 * Holds plain state that several player components share: some of it lasts from step to step, and
 * some is a request that must be raised again in each step. A component raises a request flag, the
 * flag is read, and Reset lowers it. RayCastsClimb, for example, raises InTuoch in each step of a
 * climb.
 */
#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldList.h"

namespace Kestrune_456 {

// The boy's jump, landing and input state, with the per-step requests other components write.
struct Player_Info {
    int jump_finish_run_or_stand_int = 0;
    int jump_finish_idle_or_slope = 0;
    int jumo_finish_hight = 0;
    float max_jump_velocity = 0;
    float smooth_slope = 0;
    float velocityXSmoothing = 0;
    float Player_Rotate = 0;
    float starstSpeed = 0;
    bool FreezKeyControal = false;
    bool NunFreez = false;
    bool FreezMovement = false;
    bool InTuoch = false;
    bool up_Kyes_True = false;
    bool in_slope_jump = false;
    bool ok_jump = false;
    bool All_Kyes_True = false;
    bool KeysAndTuochInputs = false;
    bool dontJump_call_from_odherScript = false;
    bool jump_Acsess_other_script = false;
    bool jump_finish_freme = false;
    kestrune::engine::Vector2 Input_;
    kestrune::engine::Vector2 StaierPosition;

    // Kept apart from Reset so that All_Kyes_True can be lowered at a different moment from the
    // request flags.
    void ResetFirstUpdate() { All_Kyes_True = false; }

    // The per-step requests: a component that needs one sets it again in every step.
    void Reset() {
        // Only these four flags are requests. Values such as velocityXSmoothing and
        // FreezKeyControal are left alone here and carry over, so a new request flag has to be
        // added to this list or it stays raised.
        NunFreez = false;
        InTuoch = false;
        dontJump_call_from_odherScript = false;
        jump_Acsess_other_script = false;
    }

    // Lists all the fields in the order of declaration; a new field needs its line here to be
    // known to the field list.
    static void reflect(kestrune::engine::FieldList<Player_Info>& f) {
        KESTRUNE_FIELD(f, jump_finish_run_or_stand_int);
        KESTRUNE_FIELD(f, jump_finish_idle_or_slope);
        KESTRUNE_FIELD(f, jumo_finish_hight);
        KESTRUNE_FIELD(f, max_jump_velocity);
        KESTRUNE_FIELD(f, smooth_slope);
        KESTRUNE_FIELD(f, velocityXSmoothing);
        KESTRUNE_FIELD(f, Player_Rotate);
        KESTRUNE_FIELD(f, starstSpeed);
        KESTRUNE_FIELD(f, FreezKeyControal);
        KESTRUNE_FIELD(f, NunFreez);
        KESTRUNE_FIELD(f, FreezMovement);
        KESTRUNE_FIELD(f, InTuoch);
        KESTRUNE_FIELD(f, up_Kyes_True);
        KESTRUNE_FIELD(f, in_slope_jump);
        KESTRUNE_FIELD(f, ok_jump);
        KESTRUNE_FIELD(f, All_Kyes_True);
        KESTRUNE_FIELD(f, KeysAndTuochInputs);
        KESTRUNE_FIELD(f, dontJump_call_from_odherScript);
        KESTRUNE_FIELD(f, jump_Acsess_other_script);
        KESTRUNE_FIELD(f, jump_finish_freme);
        KESTRUNE_FIELD(f, Input_);
        KESTRUNE_FIELD(f, StaierPosition);
    }
};

} // namespace Kestrune_456
