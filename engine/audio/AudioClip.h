#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestrune::engine {

// A sound: its length and, when a device plays it, its samples (16-bit, interleaved). A clip is
// read from a WAV file in content or synthesised from a tone description; a synthesised clip
// makes its samples only when first asked for, so headless runs never spend the memory.
class AudioClip {
public:
    enum class Waveform { Sine = 0, Square = 1, Triangle = 2, Saw = 3, Noise = 4 };
    struct Tone {
        float frequency = 440;  // Hz
        float duration = 0.5f;  // seconds
        Waveform waveform = Waveform::Sine;
        float volume = 0.5f;    // peak, 0..1
        float attack = 0.01f;   // seconds of linear fade-in
        float release = 0.05f;  // seconds of linear fade-out at the end
    };
    static constexpr int kToneSampleRate = 22050;

    AudioClip(std::string name, const Tone& tone, bool placeholder, uint64_t noiseSeed);
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // Made up from the clip's name because the sound table does not describe it.
    bool placeholder() const { return placeholder_; }
    const Tone* tone() const { return synthesised_ ? &tone_ : nullptr; }
    // Interleaved frames; generated on the first call for a synthesised clip (main thread).
    const std::vector<int16_t>& samples() const;
    int frameCount() const { return frames_; }

private:
    std::string name_;
    float length_ = 0;
    int sampleRate_ = kToneSampleRate;
    int channels_ = 1;
    int frames_ = 0;
    bool placeholder_ = false;
    bool synthesised_ = false;
    Tone tone_;
    uint64_t noiseSeed_ = 1;
    mutable bool generated_ = false;
    mutable std::vector<int16_t> samples_;
};

} // namespace kestrune::engine
