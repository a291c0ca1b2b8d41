#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/FixedStepped.h"

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;

// A hinged platform that its climb lever drops: it swings down faster and faster from its angle and
// rests where its last step left it. Stepped each physics step; reset by its lever.
class RotatDropPlatform : public kestrune::engine::Component, public FixedStepped {
public:
    kestrune::engine::Ref<DropDust> particle_1;
    kestrune::engine::Ref<DropDust> particle_2;

    bool Drop = false;
    float Rotat = 0.0f;
    float velacity = 0.0f;
    bool dot = false;
    bool Vaibrete = false;

    void FixedUpdateMe() override;
    void ResetValue();
    void onStart() override;

private:
    void firstEnable();
    bool ready_ = false;
    kestrune::engine::Ref<Camera_Zoom> shakingCamera;
};

} // namespace Kestrune_456
