#pragma once
#include <vector>

#include "engine/audio/AudioCall.h"
#include "engine/audio/detail/AudioVoice.h"

namespace kestrune::engine {

// Where sound goes: a device, or a record for tests. The sources keep the authoritative state
// (play position, playing or not); a backend only follows it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Every call on every source, as it happens.
    virtual void call(const AudioCall&) {}
    // Once a frame, after everything else: the voices that should sound now.
    virtual void render(const std::vector<AudioVoice>&) {}
    virtual bool hasDevice() const { return false; }
};

} // namespace kestrune::engine
