#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::engine {

// Reads RIFF WAVE data (PCM 8, 16, 24 or 32 bit, or 32-bit float; one or more channels, of
// which the first two are kept) into 16-bit interleaved samples. Every size in the file is
// checked against the bytes actually there.
class WavDecoder {
public:
    struct Result {
        int sampleRate = 0;
        int channels = 0;
        std::vector<int16_t> samples;
    };
    // False with a message naming `source` when the data is not a WAV file this can read.
    static bool decode(std::string_view bytes, std::string_view source, Result& out, std::string& error);
};

} // namespace kestrune::engine
