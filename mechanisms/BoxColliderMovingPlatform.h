#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Kestrune_456 {

class Play_Boy;

// A moving platform that takes boxes along as its children while they touch it, and raises the
// boy's ground probe while he stands in its zone.
class BoxColliderMovingPlatform : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> nulParant;
    kestrune::engine::Ref<Play_Boy> Boy;

    void onStart() override;
    void onCollisionEnter(const kestrune::engine::Collision2D& collision) override;
    void onCollisionExit(const kestrune::engine::Collision2D& collision) override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    kestrune::engine::Transform* carried(kestrune::engine::Object& body) const;
    void boyGround(kestrune::engine::Object& sensor, float value);
};

} // namespace Kestrune_456
