/*
 * Holds a sound either as ready samples or as a tone description rendered on demand. Both
 * constructors settle the frame count and length at once, so timing can be asked for without
 * making any samples. samples() fills the mutable buffer on its first call and returns the same
 * buffer afterwards.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"

namespace kestrune::engine {

AudioClip::AudioClip(std::string name, const Tone& tone, bool placeholder, uint64_t noiseSeed)
    : name_(std::move(name)), placeholder_(placeholder), synthesised_(true), tone_(tone), noiseSeed_(noiseSeed) {
    // At least one frame, even for a zero duration. A quarter second is 5512.5 samples and rounds
    // to 5513, while the length stays 0.25.
    frames_ = std::max(1, static_cast<int>(std::lround(static_cast<double>(tone.duration) * kToneSampleRate)));
    // The length is the one described, not rounded to whole samples, so timings written against
    // it (a quarter-second clip ends after a quarter second) hold exactly.
    length_ = std::max(tone.duration, 1.0f / kToneSampleRate);
}

// generated_ starts true, so samples() hands back the given data and never runs the synthesiser.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), generated_(true),
      samples_(std::move(samples)) {
    // Counts whole frames only: 7 samples in 2 channels make 3 frames. Zero channels or a zero
    // rate give 0 instead of a division by zero.
    frames_ = channels_ > 0 ? static_cast<int>(samples_.size() / static_cast<size_t>(channels_)) : 0;
    length_ = sampleRate_ > 0 ? static_cast<float>(frames_) / static_cast<float>(sampleRate_) : 0;
}

const std::vector<int16_t>& AudioClip::samples() const {
    if (generated_) return samples_;
    generated_ = true;
    samples_.resize(static_cast<size_t>(frames_));
    Random noise(noiseSeed_);
    const double rate = kToneSampleRate;
    const double attack = std::max(0.0f, tone_.attack) * rate;
    const double release = std::max(0.0f, tone_.release) * rate;
    const double peak = std::clamp(tone_.volume, 0.0f, 1.0f) * 32767.0;
    for (int i = 0; i < frames_; ++i) {
        // Phase is worked out from the frame index rather than summed up, so rounding errors do
        // not build up over a long tone.
        const double phase = std::fmod(static_cast<double>(i) * tone_.frequency / rate, 1.0);
        double v = 0;
        switch (tone_.waveform) {
        case Waveform::Sine: v = std::sin(phase * 2.0 * 3.14159265358979323846); break;
        case Waveform::Square: v = phase < 0.5 ? 1.0 : -1.0; break;
        // Rises from -1 at phase 0 to 1 at 0.5, then falls back to -1.
        case Waveform::Triangle: v = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase; break;
        case Waveform::Saw: v = 2.0 * phase - 1.0; break;
        case Waveform::Noise: v = noise.value() * 2.0 - 1.0; break;
        }
        double envelope = 1;
        if (attack > 0 && i < attack) envelope = i / attack;
        // Counts the frames after this one, so with a release the last frame is exactly 0 and the
        // tone ends without a step.
        const double left = frames_ - 1 - i;
        // Taking the smaller factor lets the fades overlap in a tone shorter than attack plus
        // release.
        if (release > 0 && left < release) envelope = std::min(envelope, left / release);
        samples_[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(v * envelope * peak));
    }
    return samples_;
}

} // namespace kestrune::engine
