/*
 * Gives levers a shared vocabulary of modes with fixed integer values, together with a small
 * record that lists its own fields for binding.
 */
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/scene/FieldBinding.h"

namespace Kestrune_456 {

// Base of the levers: their mode enumerations and a timing record no behaviour reads.
class GEAR_TYPE : public kestrune::engine::Component {
public:
    // The numeric order carries meaning: Gear_And_Switch treats values from Start_Or_Stop upward
    // as modes with a gear to run, so renumbering changes behaviour.
    enum class Gear_Mathurd : int32_t {
        SWITCH_TYPE_Auto = 0,
        SWITCH_TYPE_ON = 1,
        Start_Or_Stop = 2,
        Autometic = 3,
        Right_Start_Alwais = 4,
        Climbing_Switch = 5,
        For_Arrow = 6,
        Nothig = 7,
        Left_Start_Alwais = 8,
    };
    // Must grow with the enumeration; the values run from 0 to 8, hence 9.
    friend constexpr int kestruneEnumCount(Gear_Mathurd) { return 9; }
    enum class TypeOfDo : int32_t { Transform = 0, Rigidbody = 1 };
    friend constexpr int kestruneEnumCount(TypeOfDo) { return 2; }
    enum class Type_Arrows : int32_t { Travel_Errows = 0, Move_Errows = 1, Grund_Errow = 2 };
    friend constexpr int kestruneEnumCount(Type_Arrows) { return 3; }

    struct Time_Info {
        float _times = 0.0f;
        float _restTimes = 0.0f;
        template <class L>
        static void reflect(L& f) {
            KESTRUNE_FIELD(f, _times);
            KESTRUNE_FIELD(f, _restTimes);
        }
    };

    Time_Info Info_time;
};

} // namespace Kestrune_456
