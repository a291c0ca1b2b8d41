/*
 * Replays a script's events through a cursor that only moves forward, turning each into a key, pad
 * or pointer call on the Input.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/Input.h"

#include <utility>

namespace kestrune::engine {

ScriptedInput::ScriptedInput(InputScript script) : script_(std::move(script)) {}

void ScriptedInput::apply(int frame, Input& input) {
    const auto& events = script_.events();
    // With events at frames 3 and 5, a jump from frame 2 to 6 applies both here, in order; a later
    // call for frame 4 repeats neither.
    while (next_ < events.size() && events[next_].frame <= frame) {
        const InputScript::Event& e = events[next_++];
        switch (e.kind) {
        case InputScript::Kind::KeyPress: input.setKey(e.key, true); break;
        case InputScript::Kind::KeyRelease: input.setKey(e.key, false); break;
        case InputScript::Kind::PadPress: input.setPad(e.pad, true, e.position.x, e.position.y); break;
        case InputScript::Kind::PadRelease: input.setPad(e.pad, false, 0.0f, 0.0f); break;
        case InputScript::Kind::PointerDown: input.pushPointer({0, e.position, PointerPhase::Down}); break;
        case InputScript::Kind::PointerUp: input.pushPointer({0, e.position, PointerPhase::Up}); break;
        }
    }
}

} // namespace kestrune::engine
