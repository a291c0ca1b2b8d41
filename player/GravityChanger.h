#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// A zone inside which the whole 2D physics world steps once per rendered frame while the boy is in it.
class GravityChanger : public kestrune::engine::Component {
public:
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
