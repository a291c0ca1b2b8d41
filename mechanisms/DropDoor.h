#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "frame/FixedStepped.h"

namespace kestrune::engine {
class Collider2D;
class ParticleSystem;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Camera_Zoom;
class Gear_And_Switch;

// A door that drops, faster and faster, for targetTime seconds once its lever is on, and lands with shake,
// dust and a crash. After a reset it ignores its lever for 2 s.
class DropDoor : public kestrune::engine::Component, public FixedStepped {
public:
    kestrune::engine::Ref<Gear_And_Switch> gear_;
    float targetTime = 1.0f;
    kestrune::engine::Vector3 TargetPosition{}; // drop rate
    kestrune::engine::Ref<kestrune::engine::ParticleSystem> particle;
    kestrune::engine::Ref<kestrune::engine::Collider2D> edgeCollider_;

    bool Drop = false;
    float dropTimer = 0.0f;
    kestrune::engine::Vector3 oldPosition{};
    bool cameraShakeFrame = false;
    bool resetTrimer = false; // re-arming after a reset
    kestrune::engine::Ref<Camera_Zoom> ShakingCamera;

    void FixedUpdateMe() override;
    void ResetValue();

    void onStart() override;

private:
    void firstEnable();
    void setEdge(bool on);
    kestrune::engine::Sequence rearm();
    bool ready_ = false;
    kestrune::engine::SequenceId rearmId_ = 0;
};

} // namespace Kestrune_456
