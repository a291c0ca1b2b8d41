#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {
class LineRenderer;
class Rigidbody2D;
class Transform;
} // namespace kestrune::engine

namespace Kestrune_456 {

class WheelSpeed;

// A door hung from a cart by two ropes: the further the cart is pulled from its centre, the higher
// the door stands. Left alone, the cart rolls back to the centre. Stepped by the cart's record.
class pullingDoor : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> Door;
    kestrune::engine::Ref<WheelSpeed> RightWheel;
    kestrune::engine::Ref<WheelSpeed> LeftWheel;
    kestrune::engine::Ref<kestrune::engine::LineRenderer> Rope1;
    kestrune::engine::Ref<kestrune::engine::LineRenderer> Rope2;
    float Speed = 1;
    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> Rbd;
    kestrune::engine::Vector2 centerVector;
    float center = 0;
    kestrune::engine::Vector2 doorOldPosition;
    bool oneFrameRight = false;
    bool oneFrameLeft = false;

    // The cart sits in the one level that has a pulling door: its rest point is fixed there.
    static constexpr float centreX = 1965.36f;
    static constexpr float centreY = 16.8f;

    // One step; the boy's hold on the cart (the record's PlayerControle) keeps it from rolling back.
    void FixedUpdateMe(bool PlayerControle);

    void onEnable() override;

private:
    void warnMissing(const char* what);
    bool enabledOnce_ = false;
};

} // namespace Kestrune_456
