#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class Light2D;
}

namespace Kestrune_456 {

// Lights a room's 2D lights only while the boy is in it.
class LightOptimaizeTrigger : public kestrune::engine::Component {
public:
    std::vector<kestrune::engine::Ref<kestrune::engine::Light2D>> lights;

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    void setLights(bool on);
};

} // namespace Kestrune_456
