#pragma once

namespace Kestrune_456 {

// Everything a program of the game registers before it reads a scene: the engine's list, then the
// list of each game folder. Every program calls it first thing in main (it runs once).
class GameRegistry {
public:
    static void registerAll();
};

} // namespace Kestrune_456
