#pragma once
#include "engine/input/InputScript.h"

#include <cstddef>

namespace kestrune::engine {

class Input;

// Plays an input script into an Input, one frame at a time.
class ScriptedInput {
public:
    explicit ScriptedInput(InputScript script);

    // Call once per frame, after input.beginFrame(). Applies every event due up to this frame
    // that has not been applied yet, so a skipped frame delays its events rather than losing
    // a release; a frame earlier than one already played applies nothing.
    void apply(int frame, Input& input);

private:
    InputScript script_;
    std::size_t next_ = 0;
};

} // namespace kestrune::engine
