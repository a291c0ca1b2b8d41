#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// How dark a platform makes the boy; read by the light components, no behaviour of its own.
class PlatformDark : public kestrune::engine::Component {
public:
    float PlayerDarkValue = 1;
};

} // namespace Kestrune_456
