#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::engine {

// Mixer groups with volumes in decibels, set and read through their exposed parameter names.
// Out of the box: "Master" (every sound) and "PlayMood" (the play sounds, inside Master), each
// exposed under its own name. A source joins a group by name (AudioSource output); a source
// with no group plays through Master. A world service.
//
//     mixer.setFloat("PlayMood", AudioMixer::gainToDecibels(0.5f));   // about -6 dB
class AudioMixer {
public:
    static constexpr float kMinDecibels = -80;
    static constexpr float kMaxDecibels = 20;
    static constexpr float kMinGain = 0.0001f; // -80 dB

    AudioMixer();

    // 20 log10(gain) with the gain raised to 0.0001 first, so 0 and below read as -80 dB.
    static float gainToDecibels(float gain);
    static float decibelsToGain(float decibels);

    // False (logged once per name) for a name that is not exposed, or a value that is not a number.
    // Values are clamped to -80 .. +20 dB.
    bool setFloat(std::string_view parameter, float decibels);
    // False, leaving `decibels` as it was, for a name that is not exposed.
    bool getFloat(std::string_view parameter, float& decibels) const;
    bool clearFloat(std::string_view parameter); // back to 0 dB

    // Adds a group inside `parent` (empty: at the top) whose volume is exposed under `parameter`
    // (empty: not exposed). Returns its index; an existing name returns the existing group.
    int addGroup(std::string name, std::string_view parent, std::string parameter);
    int findGroup(std::string_view name) const;
    // The gain a sound in the group gets: the product of the group's and its parents' gains.
    float groupGain(int group) const;

private:
    struct Group {
        std::string name;
        int parent = -1;
        std::string parameter;
        float decibels = 0;
    };
    int findParameter(std::string_view parameter) const;
    std::vector<Group> groups_;
};

} // namespace kestrune::engine
