/*
 * Keeps a tree of volume groups in a flat list, where each group holds the index of its parent.
 * Volumes are stored in decibels, clamped on the way in, and become linear gains only when
 * groupGain multiplies them up the tree.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Log.h"

namespace kestrune::engine {

AudioMixer::AudioMixer() {
    // Master comes first because addGroup looks the parent up at once; it takes index 0.
    addGroup("Master", "", "Master");
    addGroup("PlayMood", "Master", "PlayMood");
}

float AudioMixer::gainToDecibels(float gain) {
    if (!(gain >= kMinGain)) gain = kMinGain; // also catches NaN
    return 20.0f * std::log10(gain);
}

float AudioMixer::decibelsToGain(float decibels) {
    // Written as a negation so that NaN also ends at the floor. The result is never 0: the lowest
    // gain is 0.0001, and +20 dB gives 10.
    if (!(decibels > kMinDecibels)) return kMinGain;
    if (decibels > kMaxDecibels) decibels = kMaxDecibels;
    return std::pow(10.0f, decibels / 20.0f);
}

int AudioMixer::findGroup(std::string_view name) const {
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AudioMixer::findParameter(std::string_view parameter) const {
    // Groups that are not exposed store an empty parameter, so an empty search would otherwise
    // match one of them.
    if (parameter.empty()) return -1;
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].parameter == parameter) return static_cast<int>(i);
    return -1;
}

int AudioMixer::addGroup(std::string name, std::string_view parent, std::string parameter) {
    // For an existing name the parent and parameter passed in are ignored.
    if (int existing = findGroup(name); existing >= 0) return existing;
    Group g;
    g.name = std::move(name);
    // An unknown parent also gives -1, putting the group at the top. A parent must already be in
    // the list, so its index is lower than the child's.
    g.parent = parent.empty() ? -1 : findGroup(parent);
    g.parameter = std::move(parameter);
    groups_.push_back(std::move(g));
    return static_cast<int>(groups_.size()) - 1;
}

bool AudioMixer::setFloat(std::string_view parameter, float decibels) {
    const int g = findParameter(parameter);
    if (g < 0) {
        Log::warningOnce("mixer-param:" + std::string(parameter),
                         "audio mixer: no exposed parameter '" + std::string(parameter) + "'; the value is ignored");
        return false;
    }
    // NaN fails both comparisons of the clamp below and would be stored as it is; infinities are
    // clamped to the limits.
    if (std::isnan(decibels)) {
        Log::warningOnce("mixer-nan:" + std::string(parameter),
                         "audio mixer: parameter '" + std::string(parameter) + "' set to NaN; the value is ignored");
        return false;
    }
    groups_[static_cast<size_t>(g)].decibels =
        decibels < kMinDecibels ? kMinDecibels : (decibels > kMaxDecibels ? kMaxDecibels : decibels);
    return true;
}

bool AudioMixer::getFloat(std::string_view parameter, float& decibels) const {
    const int g = findParameter(parameter);
    if (g < 0) return false;
    decibels = groups_[static_cast<size_t>(g)].decibels;
    return true;
}

bool AudioMixer::clearFloat(std::string_view parameter) { return setFloat(parameter, 0); }

float AudioMixer::groupGain(int group) const {
    float gain = 1;
    // Walks from the group to the top, at most 32 levels. With -6 dB on both PlayMood and Master,
    // a sound in PlayMood gets about 0.5 * 0.5 = 0.25. An index outside the list gives 1.
    for (int g = group, guard = 0; g >= 0 && g < static_cast<int>(groups_.size()) && guard < 32;
         g = groups_[static_cast<size_t>(g)].parent, ++guard)
        gain *= decibelsToGain(groups_[static_cast<size_t>(g)].decibels);
    return gain;
}

} // namespace kestrune::engine
