#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Kestrune_456 {

class Camera_Zoom;

// The tomb's lid: stepped by the Queen's lying-down, it slides shut in three pushes with a grinding
// sound that pauses only once it is shut.
class CloseTome : public kestrune::engine::Component {
public:
    float SPEED = 1;
    kestrune::engine::Vector3 targetPosition{3040.68f, -55.03963f, 0};
    kestrune::engine::Vector3 oldPosition;
    bool Close = false;
    bool Rid1 = false;
    bool Rid2 = false;
    bool SoundFrame = false;
    float blockTime = 0;
    int changer = 0; // 0 none, 1 first stop, 2 second stop, 3 closed
    kestrune::engine::Ref<Camera_Zoom> Sounds;

    static constexpr int kGrind = 171;

    void FixedUpdateMe();
    void ResetValue();
    void onStart() override;

private:
    bool ready_ = false;
};

} // namespace Kestrune_456
