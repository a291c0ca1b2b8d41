#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class Object;
}

namespace Kestrune_456 {

class DropDust;

// A zone that starts the dust burst of the emitter on its own object when a collider of the
// given tag walks in; once only, or at most once every 4 s.
class DustTrigger : public kestrune::engine::Component {
public:
    std::string tagName = "Body Trigger";
    bool oneTime = false;
    kestrune::engine::Ref<DropDust> _particleSystem;
    bool oneFrame = false;

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    // What the zone does when an object's collider enters it.
    void zoneEnter(const kestrune::engine::Object& other);

private:
    kestrune::engine::Sequence rearm();
};

} // namespace Kestrune_456
