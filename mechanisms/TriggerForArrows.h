#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/FixedStepped.h"

namespace kestrune::engine {
class Transform;
}

namespace Kestrune_456 {

class MoveTarget;
class SingleMove;

// The floor plate of the arrow room: while the boy or sand is on it, it sinks and slides its two
// arrow blocks out.
class TriggerForArrows : public kestrune::engine::Component, public FixedStepped {
public:
    kestrune::engine::Ref<MoveTarget> moveTarget_;
    kestrune::engine::Ref<MoveTarget> moveTarget_1;
    kestrune::engine::Ref<SingleMove> singleMove_;
    bool Hit = false;
    kestrune::engine::Ref<kestrune::engine::Transform> child;
    float smoothSwitch = 0.0f;
    float getChildSmooth = 0.0f;

    void FixedUpdateMe() override;

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    static bool presses(const kestrune::engine::Collider2D& other);
};

} // namespace Kestrune_456
