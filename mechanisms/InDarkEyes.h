#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace kestrune::engine {
class SpriteRenderer;
}

namespace Kestrune_456 {

// A pair of eyes in the dark that blink every 3 to 6 seconds.
class InDarkEyes : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> Eye_1, Eye_2;
    float timer = 3.0f;

    void onEnable() override;

private:
    kestrune::engine::Sequence blink();
    void show(bool on);
};

} // namespace Kestrune_456
