#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Kestrune_456 {

// What a burst left of a body part; data only.
class BloodParts : public kestrune::engine::Component {
public:
    bool BodyBlaas = false;
    std::vector<kestrune::engine::Ref<kestrune::engine::Transform>> BodyParts;
};

} // namespace Kestrune_456
