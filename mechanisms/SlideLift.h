#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {
class Collider2D;
}

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;
class RefreshScript;

// A lift hung on a rope over a brick: while the boy pushes the brick away it slides toward the far end of
// its track and the lift rises by as much; let go, the brick slides back and the lift sinks. Component of
// the brick.
class SlideLift : public kestrune::engine::Component {
public:
    // Scene-set.
    kestrune::engine::Ref<kestrune::engine::Transform> Lift;
    kestrune::engine::Ref<kestrune::engine::Transform> DistancePoint; // the far end of the brick's track
    kestrune::engine::Ref<DropDust> dropDust_;
    float set = 23.8f;    // the longest travel
    float Speed = 10.0f;
    kestrune::engine::Vector2 LiftStart{1526.9f, 33.6f}; // where the lift hangs at creation

    // State.
    float move = 0.0f;
    float followMove = 0.0f; // move as last seen
    float force = 0.0f;
    kestrune::engine::Vector2 oldPosition{};  // the brick's start
    kestrune::engine::Vector2 liftPosition{}; // the lift's start
    kestrune::engine::Ref<kestrune::engine::Object> oControler; // the boy's object, with his ObjectController
    kestrune::engine::Ref<RefreshScript> Refresh;
    kestrune::engine::Ref<Camera_Zoom> shakeCamera;
    kestrune::engine::Ref<kestrune::engine::Transform> BoyPosition;
    bool playerStatPush = false; // the boy has come to the brick
    bool shake = false;
    float soundDistance = 0.0f;
    bool changer = false;
    float timer = 0.0f;
    bool woodChanger = false;
    float woodTimer = 0.0f;
    bool soundStartFrame = false;
    bool maxDis = false;
    kestrune::engine::Ref<kestrune::engine::Collider2D> edgeCollider_; // the lift's floor

    void ZoneEnter(kestrune::engine::Object& other);
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onCreate() override;
    void onFrame() override;

private:
    void place();
    void sound(bool changed);
    void resetPoll();
    void setEdge(bool on);
    float boyDistance(kestrune::engine::Vector2 p) const;
    bool ended_ = false; // the end clips have played; the loops stop next
};

} // namespace Kestrune_456
