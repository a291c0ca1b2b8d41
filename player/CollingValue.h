#pragma once
#include "engine/math/Vector3.h"

namespace Kestrune_456 {

// The aiming's running values: the look height, the three solver percentages, the hand smoothing
// velocities and the look timers.
struct CollingValue {
    float Maxis = 0;       // the current random look height along the look line
    float MaxCheanger = 0; // the eased look height
    float Weight_Head = 0; // percentages (weight x 100)
    float Weight_ArmeFront = 0;
    float Weight_ArmeBack = 0;
    kestrune::engine::Vector3 ref_Arme_front;
    kestrune::engine::Vector3 ref_Arme_Back;
    bool time = false;                       // a look re-roll pause runs
    float timesForHeadNormalLook = 0;        // seconds standing still; parked at 15 once the glance started
    float timeForHeadRunningDownLook = 0.5f; // run-start look left

    template <class L>
    static void reflect(L& f) {
        f.field("Maxis", &CollingValue::Maxis);
        f.field("MaxCheanger", &CollingValue::MaxCheanger);
        f.field("Weight_Head", &CollingValue::Weight_Head);
        f.field("Weight_ArmeFront", &CollingValue::Weight_ArmeFront);
        f.field("Weight_ArmeBack", &CollingValue::Weight_ArmeBack);
        f.field("ref_Arme_front", &CollingValue::ref_Arme_front);
        f.field("ref_Arme_Back", &CollingValue::ref_Arme_Back);
        f.field("time", &CollingValue::time);
        f.field("timesForHeadNormalLook", &CollingValue::timesForHeadNormalLook);
        f.field("timeForHeadRunningDownLook", &CollingValue::timeForHeadRunningDownLook);
    }
};

} // namespace Kestrune_456
