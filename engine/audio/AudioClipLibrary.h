#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace kestrune::engine {

// The clips of a world by name, described by the sound table content/sounds/sounds.json:
//
//     { "placeholder": { "duration": 0.4, "waveform": "sine", "lowFrequency": 180, "highFrequency": 1400 },
//       "clips": { "door-slam": { "file": "door-slam.wav" },
//                  "music-1":   { "tone": { "frequency": 220, "duration": 30, "waveform": "triangle" } } } }
//
// A name the table does not list gets a placeholder tone made from the name itself (its pitch
// is spread over the placeholder range by a hash of the name), so every clip sounds distinct
// until real recordings are added. A world service.
class AudioClipLibrary {
public:
    struct PlaceholderRules {
        AudioClip::Tone tone;          // duration, waveform, volume and envelope of every placeholder
        float lowFrequency = 180;
        float highFrequency = 1400;
    };

    // Reads the table from this folder when first asked for a clip (missing table: placeholders only).
    explicit AudioClipLibrary(std::filesystem::path folder = {});

    // The clip, or nullptr for an empty name. A file that cannot be read is logged once and
    // replaced by its placeholder.
    std::shared_ptr<const AudioClip> get(std::string_view name);

    // Replaces the table with this text (tests, tools); false with the message on bad data.
    bool setTableText(std::string_view text, std::string_view source, std::string& error);
    const PlaceholderRules& placeholderRules() const { return rules_; }

private:
    struct Entry {
        std::string file;
        bool hasTone = false;
        AudioClip::Tone tone;
    };
    void ensureTable();
    bool applyTable(const nlohmann::json& table, std::string_view source, std::string& error);
    std::shared_ptr<const AudioClip> make(const std::string& name);

    std::filesystem::path folder_;
    bool tableRead_ = false;
    PlaceholderRules rules_;
    std::unordered_map<std::string, Entry> table_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

} // namespace kestrune::engine
