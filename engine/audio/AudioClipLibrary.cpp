/*
 * Turns clip names into shared clips, using a JSON table for the names it lists and a tone derived
 * from the name for the rest. The first get with a name loads the table through ensureTable, then
 * make builds the clip and the cache keeps it. Table text from disk and from setTableText both go
 * through applyTable, which checks everything before it changes any member. A new table empties
 * the cache, so clips are built again under the new rules.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <cmath>
#include <initializer_list>

#include "engine/audio/detail/WavDecoder.h"
#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/JsonFile.h"
#include "engine/io/SafeName.h"

namespace kestrune::engine {
namespace {

using nlohmann::json;

constexpr float kMaxToneSeconds = 600;

// Mixes in one byte at a time with wrapping 64-bit arithmetic. A name gives the same value on
// every run, which std::hash does not promise; the value sets a placeholder's pitch and seeds the
// noise, so changing the mixing changes those sounds.
uint64_t hashName(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (char c : s) {
        // Without the cast, bytes above 127 would sign-extend where char is signed and hash
        // differently from one platform to another.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// Rejects misspelt keys instead of ignoring them. Callers check that j is an object first; `bad`
// is written only on failure.
bool onlyKeys(const json& j, std::initializer_list<const char*> allowed, std::string& bad) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* a : allowed) known = known || it.key() == a;
        if (!known) {
            bad = it.key();
            return false;
        }
    }
    return true;
}

bool readNumber(const json& j, const char* key, float& out, float min, float max, std::string& error) {
    // An absent key succeeds and leaves `out` alone, so whatever the caller put there acts as the
    // default.
    if (!j.contains(key)) return true;
    // The type test has to come first, because get<double>() throws on a value that is not a
    // number.
    if (!j[key].is_number() || !std::isfinite(j[key].get<double>()))
        return error = std::string("'") + key + "' must be a finite number", false;
    // The range is checked as a double, before narrowing to float.
    const double v = j[key].get<double>();
    if (v < min || v > max)
        return error = std::string("'") + key + "' must be within " + std::to_string(min) + " .. " + std::to_string(max),
               false;
    out = static_cast<float>(v);
    return true;
}

bool readWaveform(const json& j, AudioClip::Waveform& w, std::string& error) {
    if (!j.contains("waveform")) return true;
    // A value that is not a string becomes an empty one, which matches no name and ends in the
    // same error as an unknown waveform.
    const std::string s = j["waveform"].is_string() ? j["waveform"].get<std::string>() : std::string();
    using W = AudioClip::Waveform;
    if (s == "sine") w = W::Sine;
    else if (s == "square") w = W::Square;
    else if (s == "triangle") w = W::Triangle;
    else if (s == "saw") w = W::Saw;
    else if (s == "noise") w = W::Noise;
    else return error = "'waveform' must be sine, square, triangle, saw or noise", false;
    return true;
}

// The envelope and shape fields shared by a tone and the placeholder rules.
bool readToneFields(const json& j, AudioClip::Tone& t, std::string& error) {
    // The chain stops at the first failure, so `error` describes that field. Fields read before it
    // have already been written to `t`, which is why callers pass a copy they can drop.
    return readNumber(j, "duration", t.duration, 0.001f, kMaxToneSeconds, error) &&
           readNumber(j, "volume", t.volume, 0, 1, error) && readNumber(j, "attack", t.attack, 0, kMaxToneSeconds, error) &&
           readNumber(j, "release", t.release, 0, kMaxToneSeconds, error) && readWaveform(j, t.waveform, error);
}

} // namespace

AudioClipLibrary::AudioClipLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {
    // These replace the defaults of Tone for placeholders, and hold until a table gives its own.
    rules_.tone.duration = 0.4f;
    rules_.tone.volume = 0.4f;
}

void AudioClipLibrary::ensureTable() {
    if (tableRead_) return;
    // Set before reading, so a broken table is reported once and not read again on every get.
    tableRead_ = true;
    if (folder_.empty()) folder_ = ContentFolder::root() / "sounds";
    const auto file = folder_ / "sounds.json";
    JsonReadResult r = JsonFile::read(file);
    // Having no table is a normal setup: every name then gets a placeholder.
    if (r.status == JsonReadResult::Status::Missing) return;
    if (!r.ok()) {
        Log::error(r.message);
        return;
    }
    std::string error;
    if (!applyTable(r.value, file.string(), error)) Log::error(error);
}

bool AudioClipLibrary::setTableText(std::string_view text, std::string_view source, std::string& error) {
    // Set even if the text turns out to be bad, so that a later get does not load the file over
    // what was set here.
    tableRead_ = true;
    JsonReadResult r = JsonFile::parse(text, source);
    if (!r.ok()) {
        error = r.message;
        return false;
    }
    return applyTable(r.value, source, error);
}

bool AudioClipLibrary::applyTable(const json& j, std::string_view source, std::string& error) {
    const std::string src(source);
    std::string bad;
    if (!j.is_object()) return error = src + ": expected an object", false;
    if (!onlyKeys(j, {"placeholder", "clips"}, bad)) return error = src + ": unknown key '" + bad + "'", false;

    // Work happens on a copy, so an error further down leaves the rules in use untouched. Keys the
    // table leaves out keep their current values.
    PlaceholderRules rules = rules_;
    if (j.contains("placeholder")) {
        const json& p = j["placeholder"];
        std::string e;
        if (!p.is_object()) return error = src + ": placeholder: expected an object", false;
        if (!onlyKeys(p, {"duration", "waveform", "volume", "attack", "release", "lowFrequency", "highFrequency"}, bad))
            return error = src + ": placeholder: unknown key '" + bad + "'", false;
        if (!readToneFields(p, rules.tone, e) || !readNumber(p, "lowFrequency", rules.lowFrequency, 20, 20000, e) ||
            !readNumber(p, "highFrequency", rules.highFrequency, 20, 20000, e))
            return error = src + ": placeholder: " + e, false;
        // Checked after both reads because either may come from the current rules: a table giving
        // only lowFrequency 2000 fails against the default high of 1400.
        if (rules.highFrequency < rules.lowFrequency)
            return error = src + ": placeholder: 'highFrequency' is below 'lowFrequency'", false;
    }

    std::unordered_map<std::string, Entry> table;
    if (j.contains("clips")) {
        const json& clips = j["clips"];
        if (!clips.is_object()) return error = src + ": clips: expected an object of clip names", false;
        for (auto it = clips.begin(); it != clips.end(); ++it) {
            const std::string where = src + ": clips: '" + it.key() + "': ";
            const json& c = it.value();
            Entry e;
            std::string msg;
            if (it.key().empty()) return error = src + ": clips: a clip name is empty", false;
            if (!c.is_object()) return error = where + "expected an object", false;
            if (!onlyKeys(c, {"file", "tone"}, bad)) return error = where + "unknown key '" + bad + "'", false;
            // Equal answers mean both keys or neither, and both cases are refused.
            if (c.contains("file") == c.contains("tone")) return error = where + "give either 'file' or 'tone'", false;
            if (c.contains("file")) {
                if (!c["file"].is_string()) return error = where + "'file' must be a string", false;
                e.file = c["file"].get<std::string>();
                // make joins this name to the folder, so anything but a plain file name is turned
                // away here.
                if (!SafeName::isValid(e.file))
                    return error = where + "'file' " + SafeName::quoted(e.file) + " is not a plain file name", false;
            } else {
                const json& t = c["tone"];
                if (!t.is_object()) return error = where + "'tone' must be an object", false;
                if (!onlyKeys(t, {"frequency", "duration", "waveform", "volume", "attack", "release"}, bad))
                    return error = where + "tone: unknown key '" + bad + "'", false;
                e.hasTone = true;
                // A tone starts from the placeholder rules of the same table, which is why those
                // are read first. With the built-in rules, { "frequency": 220 } alone gives a 0.4
                // second sine at volume 0.4.
                e.tone = rules.tone;
                if (!readNumber(t, "frequency", e.tone.frequency, 1, 20000, msg) || !readToneFields(t, e.tone, msg))
                    return error = where + "tone: " + msg, false;
            }
            table[it.key()] = std::move(e);
        }
    }
    // Nothing can fail from here on, so rules, table and cache change together. Clips already
    // handed out live on through their shared pointers.
    rules_ = rules;
    table_ = std::move(table);
    clips_.clear();
    return true;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::get(std::string_view name) {
    if (name.empty()) return nullptr;
    ensureTable();
    if (auto it = clips_.find(std::string(name)); it != clips_.end()) return it->second;
    const std::string key(name);
    auto clip = make(key);
    clips_[key] = clip;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::make(const std::string& name) {
    const uint64_t h = hashName(name);
    auto placeholder = [&] {
        AudioClip::Tone t = rules_.tone;
        // Spread over the range in equal ratios, so neighbouring hashes stay apart to the ear.
        const double u = static_cast<double>(h >> 11) / static_cast<double>(1ull << 53);
        // The top 53 bits of the hash fit a double exactly and give u from 0 up to but not
        // including 1. With the range 180 to 1400, u = 0.5 lands on about 502 Hz, the geometric
        // middle, not on 790.
        t.frequency = static_cast<float>(rules_.lowFrequency * std::pow(rules_.highFrequency / rules_.lowFrequency, u));
        return std::make_shared<const AudioClip>(name, t, true, h);
    };
    auto it = table_.find(name);
    if (it == table_.end()) return placeholder();
    const Entry& e = it->second;
    // The hash is passed here too, as the seed should the tone's waveform be noise.
    if (e.hasTone) return std::make_shared<const AudioClip>(name, e.tone, false, h);

    const std::filesystem::path file = folder_ / e.file;
    auto bytes = ContentFolder::readText(file); // logs an unreadable file
    // Both an unreadable file and one that does not decode fall through to the warning and the
    // placeholder, so the caller still gets a clip.
    if (bytes) {
        WavDecoder::Result wav;
        std::string error;
        if (WavDecoder::decode(*bytes, file.string(), wav, error))
            return std::make_shared<const AudioClip>(name, wav.sampleRate, wav.channels, std::move(wav.samples));
        Log::error(error);
    }
    Log::warning("sound clip '" + name + "': using a placeholder tone instead of " + file.string());
    return placeholder();
}

} // namespace kestrune::engine
