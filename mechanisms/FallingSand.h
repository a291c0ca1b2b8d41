#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

// A steady stream of four sand lumps running from a start point to an end point, each physics step;
// a lump that reaches the end starts again near the start.
class FallingSand : public kestrune::engine::Component {
public:
    float Speed = 1.0f;
    kestrune::engine::Ref<kestrune::engine::Transform> StartPosition, EndPosition;
    kestrune::engine::Ref<kestrune::engine::Transform> Sand_Ob_1, Sand_Ob_2, Sand_Ob_3, Sand_Ob_4;
    float DistancePosition = 1.0f;

    kestrune::engine::Vector2 vectorStartPosition{}, vectorEndPosition{};
    float move_Langth_1 = 0.0f, move_Langth_2 = 0.0f, move_Langth_3 = 0.0f, move_Langth_4 = 0.0f;

    void onStart() override;
    void onPhysicsStep() override;

private:
    bool ready_ = false;
};

} // namespace Kestrune_456
