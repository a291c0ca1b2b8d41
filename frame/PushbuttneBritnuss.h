#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace Kestrune_456 {

// Makes the pause button glow on request: up to full brightness, held 3 s, then back to a
// faint 0.02. Runs on real time, since the button is used while game time is stopped.
class PushbuttneBritnuss : public kestrune::engine::Component {
public:
    static constexpr float holdSeconds = 3.0f;
    static constexpr float restAlpha = 0.02f;

    kestrune::engine::Ref<kestrune::engine::Image> imageB;
    kestrune::engine::Color colorImage{1, 1, 1, 0.1f};
    bool BraitePush = false;
    float getTime = 0.0f;

    void onCreate() override;
    void onFrame() override;
};

} // namespace Kestrune_456
