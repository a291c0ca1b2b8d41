#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class Object;
}

namespace Kestrune_456 {

// A falling light's landing: the first contact with sand (tagged "Send") plays its sound and puts out
// the boy's torch light when one is set. `frame` is the latch: set, it is ready to sound again.
class LightSoundTrigger : public kestrune::engine::Component {
public:
    int playRange = 0;
    kestrune::engine::Ref<kestrune::engine::Object> BoyLight;
    bool frame = true;

    static constexpr const char* kSandTag = "Send";

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onCollisionEnter(const kestrune::engine::Collision2D& collision) override;

private:
    void land(const kestrune::engine::Object& other);
};

} // namespace Kestrune_456
