#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class SpriteRenderer;
}

namespace Kestrune_456 {

// A lit room's darkness: the room sprite clears as a light marker (tagged "Light Triger") comes near
// it, by horizontal distance over `thisDistance`, and is fully dark while the marker is a floor away.
class LightRoomShadow : public kestrune::engine::Component {
public:
    static constexpr const char* kMarkerTag = "Light Triger";
    float Darknuss = 1;
    float thisDistance = 2;
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> sprite;

    void onStart() override;
    void onTriggerStay(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    void setAlpha(float a);
};

} // namespace Kestrune_456
