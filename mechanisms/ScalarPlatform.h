#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;
class RefreshScript;

// A balance beam tipped between -17.52 and +17.52 degrees by the roller box on it: the farther the box
// is from the centre, the faster it turns, creaking as it goes and thudding at each end.
class ScalarPlatform : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> climbOb, climbObPosition;
    kestrune::engine::Ref<DropDust> dropDust1, dropDust2, dropDust3, dropDust4;

    float maxRotatValue = 17.52f;
    kestrune::engine::Quaternion rightRotation{}, leftRotation{};
    float centerValue = 0.0f;
    float velue = 0.0f;
    bool rightCrickingSound = false, leftCrickingSound = false;
    bool RightCamaraShake = true, leftCamaraShake = false;
    kestrune::engine::Ref<kestrune::engine::Transform> roolerObject;

    void onStart() override;
    void onFrame() override;
    void onCollisionEnter(const kestrune::engine::Collision2D& collision) override;

private:
    void firstEnable();
    void tip(float dt, Camera_Zoom* hub);
    bool ready_ = false;
    kestrune::engine::Ref<Camera_Zoom> CameraShake;
    kestrune::engine::Ref<RefreshScript> refreshScript_;
};

} // namespace Kestrune_456
