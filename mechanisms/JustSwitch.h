#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {
class BoxCollider2D;
class Transform;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;
class MoveTarget;
class RefreshScript;
class RotatByTrigger;
class ShadowObjectHidder;
class TriggerForName;

// A sliding switch stone: pressed by what its trigger zone holds, it slides to target for time
// seconds and drives a mover, a turning stone and a shadow cover on; otherwise it slides back and
// drives them off. Stepped by its LightTrigger.
class JustSwitch : public kestrune::engine::Component {
public:
    bool trigger = false;
    float speed = 0.5f;
    float time = 2.0f; // 0: follows its zone directly
    float timer = 0.0f;
    kestrune::engine::Ref<kestrune::engine::Transform> target;
    kestrune::engine::Vector2 oldPosition{};
    kestrune::engine::Ref<TriggerForName> triggerFor;
    kestrune::engine::Ref<MoveTarget> _moveTarget;
    kestrune::engine::Ref<RotatByTrigger> _rotatTrigger;
    kestrune::engine::Ref<ShadowObjectHidder> shadow;
    bool refresh = false;
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> LevelBox;
    kestrune::engine::Ref<RefreshScript> RefreshScript_;
    kestrune::engine::Ref<DropDust> dropDust;
    bool soundFrame = false;
    kestrune::engine::Ref<Camera_Zoom> sounds;

    void FotingValue();
    void ResetValue(bool set);

    void onStart() override;

private:
    void firstEnable();
    void drive(bool on);
    bool ready_ = false;
};

} // namespace Kestrune_456
