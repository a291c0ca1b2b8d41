/*
 * Builds WAV files byte by byte and checks both the decoder alone and the clip library that reads
 * such files from a folder. put16 and put32 write the numbers, samples16 packs sample data with
 * them, and wav() puts a header in front. Good files must give exact samples; damaged ones must
 * give a reason, or a placeholder clip when they come through the library.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/detail/WavDecoder.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"

using namespace kestrune::engine;
using kestrune::test::TempFolder;

namespace {

// WAV numbers are little-endian, low byte first; put32 likewise writes the low half first, so
// 0x12345678 becomes 78 56 34 12.
void put16(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 255);
    s += static_cast<char>((v >> 8) & 255);
}
void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// A PCM WAV file; `dataSize` overrides the size written in the data chunk's header.
std::string wav(int channels, int rate, int bits, const std::string& data, int64_t dataSize = -1) {
    std::string s = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the data.
    put32(s, static_cast<uint32_t>(36 + data.size()));
    s += "WAVEfmt ";
    put32(s, 16);
    // Format 1 is plain PCM.
    put16(s, 1);
    put16(s, static_cast<uint32_t>(channels));
    put32(s, static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame: 8000 Hz stereo at 16 bits gives 32000 and 4.
    put32(s, static_cast<uint32_t>(rate * channels * bits / 8));
    put16(s, static_cast<uint32_t>(channels * bits / 8));
    put16(s, static_cast<uint32_t>(bits));
    s += "data";
    // A negative dataSize means the true size. A test can pass a false one, and the bytes that
    // follow stay the same.
    put32(s, static_cast<uint32_t>(dataSize >= 0 ? dataSize : static_cast<int64_t>(data.size())));
    return s + data;
}

std::string samples16(std::initializer_list<int> values) {
    std::string s;
    // Negative values go through their 16-bit two's complement form: -1000 is 0xFC18, stored as 18
    // FC.
    for (int v : values) put16(s, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
    return s;
}

} // namespace

TEST(WavDecoder, ReadsPcmFormatsAndRefusesDamagedFilesWithAReason) {
    WavDecoder::Result r;
    std::string error;
    ASSERT_TRUE(WavDecoder::decode(wav(2, 8000, 16, samples16({1000, -1000, 32767, -32768})), "a.wav", r, error))
        << error;
    EXPECT_EQ(r.sampleRate, 8000);
    EXPECT_EQ(r.channels, 2);
    // Samples stay interleaved, left then right, so these four values are two stereo frames.
    EXPECT_EQ(r.samples, (std::vector<int16_t>{1000, -1000, 32767, -32768}));

    // 8-bit samples are unsigned around 128, so each becomes (v - 128) * 256: 0x80 gives 0, 0xFF
    // gives 32512 and 0 gives -32768. The length is passed because the last byte is a NUL. The
    // reused result must hold only the new samples.
    ASSERT_TRUE(WavDecoder::decode(wav(1, 8000, 8, std::string("\x80\xFF\x00", 3)), "b.wav", r, error)) << error;
    EXPECT_EQ(r.samples, (std::vector<int16_t>{0, 127 << 8, -32768}));

    struct Case {
        std::string bytes;
        const char* reason;
    };
    // Each row breaks one thing and names the words its message must contain. The third claims
    // 2^30 bytes of data where only 4 follow.
    const Case cases[] = {
        {"", "not a WAV file"},
        {"RIFF\x04\x00\x00\x00WAVX", "not a WAV file"},
        {wav(1, 8000, 16, samples16({1, 2}), 1 << 30), "past the end"},
        {wav(1, 8000, 12, samples16({1, 2})), "bits per sample"},
        {wav(0, 8000, 16, samples16({1, 2})), "channel count"},
        {wav(1, 10, 16, samples16({1, 2})), "sample rate"},
        {std::string("RIFF\x04\x00\x00\x00WAVE", 12), "no format chunk"},
    };
    for (const Case& c : cases) {
        std::string message;
        EXPECT_FALSE(WavDecoder::decode(c.bytes, "bad.wav", r, message)) << c.reason;
        EXPECT_NE(message.find("bad.wav"), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

TEST(AudioClipLibrary, ClipsComeFromWavFilesInTheSoundFolderAndAnUnreadableOneFallsBack) {
    TempFolder folder;
    std::string pcm;
    // A sawtooth that climbs from -10000 to 9000 every 20 samples. 4000 samples at 8000 Hz last
    // the 0.5 s checked below.
    for (int i = 0; i < 4000; ++i) pcm += samples16({(i % 20) * 1000 - 10000});
    TempFolder::write(folder / "hit.wav", wav(1, 8000, 16, pcm));
    TempFolder::write(folder / "broken.wav", "RIFF....WAVEjunk");
    TempFolder::write(folder / "sounds.json", R"({"clips": {"hit": {"file": "hit.wav"},
        "broken": {"file": "broken.wav"}, "gone": {"file": "gone.wav"}}})");
    // Gets only the folder; the clip names come from the sounds.json written there, so the files
    // must exist first.
    AudioClipLibrary library(folder.path());
    auto hit = library.get("hit");
    ASSERT_TRUE(hit);
    EXPECT_FALSE(hit->placeholder());
    EXPECT_FLOAT_EQ(hit->length(), 0.5f);
    EXPECT_EQ(hit->frameCount(), 4000);

    // Starts after the good clip was read, so it catches what the two bad ones log. One file
    // exists but holds junk, the other was never written.
    LogCapture log;
    auto broken = library.get("broken");
    auto gone = library.get("gone");
    ASSERT_TRUE(broken && gone) << "a clip that cannot be read still sounds, as its placeholder";
    EXPECT_TRUE(broken->placeholder());
    EXPECT_TRUE(gone->placeholder());
    EXPECT_TRUE(log.contains("broken.wav"));
    EXPECT_TRUE(log.contains("gone.wav"));
}
