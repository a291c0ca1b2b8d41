#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Stand-ins for partner classes other work builds, registered under their class names with the members
// the platforms reach, so the by-name links are tested as they will be used.
namespace kestrune_test_partners {

struct SingleMove : kestrune::engine::Component {
    bool Move = false;
    bool BoyAnimation = false;
};

struct MoveThings : kestrune::engine::Component {
    bool move = false;
};

struct RayCastsClimb : kestrune::engine::Component {
    bool itsClimb = false;
    bool handBrockAnimation = false;
};

struct MovingPlatformStick : kestrune::engine::Component {
    bool Physics2D_Update = false;
};

struct Tiny_Bugs : kestrune::engine::Component {
    bool Push = false;
};

struct GrundTriggerSwitch : kestrune::engine::Component {
    struct Arrows_ {
        bool Wait = true;
        float Speed = 2;
        template <class L>
        static void reflect(L& f) {
            f.field("Wait", &Arrows_::Wait);
            f.field("Speed", &Arrows_::Speed);
        }
    };
    Arrows_ Arrows;
};

} // namespace kestrune_test_partners
