#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Kestrune_456 {

class CameraLook;
class CloseTome;

// The Queen lying down in her tomb: her clip names the points she is moved through, then the lid
// closes and the camera leaves for the end title.
class EnemyGoingToSleep : public kestrune::engine::Component {
public:
    // x, y: a point; z: the speed toward it.
    std::vector<kestrune::engine::Vector3> PosAnimation;
    kestrune::engine::Ref<CloseTome> closeTome_;
    kestrune::engine::Ref<CameraLook> cameraLook_;
    bool StartAnimation = false;
    kestrune::engine::Vector2 movePosition;
    float speed = 0;
    bool CloseTomeBool = false;

    // Animation events of the lying-down clip.
    void AnimationMove(int velue);
    void CloseTooms();
    void ScriptReset();

    void onStart() override;
    void onPhysicsStep() override;

private:
    kestrune::engine::Sequence closeLater();
};

} // namespace Kestrune_456
