#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class ParticleSystem;
}

namespace Kestrune_456 {

// Plays or stops a set of particle systems together (the crank's dust).
class ParticlesEffacts : public kestrune::engine::Component {
public:
    std::vector<kestrune::engine::Ref<kestrune::engine::ParticleSystem>> Dust;

    void ParticleEvent();
    void ParticleReset();
};

} // namespace Kestrune_456
