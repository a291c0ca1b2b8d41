#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace kestrune::engine {

// Plays the voices on the sound device through SDL_mixer, mixing them itself (so that pitch
// and play position follow the sources exactly). With no device, or only SDL's dummy or disk
// driver, it logs one line and stays silent; the game runs on unchanged.
class SdlMixerAudioBackend : public AudioBackend {
public:
    SdlMixerAudioBackend();
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    void render(const std::vector<AudioVoice>& voices) override;
    bool hasDevice() const override { return open_; }

    // The mixing callback of the device thread.
    void mix(uint8_t* stream, int length);

private:
    struct Voice {
        uint64_t source = 0;
        uint32_t channel = 0;
        std::shared_ptr<const AudioClip> clip;
        const int16_t* samples = nullptr;
        double cursor = 0; // in clip frames
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        uint32_t startSerial = 0;
        bool live = false;
    };

    bool open_ = false;
    bool ownsSubsystem_ = false;
    int rate_ = 44100;
    int channels_ = 2;
    std::mutex mutex_;
    std::vector<Voice> voices_; // fixed capacity; reused
    std::vector<float> scratch_;
};

} // namespace kestrune::engine
