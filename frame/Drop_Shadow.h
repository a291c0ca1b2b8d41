#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {
class Object;
class SpriteRenderer;
} // namespace kestrune::engine

namespace Kestrune_456 {

// A sprite shadow cast away from the level's light while the activation trigger is near: type 0
// mirrors the sprite on the far side of the object, stretched with the light's distance; type 1 puts
// it on a wall behind, offset away from the light.
class Drop_Shadow : public kestrune::engine::Component {
public:
    static constexpr const char* kTriggerTag = "TIRGGER OTHER SCRIPT";
    int ShadowType = 0;
    kestrune::engine::Vector2 ShadowSize{1, 1};
    float WallDistance = 1;
    float colorHiglight = 0.5f;
    bool shadowON = false;
    bool start = false;
    kestrune::engine::Ref<kestrune::engine::Object> shadow;
    kestrune::engine::Ref<kestrune::engine::Object> light;
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> thisSpriteRenderer;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    void makeShadow();
    void removeShadow();
};

} // namespace Kestrune_456
