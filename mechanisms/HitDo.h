#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace kestrune::engine {
class FixedJoint2D;
class Object;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;
class MovingPlatformStick;
class RefreshScript;

// A platform on a fixed joint that goes springy when the boy lands on it; for 3 s after the first
// landing the boy's platform follower runs every frame so he rides the wobble.
class HitDo : public kestrune::engine::Component {
public:
    bool hit = false;
    kestrune::engine::Ref<kestrune::engine::FixedJoint2D> joint2D;
    kestrune::engine::Ref<DropDust> dropDust_;
    bool hitFrame = false;
    bool triggerSound = false;
    bool hitSound = false;
    kestrune::engine::Ref<Camera_Zoom> Sounds;
    kestrune::engine::Ref<MovingPlatformStick> movingPlatform;
    kestrune::engine::Ref<RefreshScript> refreshScript;

    void Resetpsoition();

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onCollisionEnter(const kestrune::engine::Collision2D& collision) override;

private:
    void firstEnable();
    void touched(kestrune::engine::Object& other);
    kestrune::engine::Sequence physicsWindow();
    bool ready_ = false;
};

} // namespace Kestrune_456
