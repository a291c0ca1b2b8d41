#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class Object;
class ParticleSystem;
} // namespace kestrune::engine

namespace Kestrune_456 {

// A zone that plays its particle systems each time the boy ("Player") enters.
class DustTriggerPlayerTrigger : public kestrune::engine::Component {
public:
    std::vector<kestrune::engine::Ref<kestrune::engine::ParticleSystem>> Particls;

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    // What the zone does when an object's collider enters it.
    void zoneEnter(const kestrune::engine::Object& other);
};

} // namespace Kestrune_456
