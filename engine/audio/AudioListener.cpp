/*
 * Adds a listener to the world's AudioSystem when it is created; without that system nothing
 * happens.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

KESTRUNE_COMPONENT(AudioListener, t) {}

void AudioListener::onCreate() {
    if (auto* s = world().system<AudioSystem>()) s->add(*this);
}

} // namespace kestrune::engine
