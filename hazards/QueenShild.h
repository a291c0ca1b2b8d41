#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Light2D.h"

namespace Kestrune_456 {

class Camera_Zoom;
class Play_Boy;

// The Queen's shield: it glows as the measured point comes near, stops the boy who brings the stick
// in front of the Queen and starts the hand-over (his give-stick step 1).
class QueenShild : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> Target;
    kestrune::engine::Ref<kestrune::engine::Light2D> ShildLight;
    kestrune::engine::Ref<Play_Boy> BOY;
    bool hitFarame = false;
    bool Reeet = false;
    bool frame = false;
    kestrune::engine::Ref<Camera_Zoom> Sounds;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
