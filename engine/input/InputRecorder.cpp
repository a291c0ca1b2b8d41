/*
 * Lets the live source feed the world's Input first, then writes the key edges and pointer presses
 * found there as script lines stamped with the frame number. Polling in the other order would miss
 * what the source fed for this frame.
 */
#include "engine/input/InputRecorder.h"

#include <cmath>
#include <cstdio>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

namespace kestrune::engine {

void InputRecorder::poll(World& world) {
    live_.poll(world);
    const Input& input = world.serviceOrDefault<Input>();
    const int frame = frame_++;
    for (int k = 0; k < KeyCount; ++k) {
        const Key key = static_cast<Key>(k);
        const bool down = input.keyDown(key), up = input.keyUp(key);
        if (!down && !up) continue;
        const std::string at = std::to_string(frame), name(KeyNames::name(key));
        if (down && up && !input.key(key)) {
            // Down and up again within one frame: on playback a press and a release a frame apart.
            text_ += at + " tap " + name + "\n";
        } else if (down && up) {
            // The key ended the frame held, so the release is written first: on playback a press
            // of a held key makes no edge, and a release after it would leave the key up.
            text_ += at + " release " + name + "\n" + at + " press " + name + "\n";
        } else {
            text_ += at + (down ? " press " : " release ") + name + "\n";
        }
    }
    for (const PointerEvent& e : input.pointerEvents()) {
        if (e.phase != PointerPhase::Down) continue;
        char line[96];
        std::snprintf(line, sizeof line, "%d touch %.6g %.6g\n", frame, static_cast<double>(e.position.x),
                      static_cast<double>(e.position.y));
        text_ += line;
    }
}

} // namespace kestrune::engine
