/*
 * Turns the bytes of a WAV file into interleaved 16-bit samples with one or two channels. It first
 * walks the chunks, noting the format and where the data lies, then checks the format, and only
 * then converts sample by sample.
 */
#include "engine/audio/detail/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kestrune::engine {
namespace {

// Built byte by byte, so the result depends on neither the host's byte order nor the pointer's
// alignment.
uint32_t le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

int16_t sampleAt(const unsigned char* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        uint32_t u = le32(p);
        std::memcpy(&f, &u, sizeof f);
        if (!std::isfinite(f)) f = 0;
        // Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives -32767, and 0.5
        // gives 16384 after rounding.
        return static_cast<int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
    }
    switch (bits) {
    // 8-bit samples are unsigned with silence at 128: 128 becomes 0, 0 becomes -32768 and 255
    // becomes 32512.
    case 8: return static_cast<int16_t>((static_cast<int>(p[0]) - 128) << 8);
    case 16: return static_cast<int16_t>(le16(p));
    // Wider integers keep their top two bytes; the lower ones are dropped without rounding.
    case 24: return static_cast<int16_t>(static_cast<int16_t>(p[1] | (p[2] << 8)));
    default: return static_cast<int16_t>(static_cast<int16_t>(p[2] | (p[3] << 8)));
    }
}

} // namespace

// out is written only after all checks have passed, so a failed decode leaves it untouched and
// sets error.
bool WavDecoder::decode(std::string_view bytes, std::string_view source, Result& out, std::string& error) {
    auto fail = [&](const char* what) {
        error = std::string(source) + ": " + what;
        return false;
    };
    const auto* d = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return fail("not a WAV file (no RIFF/WAVE header)");

    bool haveFormat = false;
    int format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const unsigned char* data = nullptr;
    size_t dataBytes = 0;
    size_t pos = 12;
    while (pos + 8 <= n) {
        const uint32_t size = le32(d + pos + 4);
        const size_t body = pos + 8;
        // body is at most n here, so the subtraction cannot wrap, whereas body + size could
        // overflow where size_t is 32 bits.
        if (size > n - body) return fail("a chunk runs past the end of the file");
        if (std::memcmp(d + pos, "fmt ", 4) == 0) {
            if (size < 16) return fail("the format chunk is too short");
            format = le16(d + body);
            channels = le16(d + body + 2);
            rate = le32(d + body + 4);
            bits = le16(d + body + 14);
            if (format == 0xFFFE && size >= 26) format = le16(d + body + 24); // extensible: sub-format
            haveFormat = true;
        } else if (std::memcmp(d + pos, "data", 4) == 0) {
            data = d + body;
            dataBytes = size;
        }
        // Chunks are padded to an even length: a size of 5 takes up 6 bytes. A missing pad byte at
        // the end of the file merely ends the loop.
        pos = body + size + (size & 1u);
    }
    // Checked after the walk, so the two chunks may come in either order; if one is repeated, the
    // last counts.
    if (!haveFormat) return fail("no format chunk");
    if (!data) return fail("no data chunk");
    const bool isFloat = format == 3;
    if (!(format == 1 || (isFloat && bits == 32))) return fail("only PCM or 32-bit float WAV data is supported");
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return fail("unsupported bits per sample");
    if (channels < 1 || channels > 16) return fail("unsupported channel count");
    if (rate < 1000 || rate > 384000) return fail("unsupported sample rate");

    const size_t bytesPerSample = static_cast<size_t>(bits / 8);
    const size_t frameBytes = bytesPerSample * static_cast<size_t>(channels);
    // A partial frame at the end is dropped: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 2
    // frames.
    const size_t frames = dataBytes / frameBytes;
    // Of more than two channels the first two are kept and the rest skipped, not mixed in.
    const int kept = std::min(channels, 2);
    out.sampleRate = static_cast<int>(rate);
    out.channels = kept;
    out.samples.resize(frames * static_cast<size_t>(kept));
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < kept; ++c)
            out.samples[f * static_cast<size_t>(kept) + static_cast<size_t>(c)] =
                sampleAt(data + f * frameBytes + static_cast<size_t>(c) * bytesPerSample, bits, isFloat);
    return true;
}

} // namespace kestrune::engine
