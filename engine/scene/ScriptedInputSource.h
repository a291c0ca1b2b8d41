#pragma once
#include <optional>

#include "engine/core/InputSource.h"
#include "engine/input/ScriptedInput.h"

namespace kestrune::engine {

// Feeds the world's input from an input script, frame by frame (frame numbers start at 0).
class ScriptedInputSource : public InputSource {
public:
    ScriptedInputSource() = default;
    explicit ScriptedInputSource(InputScript script) : player_(std::move(script)) {}
    void poll(World& world) override;

private:
    std::optional<ScriptedInput> player_;
    int frame_ = 0;
};

} // namespace kestrune::engine
