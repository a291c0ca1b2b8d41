#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Light2D.h"

namespace Kestrune_456 {

class Camera_Zoom;
class Queen;

// One soul of the finale: it lights up, travels from its origin over a centre point to its target
// and dims. The soul linked to the Queen sends the boy's steps 5 and 6 and moves her stage on.
class SoleTransfar : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> OrginPoint;
    kestrune::engine::Ref<kestrune::engine::Transform> CenterPoint;
    kestrune::engine::Ref<kestrune::engine::Transform> Target;
    kestrune::engine::Ref<Queen> queen_;
    bool SoulSound = false;
    kestrune::engine::Ref<kestrune::engine::Light2D> Sole;
    kestrune::engine::Ref<Camera_Zoom> sounds;
    bool Change = false;
    bool distanceChanger = false;
    bool lightDimer = false;
    float brait = 0;
    float speed = 0; // distance per rendered frame
    bool splits = false;

    void ResetScript();
    void ResetPosition();
    void onStart() override;
    void onFrame() override;

private:
    kestrune::engine::Sequence sendStepSix();
    bool soundLowered_ = false;
};

} // namespace Kestrune_456
