#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/FixedStepped.h"

namespace kestrune::engine {
class EdgeCollider2D;
class Object;
} // namespace kestrune::engine

namespace Kestrune_456 {

class HitRotation;
class MovingClimbBox;

// The zone of the hanging boxes: while its tag is inside it steps both boxes and the last door; once the door
// has closed and the zone is left, the boxes are placed for climbing and the kill zone goes.
class TriggerForScriptRun : public kestrune::engine::Component, public FixedStepped {
public:
    std::string GetTag;
    bool hit = false;
    kestrune::engine::Ref<MovingClimbBox> climbBox_1, climbBox_2;
    kestrune::engine::Ref<HitRotation> _HitRotation;
    kestrune::engine::Ref<kestrune::engine::Object> DeadZoneOb;
    kestrune::engine::Ref<kestrune::engine::EdgeCollider2D> edgeCollider_;
    bool SetBoxPosition = false;
    bool oneFrame = false;

    void FixedUpdateMe() override;
    void ResetValue();

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    void firstEnable();
    bool ready_ = false;
};

} // namespace Kestrune_456
