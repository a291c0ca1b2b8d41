/*
 * Starts a new input frame on each poll, then applies the script's input for the current frame
 * number; without a script only the counter moves.
 */
#include "engine/scene/ScriptedInputSource.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace kestrune::engine {

void ScriptedInputSource::poll(World& world) {
    Input& input = world.serviceOrDefault<Input>();
    input.beginFrame();
    if (player_) player_->apply(frame_, input);
    ++frame_;
}

} // namespace kestrune::engine
