#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {
class PolygonCollider2D;
}

namespace Kestrune_456 {

class LadderWallClimb;
class Play_Boy;
class RayCastsClimb;

// One of the boy's climb sensors (a grandchild of the boy): the hand sensors 1 and 2, the body
// sensor 3 and the foot sensor 4 report ledge markers to the climbing component; sensors 1 and 2
// also find ladders; the wall sensor ("Wall Hit", number 0 or less) tells the boy he meets a wall.
class TriggersClimbing : public kestrune::engine::Component {
public:
    int triggerNumber = 0;
    std::string nameOfTrigger;
    std::string climbTag = "Climb Yallow";
    kestrune::engine::Ref<kestrune::engine::PolygonCollider2D> polygon2D;
    std::array<kestrune::engine::Vector2, 4> PolygonPoints{};

    kestrune::engine::Ref<Play_Boy> BOY;
    kestrune::engine::Ref<RayCastsClimb> climb_;
    kestrune::engine::Ref<LadderWallClimb> ladder_;

    // Death controller: forget every report of the sensors.
    void ResetTriggerValue();

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerStay(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    void lookUp();
    void report(kestrune::engine::Collider2D& other);
    bool wallSensor() const { return nameOfTrigger == "Wall Hit" && triggerNumber <= 0; }

    bool looked_ = false;
    bool usable_ = false;
    float appliedY_ = 1e9f;
    std::vector<kestrune::engine::Vector2> pointsScratch_;
};

} // namespace Kestrune_456
