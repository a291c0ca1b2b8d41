#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;
class Play_Boy;
class RefreshScript;

// A scale plate that a pushed box tips while the box stands right of its centre, and that dips for a
// moment under a hard landing of the boy. Runs each rendered frame; its reset hub's flag puts it back.
class SchalRotatPlatform : public kestrune::engine::Component {
public:
    int Mask = -1;
    // The tipped and the dipped poses, as euler angles in the scene.
    kestrune::engine::Vector3 rotation{};
    kestrune::engine::Vector3 PlayerHitRotat{};
    std::vector<kestrune::engine::Ref<DropDust>> _particleSystem;

    kestrune::engine::Ref<kestrune::engine::Transform> BoxOb;
    kestrune::engine::Quaternion oldRotation{}, followRotation{};
    bool littleHip = false;
    float retuneHip = 0.0f;
    bool soundFrame = false;
    float shakeDistance = 0.0f;
    kestrune::engine::Ref<Play_Boy> BOY;

    // Puts the plate back, only when its reset hub's flag is raised (then lowered).
    void ResetValue();
    // The boy's sensor entered at this x.
    void SensorEntered(float x);

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onCollisionEnter(const kestrune::engine::Collision2D& collision) override;

private:
    void firstEnable();
    void withBox(float dt, Camera_Zoom* hub);
    void dust(std::size_t i);
    bool ready_ = false;
    kestrune::engine::Quaternion tipped_{}, dipped_{};
    kestrune::engine::Ref<Camera_Zoom> Camera_;
    kestrune::engine::Ref<RefreshScript> refreshScript;
};

} // namespace Kestrune_456
