#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

namespace Kestrune_456 {

// A zone that shows the animated touch-control hints while the boy is in it: two finger
// sprites swinging around their start points and an arrow that fades with the right finger.
// Only players who have not got past FinishValue see them.
class MobileContoleImages : public kestrune::engine::Component {
public:
    static constexpr int arrowEntry = 7;
    static constexpr float swing = 0.16f;

    kestrune::engine::Ref<kestrune::engine::Transform> LeftFinger;
    kestrune::engine::Ref<kestrune::engine::Transform> RightFinger;
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> AnimationArrow;
    std::vector<kestrune::engine::Ref<kestrune::engine::SpriteRenderer>> RenderValue;
    int FinishValue = 0;
    bool leftIsHorizantalMove = false;
    bool rightIsVarticleMove = false;
    bool rightHold = false;
    bool StartShow = false;
    float setBritnuss = 1.0f;
    float cosin = 0.0f;
    float arrowAlpha = 0.0f;

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

    void onEnable() override;
    void onStart() override;
    void onFrame() override;

private:
    void paintAll();
    kestrune::engine::Vector3 leftStart_;
    kestrune::engine::Vector3 rightStart_;
    bool firstEnable_ = true;
};

} // namespace Kestrune_456
