#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kestrune_456 {

// A pedal that tilts toward its set angle while the boy stands on it and eases back after.
class LegSwitch : public kestrune::engine::Component {
public:
    float curentRotation = 0.0f;
    float speed = 1.0f;
    bool rotat = false;
    float rotation = 0.0f;
    float rotater = 0.0f;

    void onStart() override;
    void onFrame() override;
    void ZoneEnter(kestrune::engine::Object& other);
    void ZoneExit(kestrune::engine::Object& other);
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
