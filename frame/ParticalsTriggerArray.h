#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class Object;
class ParticleSystem;
} // namespace kestrune::engine

namespace Kestrune_456 {

class DustEffect;

// A zone whose particles and drifting dust run while the boy's sensor is inside and freeze
// where they are when it leaves.
class ParticalsTriggerArray : public kestrune::engine::Component {
public:
    std::vector<kestrune::engine::Ref<kestrune::engine::ParticleSystem>> particles;
    kestrune::engine::Ref<DustEffect> dustEffect_1;
    kestrune::engine::Ref<DustEffect> dustEffect_2; // kept with the data; not used
    bool ParticlePlay = false;

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
    // What the zone does when an object's collider enters it.
    void zoneEnter(const kestrune::engine::Object& other);
    void zoneExit(const kestrune::engine::Object& other);
};

} // namespace Kestrune_456
