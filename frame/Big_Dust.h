#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace kestrune::engine {
class SpriteRenderer;
}

namespace Kestrune_456 {

// One big dust cloud: rises to full opacity in about 1.7 s, fades over about 10 s, removes itself.
class Big_Dust : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> spriteRenderer;
    kestrune::engine::Color color{1, 1, 1, 0};
    bool braitAndDeme = false;

    void onEnable() override;
    void onAfterFrame() override;

private:
    bool enabledOnce_ = false;
};

} // namespace Kestrune_456
