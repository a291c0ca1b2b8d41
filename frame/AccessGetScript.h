#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Light2D.h"

namespace Kestrune_456 {

class Shadow_Material;
class MyGameTargetFPS;
class Play_Boy;
class Camera_Zoom;
class TorchFlipHandIK;
class MovingPlatformStick;
class RayCastsClimb;
class RIP;

// Reference holder on a level root: level components reach the game's single objects by
// taking this from their own transform's root and reading one field. Scene data sets every field.
class AccessGetScript : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<Play_Boy> BOY;
    kestrune::engine::Ref<Camera_Zoom> Camera_;
    kestrune::engine::Ref<kestrune::engine::Light2D> light2D_;
    kestrune::engine::Ref<Shadow_Material> shadow_Material_;
    kestrune::engine::Ref<MyGameTargetFPS> MyGameTargetFps_;
    kestrune::engine::Ref<TorchFlipHandIK> TorchFlipHand_;
    kestrune::engine::Ref<MovingPlatformStick> MovingPlatformStick_;
    kestrune::engine::Ref<RayCastsClimb> Climb_;
    kestrune::engine::Ref<kestrune::engine::Transform> Level32_OB;
    kestrune::engine::Ref<kestrune::engine::Transform> Level56_OB;
    kestrune::engine::Ref<RIP> RIP_;

    // The holder on the root of the component's hierarchy, or nullptr.
    static AccessGetScript* Of(const kestrune::engine::Component& component);
    // As Of, but logs a warning naming the asking component's object when there is none.
    static AccessGetScript* Require(const kestrune::engine::Component& component, const char* asker);
};

} // namespace Kestrune_456
