#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class RefreshScript;
class SingleMove;

// Holds the reset hub and the mover of its object, taken at first enable; it does nothing further.
class RefreshPlatform : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<RefreshScript> refreshScript_;
    kestrune::engine::Ref<SingleMove> singleMove_;

    void onStart() override;
};

} // namespace Kestrune_456
