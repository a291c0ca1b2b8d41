#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "frame/FixedStepped.h"

namespace kestrune::engine {
class EdgeCollider2D;
class Rigidbody2D;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Camera_Zoom;
class RIP_Trigger;
class RayCastsClimb;

// A bridge of three barrels that lets them go when the boy climbs it: the bridge tips faster the
// farther barrel 1 has rolled, and the barrels roll down and kill. Stepped each physics step.
class BridgBarule : public kestrune::engine::Component, public FixedStepped {
public:
    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> DrobBarule_1, DrobBarule_2, DrobBarule_3;
    kestrune::engine::Ref<kestrune::engine::Transform> Bridge;
    kestrune::engine::Ref<kestrune::engine::EdgeCollider2D> BaruleEdge;

    float rotat = 3.66f;
    bool climbs = false;
    bool rigidFrame = false;
    bool drob = false;
    kestrune::engine::Vector2 DrobBarule_1_oldPosition{}, DrobBarule_2_oldPosition{}, DrobBarule_3_oldPosition{};
    kestrune::engine::Ref<RayCastsClimb> climb_;

    void FixedUpdateMe() override;
    void ResetValue();
    void SensorEntered();
    void SensorLeft();

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    bool firstEnable();
    bool ready_ = false;
    bool barrels_ = false;
    kestrune::engine::Ref<RIP_Trigger> B1, B2, B3;
    kestrune::engine::Ref<Camera_Zoom> Sounds;
};

} // namespace Kestrune_456
