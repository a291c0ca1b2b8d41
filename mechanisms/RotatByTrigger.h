#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;
class TriggerForName;

// A stone that turns to rotat and back while a switch stone drives it or, in drop mode, swings
// once to rotat, faster and faster, when its trigger zone is hit.
class RotatByTrigger : public kestrune::engine::Component {
public:
    bool DropDoor = false;
    kestrune::engine::Vector3 rotat{};
    float Speed = 1.0f; // degrees a second
    kestrune::engine::Ref<DropDust> dropDust;
    kestrune::engine::Ref<TriggerForName> triggers;

    kestrune::engine::Vector3 oldRotation{};
    float dropSpeed = 2.0f;
    bool set = false;
    bool run = false;
    bool soundFrame = false;
    bool moveFrame = false;
    bool upSoundFrame = false;
    kestrune::engine::Ref<Camera_Zoom> Sounds;

    // One step toward rotat (true) or back to rest (false); nothing in drop mode.
    void TriggerAccses(bool triger);
    void ResetValue();

    // The angles the stone stands at.
    const kestrune::engine::Vector3& angles() const { return angles_; }

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    void firstEnable();
    // Moves the angles toward goal by at most step; true on arrival.
    bool turnToward(const kestrune::engine::Vector3& goal, float step);
    kestrune::engine::Vector3 angles_{};
    bool ready_ = false;
};

} // namespace Kestrune_456
