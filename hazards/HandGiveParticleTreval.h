#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Light2D.h"

namespace Kestrune_456 {

class Camera_Zoom;

// One gift particle: a small light that swells, flies with a wobble from the emitter's start point
// to its end point, reveals one more piece of the boy's new hand on arrival and fades away.
class HandGiveParticleTreval : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Light2D> BlueBallLight;
    bool Go = false;
    bool frame = false;
    float inDistance = 0;
    kestrune::engine::Ref<Camera_Zoom> Sounds;
    kestrune::engine::Ref<kestrune::engine::Transform> Start_Follow_Position;
    kestrune::engine::Ref<kestrune::engine::Transform> End_Follow_Position;

    void onStart() override;
    void onPhysicsStep() override;

private:
    bool usable_ = true;
};

} // namespace Kestrune_456
