#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {
class BoxCollider2D;
}

namespace Kestrune_456 {

class Gear_And_Switch;
class SwitchMove;
class Play_Boy;
class Camera_Zoom;
class RayCastsClimb;
class ObjectController;

// The boy's grip zone: finds the lever and crank grips in reach and puts a stand-point marker
// ("Position") where the boy must stand to work them.
class SwitchTrigger : public kestrune::engine::Component {
public:
    bool Get_Gear = false;
    kestrune::engine::Ref<kestrune::engine::Transform> Trigger_Object;
    kestrune::engine::Ref<Gear_And_Switch> gear_And_Switch;
    bool RotatTrigger = false;
    kestrune::engine::Ref<kestrune::engine::Transform> RotatTriggerObject;
    int flip = 0;
    float changer = 0.0f;
    kestrune::engine::Ref<kestrune::engine::Object> hitPosition;
    int mask = 0;
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> BoxCollider2D_;
    kestrune::engine::Ref<Camera_Zoom> camera_;
    kestrune::engine::Ref<SwitchMove> switchMove_;
    float Default_Zooming_Value = 6.0f;
    kestrune::engine::Ref<Play_Boy> BOY;
    kestrune::engine::Ref<RayCastsClimb> _climb;
    kestrune::engine::Ref<ObjectController> _objectController;

    void onCreate() override;
    void onStart() override;

    // What the zone's trigger hooks do with the other collider's object and its position.
    void ZoneEnter(kestrune::engine::Object& other);
    void ZoneStay(kestrune::engine::Object& other);
    void ZoneExit(kestrune::engine::Object& other);
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerStay(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    void lookUp();
    void stayAtLever(kestrune::engine::Object& grip);
    void stayAtCrank(kestrune::engine::Object& grip);
    // Keeps one marker at the stand point for the given side.
    void placeMarker(float side, kestrune::engine::Object& hitObject, kestrune::engine::Vector2 at);
    void dropMarker();
    bool pushing() const;
    Camera_Zoom* camera();
    bool climbing() const;
    void setZoneOffset(kestrune::engine::Vector2 offset);
    // A line cast on the boy's mask; false when nothing is hit.
    bool lineCast(kestrune::engine::Vector2 from, kestrune::engine::Vector2 to, kestrune::engine::Object*& hitObject,
                  kestrune::engine::Vector2& centroid) const;

    bool looked_ = false;
};

} // namespace Kestrune_456
