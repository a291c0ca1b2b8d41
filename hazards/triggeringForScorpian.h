#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class Scorpian;

// On the sting: told by the boy's body sensor when the sting has killed, so the scorpion hunts.
class triggeringForScorpian : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<Scorpian> _Scorpian;

    void AccsessKillInfo();
    void onStart() override;
};

} // namespace Kestrune_456
