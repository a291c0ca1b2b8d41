#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace Kestrune_456 {

// Handle on one shadow sprite: its colour as made, and the fade alpha given to it.
class ShadowObjectHidderAcsses : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> _renderer;
    kestrune::engine::Color renderColor{};
    kestrune::engine::Color renderVector{};

    // The sprite's colour as made, with alpha A.
    void ShadowRenderer(float A);
    void onCreate() override;

private:
    void take();
    bool taken_ = false;
};

} // namespace Kestrune_456
