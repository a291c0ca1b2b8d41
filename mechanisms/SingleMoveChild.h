#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

class Big_Dust_Runner;
class Camera_Zoom;
class SlidePlatform;
class DropDust;

// A piece that rides out of a sliding wall when the wall is hit: it slides to its local target and stays
// while the wall's hit holds, and slips back when the wall lets go.
class SingleMoveChild : public kestrune::engine::Component {
public:
    bool MoveChild = false;
    float Speed = 1.0f;
    kestrune::engine::Vector2 targetPosition{}; // local
    kestrune::engine::Ref<kestrune::engine::Object> SwiftPlatform; // holds the SlidePlatform
    kestrune::engine::Ref<DropDust> particle_1;
    kestrune::engine::Ref<DropDust> particle_2;
    kestrune::engine::Ref<Big_Dust_Runner> Dust_Runner;
    kestrune::engine::Vector2 oldPosition{}; // local
    bool vaibration = false;
    kestrune::engine::Ref<Camera_Zoom> shakeCamera;

    void onStart() override;
    void onPhysicsStep() override;

private:
    void firstEnable();
    bool wallHit() const;
    bool ready_ = false;
    bool wallLinked_ = false;
    kestrune::engine::Ref<SlidePlatform> wall_;
};

} // namespace Kestrune_456
