#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class Rigidbody2D;
}

namespace Kestrune_456 {

// A sand counter: the second sand body that falls in makes its parent's body heavier (gravity scale 3).
class TriggerForLordDoor : public kestrune::engine::Component {
public:
    int changer = 0;
    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> RB; // the body made heavier

    void ResetValue();

    void ZoneEnter(kestrune::engine::Object& other);
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onStart() override;

private:
    void firstEnable();
    bool ready_ = false;
};

} // namespace Kestrune_456
