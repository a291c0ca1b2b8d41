#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Kestrune_456 {

// Remembers the object's world pose when first enabled and puts it back on request (reset hub).
class ObjectReset : public kestrune::engine::Component {
public:
    kestrune::engine::Vector3 thisPosition{};
    kestrune::engine::Quaternion thisRotation{};

    void ObjectRestatingPosition();

    void onEnable() override;

private:
    bool remembered_ = false;
};

} // namespace Kestrune_456
