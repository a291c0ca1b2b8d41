#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "frame/FixedStepped.h"

namespace kestrune::engine {
class BoxCollider2D;
}

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;
class RIP;
class Rops_D;

// A swinging blade or log: released, it swings with a (damped) sine about its start rotation until
// its strike line meets a wall; then it stops and becomes climbable.
class SwingKiller : public kestrune::engine::Component, public FixedStepped {
public:
    bool Trigg = false;
    float SetRotatPosition = 0.0f;
    float delta = 0.5f;
    float speed = 1.0f;
    bool AutoStop = false;
    kestrune::engine::Ref<DropDust> particle_1, particle_2;
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> ClimbPoint1;
    std::vector<kestrune::engine::Ref<kestrune::engine::Transform>> Point;
    bool hitWall = false;
    kestrune::engine::Ref<RIP> _RIP;
    float rotatPosition = 0.0f;
    float direction = 1.0f;
    kestrune::engine::Quaternion startPos{};
    int Mask = 0;
    bool maskChanger = false;
    bool particlesEnable = false;
    bool particleOneFrame = false;
    kestrune::engine::Ref<Camera_Zoom> ShakingCamera;
    bool AccsesRopeBools = false;
    kestrune::engine::Ref<Rops_D> AccsesRope;

    void FixedUpdateMe() override;
    void ResetValue();
    void onStart() override;

private:
    void firstEnable();
    void turn(float phase);
    bool ready_ = false;
    bool soundFrame = false;
};

} // namespace Kestrune_456
