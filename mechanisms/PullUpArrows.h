#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

class Camera_Zoom;

// One spike arrow of a row: shoots up to rest + target while Pull is set, then sinks slowly and
// drops fast over its last stretch.
class PullUpArrows : public kestrune::engine::Component {
public:
    bool Pull = false;
    bool Reset = false;
    kestrune::engine::Vector2 target{0, 1};
    kestrune::engine::Vector2 oldPosition{};
    bool BlockSound = false;
    float SpeedDown = 1.3f;
    float distanceRen = 1.1f;
    bool glige = false;
    kestrune::engine::Ref<Camera_Zoom> sounds;

    static constexpr float kShootSpeed = 40.0f;

    void onStart() override;
    void onPhysicsStep() override;

private:
    void firstEnable();
    bool ready_ = false;
};

} // namespace Kestrune_456
