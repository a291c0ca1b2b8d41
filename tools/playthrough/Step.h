#pragma once
#include <string>

namespace kestrune::playthrough {

// One step of the whole-game plan: it waits until `when` holds, then does `what`.
struct Step {
    enum class When {
        Frames,   // `value` frames after the step before
        XAtLeast, // the boy at or right of `value` from level `level`'s start
        XAtMost,  // the boy at or left of it
        Died,     // the boy is dead
        Back,     // the boy is back from a death (or was never dead)
        Shown,    // the button `name` is on screen and can be touched
        MenuOpen, // the pause menu is open (`value` 1) or closed (0)
    };
    enum class Do { Nothing, Press, Release, Tap, Button };
    When when = When::Frames;
    int level = 0;
    float value = 0;
    Do what = Do::Nothing;
    std::string name; // a key (as input scripts name them) or a button object
    int within = 60 * 240; // frames the step may wait before the plan is stuck
    const char* note = nullptr; // written into the script as a comment
};

} // namespace kestrune::playthrough
