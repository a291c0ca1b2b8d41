#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class Object;
class ParticleSystem;
} // namespace kestrune::engine

namespace Kestrune_456 {

// A zone that plays one particle system (children included) on every entry of the given tag.
class ParticalsTrigger : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::ParticleSystem> OneParticle;
    std::string tagName;

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    // What the zone does when an object's collider enters it.
    void zoneEnter(const kestrune::engine::Object& other);
};

} // namespace Kestrune_456
