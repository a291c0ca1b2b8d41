#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/InputSource.h"
#include "engine/input/Key.h"

namespace kestrune::engine {

// Feeds the world's Input from SDL's events each frame: keys (by position, so WASD works on any
// layout), the mouse as pointer 0, touch fingers as pointers 1, 2, ... Positions become screen
// pixels of the game's screen size, origin bottom-left, y up, whatever the window's size (through the same
// letterbox the window draws with).
// A window close or quit request asks the Application service to quit.
class SdlInputSource : public InputSource {
public:
    SdlInputSource(int screenWidth, int screenHeight);
    void poll(World& world) override;

    // The key an SDL scancode stands for, if the game reads it.
    static std::optional<Key> keyForScancode(int scancode);

private:
    int fingerId(int64_t sdlFinger, bool create);
    void releaseFinger(int64_t sdlFinger);

    int width_;
    int height_;
    std::vector<std::pair<int64_t, int>> fingers_;
};

} // namespace kestrune::engine
