#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class Object;
}

namespace Kestrune_456 {

// A wheel's ground sensor: tells its pushable-object record that this wheel (left with wheelPos 1,
// else right) touches a wall or the ground (layer 23), and when the contact ends.
class SoundTrigger : public kestrune::engine::Component {
public:
    static constexpr int kWallLayer = 23;
    int wheelPos = 1;
    // The object of the record (ObjectWightSpeed); empty: the sensor's parent.
    kestrune::engine::Ref<kestrune::engine::Object> objectWightSpeed_;
    bool oneFrame = false;

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
    void onCollisionEnter(const kestrune::engine::Collision2D& collision) override;
    void onCollisionExit(const kestrune::engine::Collision2D& collision) override;

private:
    void touch(const kestrune::engine::Object& other, bool on);
};

} // namespace Kestrune_456
