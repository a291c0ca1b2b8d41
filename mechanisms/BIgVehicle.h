#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace kestrune::engine {
class BoxCollider2D;
class Rigidbody2D;
class Transform;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Camera_Zoom;
class RefreshScript;
class RIP;

// The big rolling wheel: it rumbles by its speed and distance, takes the markers it rolls over as its respawn
// place while the boy rides it at their check point, and after such a respawn rolls on by itself for 5 s.
class BIgVehicle : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> Break;
    kestrune::engine::Ref<kestrune::engine::Transform> RollerOB;
    kestrune::engine::Vector2 getPosition{};
    kestrune::engine::Vector2 oldPosition{};
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> clibingPoint1, clibingPoint2;
    int ForgetAtOrBelowLevel = 68; // a respawn at this check point or before forgets the markers

    bool MoveRight = false;
    float timer = 5.0f;
    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> rid2D;
    kestrune::engine::Ref<RefreshScript> RefreshScript_;
    kestrune::engine::Ref<RIP> RIP_;
    bool onPlayer = false;
    bool getPositionTrue = false;
    bool AutoMove = false;
    int wheelLevel = 0;
    kestrune::engine::Vector3 oldRotation{};
    float resetByTime = 0.0f;
    bool resetByTimeBool = false;
    bool SoundFrame = false;
    bool soundStartLevelReset = false;
    bool wheelRotatSound = false;
    kestrune::engine::Vector2 disPosi{};
    bool Freez = false;
    kestrune::engine::Ref<Camera_Zoom> Sounds;

    void StopAll();

    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerStay(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

    // The distance factor of the rumble: 1 within 10, falling to 0 at 60.
    static float distanceFactor(float a);

private:
    int level() const;
    void sound(float dt);
};

} // namespace Kestrune_456
