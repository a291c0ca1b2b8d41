#pragma once
#include "engine/core/World.h"
#include "frame/OpenGametitle.h"
#include "player/Play_Boy.h"

namespace kestrune::test {

// For scenarios that play a level rather than the start-up: does at once what the title screen
// hands over at its end (game time running, the boy's step and input on) and stops the title.
inline void skipTitle(engine::World& world) {
    if (auto* title = world.findFirst<Kestrune_456::OpenGametitle>()) title->gameObject().setActive(false);
    world.time().setTimeScale(1.0f);
    if (auto* boy = world.findFirst<Kestrune_456::Play_Boy>()) {
        boy->PlatformeRunning = false;
        boy->blockKeyControl = false;
        boy->PlatformeBlockInput = false;
    }
}

} // namespace kestrune::test
