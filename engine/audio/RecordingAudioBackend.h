#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace kestrune::engine {

// Keeps every call with its time, and the voices of the last frame, for tests and headless runs.
class RecordingAudioBackend : public AudioBackend {
public:
    struct Entry {
        AudioCall::Kind kind;
        uint64_t source;
        std::string object;
        std::string clip;
        double time;
        double realTime;
        float volume;
        float pitch;
        float value;
    };

    void call(const AudioCall& c) override;
    void render(const std::vector<AudioVoice>& voices) override { voices_ = voices; }

    const std::vector<Entry>& calls() const { return calls_; }
    const std::vector<AudioVoice>& voices() const { return voices_; }
    void clear() {
        calls_.clear();
        dropped_ = 0;
    }
    static constexpr size_t kMaxCalls = 200000;
    // Calls not kept because the record was full.
    size_t dropped() const { return dropped_; }
    // Calls of a kind, optionally only for one clip.
    int count(AudioCall::Kind kind, std::string_view clip = {}) const;
    // The first call of a kind for a clip, or nullptr.
    const Entry* first(AudioCall::Kind kind, std::string_view clip) const;
    const Entry* last(AudioCall::Kind kind, std::string_view clip) const;

private:
    std::vector<Entry> calls_;
    std::vector<AudioVoice> voices_;
    size_t dropped_ = 0;
};

} // namespace kestrune::engine
