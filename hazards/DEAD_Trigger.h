#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// A kill zone: the boy's trigger collider entering it kills him.
class DEAD_Trigger : public kestrune::engine::Component {
public:
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
