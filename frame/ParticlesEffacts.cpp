/*
 * Starts a list of particle systems together, or stops and empties them together, skipping unset
 * references. Both methods are registered, so they can be called by name as well as directly.
 */
#include "frame/ParticlesEffacts.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

using kestrune::engine::ParticleStopBehavior;
using kestrune::engine::ParticleSystem;

namespace Kestrune_456 {

void ParticlesEffacts::ParticleEvent() {
    for (auto& p : Dust)
        if (ParticleSystem* s = p.get()) s->play(true);
}

void ParticlesEffacts::ParticleReset() {
    for (auto& p : Dust)
        if (ParticleSystem* s = p.get()) {
            // StopEmitting on its own leaves the particles already in the air to live out their
            // time; the clear that follows removes them at once.
            s->stop(true, ParticleStopBehavior::StopEmitting);
            s->clear(true);
        }
}

KESTRUNE_COMPONENT(ParticlesEffacts, t) {
    KESTRUNE_FIELD(t, Dust);
    t.method("ParticleEvent", &ParticlesEffacts::ParticleEvent);
    t.method("ParticleReset", &ParticlesEffacts::ParticleReset);
}

} // namespace Kestrune_456
