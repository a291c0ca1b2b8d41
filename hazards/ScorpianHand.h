#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "frame/FixedStepped.h"

namespace Kestrune_456 {

// A severed claw: when dropped its halves fall as bodies, pushed once, and after 0.7 s their edges
// become solid. A reset hangs it back, kinematic.
class ScorpianHand : public kestrune::engine::Component, public FixedStepped {
public:
    bool Drop = false;
    kestrune::engine::Ref<kestrune::engine::Transform> UpHand, DownHand, scorpianHand;
    bool setDrop = false;
    bool Reset = false;
    kestrune::engine::Vector2 force{};
    float forceTime = 0.7f;
    bool forceBool = false;
    kestrune::engine::Vector3 oldPosition{};

    void FixedUpdateMe() override;
    void ResetValue();
    void onStart() override;

private:
    void firstEnable();
    void bodies(bool dynamic);
    void edges(bool on);
    bool ready_ = false;
};

} // namespace Kestrune_456
