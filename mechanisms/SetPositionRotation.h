#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

// Keeps its object's start pose and writes it back on request.
class SetPositionRotation : public kestrune::engine::Component {
public:
    kestrune::engine::Vector2 positoin{};
    kestrune::engine::Quaternion rotation = kestrune::engine::Quaternion::identity();

    void ResetTransform();
    void onStart() override;
};

} // namespace Kestrune_456
