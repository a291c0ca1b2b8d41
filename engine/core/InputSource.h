#pragma once

namespace kestrune::engine {

class World;

// Feeds input at the start of every frame (the window's events, or a script).
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void poll(World& world) = 0;
};

} // namespace kestrune::engine
