#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "frame/FixedStepped.h"

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;

// A see-saw bridge that tilts toward the side carrying the wheelbarrow (or the boy) and lifts or drops
// a gear as it goes; sand in its zone freezes the tilt. Stepped each physics step.
class SwitchBridge : public kestrune::engine::Component, public FixedStepped {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> WheelBrow;
    kestrune::engine::Ref<kestrune::engine::Transform> Geat;
    kestrune::engine::Ref<DropDust> particle, particle_1;
    // World points of the level holding the see-saw: the gear's raised and lowered places and its reset place.
    kestrune::engine::Vector2 gearUpPosition{2482.13f, -57.13f};
    kestrune::engine::Vector2 gearDownPosition{2482.13f, -60.039f};
    kestrune::engine::Vector2 gearResetPosition{2492.1f, -61.08f};

    bool switch_ = false;
    float Rotat = 7.0f;
    float Balance = 7.0f;
    float smoothSpeed = 0.0f;
    bool resetRotat = false, Raund = false;
    bool boxEnter = false, moods = false, playerMood = false, block = false;
    bool shake = false, soundFrame = false, soundStopFrame = false;
    kestrune::engine::Ref<kestrune::engine::Transform> PlayerOB;
    kestrune::engine::Vector3 wheelStartPosition{}, wheelStartAngles{};

    void FixedUpdateMe() override;
    void ResetValue();
    // Zone events by tag ("Nothing": the wheelbarrow, "Elevator": the boy, "Send": sand).
    void ZoneEnter(kestrune::engine::Object& other);
    void ZoneExit(kestrune::engine::Object& other);

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    void firstEnable();
    void gear(float dt, Camera_Zoom* hub);
    void side(Camera_Zoom* hub);
    bool ready_ = false;
    kestrune::engine::Ref<Camera_Zoom> ShakingCamera;
};

} // namespace Kestrune_456
