#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class Transform;
}

namespace Kestrune_456 {

// The intact pieces of a collapse, shown and simulated together or hidden and held.
class Act : public kestrune::engine::Component {
public:
    std::vector<kestrune::engine::Ref<kestrune::engine::Transform>> Actvies;

    void ActviesObject(bool _enable);
};

} // namespace Kestrune_456
