#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;

// A drawbridge held up at -51 degrees: asked to drop, it falls faster and faster to level and bounces
// once; the request withdrawn, it snaps back up. Runs each physics step by itself.
class JointRotatPlatform : public kestrune::engine::Component {
public:
    bool dropBridge = false;
    float Speed = 1.0f;
    float minimumDrop = 20.0f;
    float bumpSpeed = 1.0f;
    float bumpHight = 1.0f;
    kestrune::engine::Ref<DropDust> dropDust_;
    kestrune::engine::Ref<kestrune::engine::Object> tiny_Bugs; // the object of its Tiny_Bugs

    float Rotat = -51.0f;
    float dropSpeed = 1.0f;
    float disrakBump = 0.0f;
    bool bumpEnable = false;

    void onStart() override;
    void onPhysicsStep() override;

private:
    void setPush(bool push);
    kestrune::engine::Ref<Camera_Zoom> ShakingCamera;
};

} // namespace Kestrune_456
