#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;
class Play_Boy;

// A platform that breaks under three counted landings of the boy: it sinks and tilts at the first two
// and falls to its rest point with what stands on it at the third. Runs each rendered frame.
class KickPlatform : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> ClimbingObject;
    kestrune::engine::Vector2 maxPosition{}; // an offset in the scene, a world point once enabled
    kestrune::engine::Ref<DropDust> dropDust_1, dropDust_2;

    int JumpDamages = 0;
    bool Drop = false;
    bool block = false;
    float dropSpeed = 0.0f;
    float UpObRotat = 0.0f, DownObRotat = 0.0f;
    bool soundFrame = false;
    kestrune::engine::Vector2 oldPosition{}, ClimbingObjectOldPosition{};
    kestrune::engine::Ref<Play_Boy> BOY;

    void ResetValue();
    void Landed(kestrune::engine::Object& body);

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;

private:
    void firstEnable();
    void pose(kestrune::engine::Transform* t, kestrune::engine::Vector2 start, float drop, float angle);
    void setRiding(bool on);
    bool ready_ = false;
    float startAngle_ = 0.0f, climbStartAngle_ = 0.0f;
    kestrune::engine::Ref<kestrune::engine::Object> movingPlatform_; // the object of his MovingPlatformStick
    kestrune::engine::Ref<Camera_Zoom> Sounds;
};

} // namespace Kestrune_456
