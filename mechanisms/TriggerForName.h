/*
 * Declares a touch sensor whose result is read from two public fields, with Select and TagName as
 * its settings.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class Object;
}

namespace Kestrune_456 {

// Remembers the object tagged TagName that touches it (or stands in its zone) until it leaves.
class TriggerForName : public kestrune::engine::Component {
public:
    enum class collitions : int32_t { contacts = 0, triggers = 1 };
    // Has to equal the number of enumerators above, so adding one means raising it.
    friend constexpr int kestruneEnumCount(collitions) { return 2; }

    // Chooses which pair of callbacks has an effect; the other pair returns without acting.
    collitions Select = collitions::contacts;
    std::string TagName;
    bool Hit = false;
    // Set and cleared together with Hit by enter and leave.
    kestrune::engine::Ref<kestrune::engine::Object> CollitionObject;

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
    void onCollisionEnter(const kestrune::engine::Collision2D& collision) override;
    void onCollisionExit(const kestrune::engine::Collision2D& collision) override;

private:
    void enter(kestrune::engine::Object& other);
    void leave(kestrune::engine::Object& other);
};

} // namespace Kestrune_456
