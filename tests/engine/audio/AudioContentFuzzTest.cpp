/*
 * Feeds thousands of randomly changed inputs to the sound table parser and the WAV decoder. Each
 * round starts from a fixed base, changes it, and accepts either success or a failure whose
 * message names the input. Fixed seeds make a failing round come back on the next run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/detail/WavDecoder.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "support/JsonMutator.h"

using namespace kestrune::engine;

namespace {

// Holds a placeholder, a file clip and a tone clip, so mutations can hit each kind of entry.
const std::string kSounds = R"({"placeholder": {"duration": 0.3, "lowFrequency": 100, "highFrequency": 900},
  "clips": {"a": {"file": "a.wav"}, "b": {"tone": {"frequency": 220, "duration": 1, "waveform": "square"}}}})";

std::string mutate(const std::string& s, Random& rng) {
    // Static, so the mutator is built once and not for each of the 3000 calls. The tokens mix the
    // table's own keys with extreme numbers, an escaped NUL and unclosed brackets.
    static const kestrune::test::JsonMutator mutator({"\"tone\"", "\"file\"", "0", "1e308", "true", "\"\\u0000\"", "-0.5", "\"clips\"", "[[[[", "\"placeholder\""});
    return mutator.mutate(s, rng);
}

} // namespace

// The sound table is outside data: every mutation either loads or fails with a message naming the file.
TEST(AudioContentFuzz, MutatedSoundTablesLoadOrFailCleanly) {
    LogCapture quiet;
    Random rng(20261230);
    int loaded = 0;
    for (int i = 0; i < 3000; ++i) {
        // A new library each round, so a table that loaded earlier cannot hide a failure.
        AudioClipLibrary sounds;
        std::string error;
        if (sounds.setTableText(mutate(kSounds, rng), "sounds.json", error)) {
            ++loaded;
        } else {
            EXPECT_NE(error.find("sounds.json"), std::string::npos) << error;
        }
    }
    // Without this the test would also pass if every mutation were rejected and the loading path
    // never ran to its end.
    EXPECT_GT(loaded, 0) << "some mutations stay valid";
}

TEST(AudioContentFuzz, RandomBytesAndDamagedHeadersNeverReadPastAWavFile) {
    Random rng(7);
    std::string base = "RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00\x80\x3e\x00\x00"
                       "\x02\x00\x10\x00" "data\x08\x00\x00\x00";
    base += std::string(8, '\x11');
    for (int i = 0; i < 5000; ++i) {
        std::string bytes = base;
        const int edits = rng.RangeInclusive(1, 6);
        for (int e = 0; e < edits; ++e)
            bytes[static_cast<size_t>(rng.Range(0, static_cast<int>(bytes.size())))] = static_cast<char>(rng.Range(0, 256));
        if (rng.Range(0, 4) == 0) bytes.resize(static_cast<size_t>(rng.Range(0, static_cast<int>(bytes.size()))));
        WavDecoder::Result r;
        std::string error;
        if (WavDecoder::decode(bytes, "fuzz.wav", r, error)) {
            EXPECT_GE(r.channels, 1);
            // A sample takes at least one byte of input, so more samples than bytes would mean
            // data that was not in the file.
            EXPECT_LE(r.samples.size(), bytes.size());
        } else {
            EXPECT_NE(error.find("fuzz.wav"), std::string::npos);
        }
    }
}
