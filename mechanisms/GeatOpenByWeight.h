#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Kestrune_456 {

// A gate that moves opposite to a weight: as far as the weight has gone from its start, the gate goes the
// other way from its own.
class GeatOpenByWeight : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> WeightObject;
    kestrune::engine::Vector3 startPosition{};     // the weight's
    kestrune::engine::Vector3 thisStartPosition{};

    void onStart() override;
    void onFrame() override;

private:
    bool ready_ = false;
};

} // namespace Kestrune_456
