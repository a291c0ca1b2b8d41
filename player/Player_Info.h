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

    void ResetFirstUpdate() { All_Kyes_True = false; }

    // The per-step requests: a component that needs one sets it again in every step.
    void Reset() {
        NunFreez = false;
        InTuoch = false;
        dontJump_call_from_odherScript = false;
        jump_Acsess_other_script = false;
    }

    static void reflect(kestrune::engine::FieldList<Player_Info>& f) {
        f.field("jump_finish_run_or_stand_int", &Player_Info::jump_finish_run_or_stand_int)
            .field("jump_finish_idle_or_slope", &Player_Info::jump_finish_idle_or_slope)
            .field("jumo_finish_hight", &Player_Info::jumo_finish_hight)
            .field("max_jump_velocity", &Player_Info::max_jump_velocity)
            .field("smooth_slope", &Player_Info::smooth_slope)
            .field("velocityXSmoothing", &Player_Info::velocityXSmoothing)
            .field("Player_Rotate", &Player_Info::Player_Rotate)
            .field("starstSpeed", &Player_Info::starstSpeed)
            .field("FreezKeyControal", &Player_Info::FreezKeyControal)
            .field("NunFreez", &Player_Info::NunFreez)
            .field("FreezMovement", &Player_Info::FreezMovement)
            .field("InTuoch", &Player_Info::InTuoch)
            .field("up_Kyes_True", &Player_Info::up_Kyes_True)
            .field("in_slope_jump", &Player_Info::in_slope_jump)
            .field("ok_jump", &Player_Info::ok_jump)
            .field("All_Kyes_True", &Player_Info::All_Kyes_True)
            .field("KeysAndTuochInputs", &Player_Info::KeysAndTuochInputs)
            .field("dontJump_call_from_odherScript", &Player_Info::dontJump_call_from_odherScript)
            .field("jump_Acsess_other_script", &Player_Info::jump_Acsess_other_script)
            .field("jump_finish_freme", &Player_Info::jump_finish_freme)
            .field("Input_", &Player_Info::Input_)
            .field("StaierPosition", &Player_Info::StaierPosition);
    }
};

} // namespace Kestrune_456
