#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Kestrune_456 {

// A body sprite's rest position, restored now and then while the animator moves it.
class CharectorSpritPosition : public kestrune::engine::Component {
public:
    kestrune::engine::Vector3 LocalePosition;
    void SetLocalePosition();
};

} // namespace Kestrune_456
