#pragma once
#include <cstdint>
#include <string_view>

namespace kestrune::engine {

// One thing a sound source was told or did, as it reaches the backend.
struct AudioCall {
    enum class Kind {
        Play,        // play from the start
        PlayDelayed, // value = the delay in seconds
        PlayOneShot, // clip = the one-shot's clip, value = its volume scale
        Start,       // a delayed play began sounding
        Stop,
        Pause,
        UnPause,
        End,         // a clip that does not loop ran out
        Volume,      // value = the new volume
        Pitch,       // value = the new pitch
        Loop,        // value = 1 or 0
        Seek,        // value = the new play position in seconds
    };
    Kind kind = Kind::Play;
    uint64_t source = 0;          // the source component's serial
    std::string_view object;      // its object's name
    std::string_view clip;
    double time = 0;              // scaled game time of the call
    double realTime = 0;
    float volume = 1;             // the source's volume and pitch after the call
    float pitch = 1;
    float value = 0;
};

} // namespace kestrune::engine
