#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace kestrune::engine {

// What one sounding source should be doing at the end of a frame.
struct AudioVoice {
    uint64_t source = 0;
    uint32_t channel = 0;     // 0: the source's own clip; 1: one of its one-shots
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // seconds into the clip
    float gain = 1;       // the source's volume times its mixer groups
    float pitch = 1;
    bool loop = false;
    uint32_t startSerial = 0; // changes when the source restarts or seeks (one-shots: their serial)
};

} // namespace kestrune::engine
