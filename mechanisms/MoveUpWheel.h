#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

// A wheel-linked pair: as the wheel turns, this object rises and its partner slides sideways.
class MoveUpWheel : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> RotatObject; // the turning wheel
    kestrune::engine::Ref<kestrune::engine::Transform> MoveOject;
    float posi = 0.005f;
    float movePosi = 0.1f;

    float xValue = 0.0f;
    kestrune::engine::Vector2 oldPosition{};
    kestrune::engine::Vector2 oldMoveOject{};

    // Puts both objects back at their starts.
    void RefreshScript();

    void onStart() override;
    void onFrame() override;

private:
    void firstEnable();
    bool ready_ = false;
};

} // namespace Kestrune_456
