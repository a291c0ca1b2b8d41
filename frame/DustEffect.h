#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

// Four dust sprites drifting between random whole-number points within Range of their parent.
class DustEffect : public kestrune::engine::Component {
public:
    bool Plays = false;
    kestrune::engine::Ref<kestrune::engine::Transform> Dust1, Dust2, Dust3, Dust4;
    float Speed = 1;
    int Range = 5;
    kestrune::engine::Vector2 dustposition1{0, 0}, dustposition2{0, 0}, dustposition3{0, 0}, dustposition4{0, 0};

    void onPhysicsStep() override;

private:
    void drift(kestrune::engine::Transform* dust, kestrune::engine::Vector2& target, float t);
};

} // namespace Kestrune_456
