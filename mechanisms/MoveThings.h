#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;
class RefreshScript;

// A plain target mover: while move is set it travels to its target, either speeding up from rest or
// slowing down as it nears it, and lands with dust, shake and sound on exact arrival. Its reset hub's
// flag puts its state back (the hub itself puts the position back).
class MoveThings : public kestrune::engine::Component {
public:
    bool move = false; // written by pressure switches
    bool startSmoothOrStopSmooth = false;
    bool SlidingPlatformSound = false;
    bool BigDropSound = false;
    kestrune::engine::Vector2 targetPosition{}; // offset of the target; the world target after first enable
    float CameraShakeTime = 1.0f;
    float Speed = 1.0f;
    float skipTime = 1.0f;
    kestrune::engine::Ref<DropDust> dropDust_;
    kestrune::engine::Ref<RefreshScript> _refreshScript;

    float defoldDistance = 0.0f; // the distance of the last step
    float corentDistance = 0.0f;
    kestrune::engine::Vector2 thisPoition{};
    bool needToReset = false;
    bool slidSoundFrame = false;
    bool woodCrashSound = false;

    void onStart() override;
    void onPhysicsStep() override;

private:
    void firstEnable();
    void land(Camera_Zoom* hub);
    bool ready_ = false;
    kestrune::engine::Ref<Camera_Zoom> sounds_;
};

} // namespace Kestrune_456
