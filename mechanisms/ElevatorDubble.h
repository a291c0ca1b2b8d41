#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {
class Collider2D;
}

namespace Kestrune_456 {

class Camera_Zoom;
class ElevatorFloorAnaliser;
class RefreshScript;
class RotetGearWeels;

// A multi-floor elevator that levers send one floor up (toward floor 0) or down per throw. It speeds up
// from rest, brakes near the floor, and while it stands at a floor it takes the next request; a request
// while it moves is dropped. A rope edge in its stop zone holds it (Revese).
class ElevatorDubble : public kestrune::engine::Component {
public:
    // Scene-set.
    std::vector<kestrune::engine::Ref<ElevatorFloorAnaliser>> Floors;
    float MaxSpeed = 5.0f;
    float smoothStart = 1.0f; // acceleration per second
    int StayElevatorFloor = 0;
    kestrune::engine::Ref<kestrune::engine::Collider2D> edgeCollider; // the floor at rest
    bool FlipGearing = false;
    bool Up = false;
    bool down = false;
    bool Revese = false;

    // State.
    int floorsNumber = 0;
    float speed = 0.0f;
    bool flash = false; // at rest
    bool oparetorEnable = false;
    std::vector<kestrune::engine::Vector2> floorsPosition;
    bool ReveseFrame = false;
    bool soundFrame = false;
    bool volumeFrame = false;
    kestrune::engine::Vector2 followPosition{};
    bool refresh = false;
    kestrune::engine::Ref<RefreshScript> RefreshScript_;
    kestrune::engine::Ref<kestrune::engine::Collider2D> EdgeCollider_; // the floor while moving
    kestrune::engine::Ref<RotetGearWeels> _RotetGearWeels;
    kestrune::engine::Ref<Camera_Zoom> Sounds;

    // The lever mapping, for a caller that works the lift directly.
    void Oparetor(bool on, bool off);

    // A lever's grip zone riding past puts that lever out of use for the lift.
    void ZoneEnter(kestrune::engine::Object& other);
    void ZoneExit(kestrune::engine::Object& other);
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

    void onCreate() override;
    void onFrame() override;

private:
    void readFloors();
    void atRest();
    void leaveRest();
    void resetPoll();
    void woodVolume(float dt);
    bool hasFloors() const { return !floorsPosition.empty(); }
};

} // namespace Kestrune_456
