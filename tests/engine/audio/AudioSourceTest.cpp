/*
 * Plays sound sources frame by frame and checks what the audio system recorded instead of what is
 * heard. Rig loads a small table of generated tones and hands out sources; a test calls a source,
 * runs frames, then compares the source's own state with the recorded voices and calls. Source
 * state changes at the call, while the voices show the last frame, so many checks run one more
 * frame first. The other tests use the clip library and the mixer directly, or run a world on the
 * SDL backend without a device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRunner.h"

using namespace kestrune::engine;
using Kind = AudioCall::Kind;

namespace {

constexpr float kDt = 1.0f / 64; // exact in binary, so times below land on frame boundaries

// Tones need no sound files. At pitch 1 the clips last 16, 64 and 256 frames.
const char* kTable = R"({"clips": {
  "quarter": {"tone": {"frequency": 440, "duration": 0.25}},
  "second":  {"tone": {"frequency": 220, "duration": 1}},
  "long":    {"tone": {"frequency": 330, "duration": 4}}
}})";

struct Rig {
    SceneRunner runner;
    AudioSystem* audio = nullptr;
    RecordingAudioBackend* record = nullptr;

    Rig() {
        audio = runner.world().system<AudioSystem>();
        EXPECT_NE(audio, nullptr);
        // A constructor cannot use the ASSERT macros, since they return a value-less statement
        // from the function; the null check keeps a missing system from being dereferenced.
        record = audio ? audio->recording() : nullptr;
        EXPECT_NE(record, nullptr) << "headless worlds record their sound";
        std::string error;
        EXPECT_TRUE(runner.world().service<AudioClipLibrary>()->setTableText(kTable, "test-sounds.json", error)) << error;
    }
    AudioSource& source(const char* clip, bool loop = false, const char* output = "") {
        Object& o = runner.world().createObject(std::string("Source ") + clip);
        auto& s = o.addComponent<AudioSource>();
        s.setClip(clip);
        s.setLoop(loop);
        s.setOutput(output);
        return s;
    }
    void frames(int n) { runner.runFrames(n, kDt); }
    // Real time, the same clock as the realTime stamps on recorded calls. The const_cast is there
    // because the world is reached through a non-const runner; the clock is only read.
    double now() const { return const_cast<Rig*>(this)->runner.world().time().realTime(); }
    // How many voices of this source sound at the end of the last frame.
    int voicesOf(const AudioSource& s) const {
        int n = 0;
        // Adds 1 for each match. A source can have several voices at once: its own clip and its
        // one-shots.
        for (const AudioVoice& v : record->voices()) n += v.source == s.serial();
        return n;
    }
};

} // namespace

TEST(AudioSource, DelayedPlayStartsAfterItsDelayAndAStopEndsItAtOnce) {
    Rig rig;
    AudioSource& s = rig.source("second");
    rig.frames(1);
    const double asked = rig.now();
    s.playDelayed(0.5f);
    EXPECT_TRUE(s.isPlaying()) << "waiting on a delayed start counts as playing";
    EXPECT_FALSE(s.isSounding());
    // Half a second is 32 frames: after 31 the source still waits, and the next one starts it.
    rig.frames(31);
    EXPECT_FALSE(s.isSounding());
    EXPECT_EQ(rig.voicesOf(s), 0);
    rig.frames(1);
    EXPECT_TRUE(s.isSounding());
    EXPECT_EQ(rig.voicesOf(s), 1);
    const auto* start = rig.record->first(Kind::Start, "second");
    ASSERT_NE(start, nullptr);
    EXPECT_NEAR(start->realTime - asked, 0.5, 1e-6);
    // The request is recorded as a call of its own, with the delay as its value, apart from the
    // Start that follows.
    EXPECT_NEAR(rig.record->first(Kind::PlayDelayed, "second")->value, 0.5f, 1e-6);

    rig.frames(16);
    // The position counts from the start of the sound, not from the request: 16 frames are 0.25 s.
    EXPECT_NEAR(s.time(), 0.25f, 1e-5);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0);
    rig.frames(1);
    EXPECT_EQ(rig.voicesOf(s), 0);

    // A stop during the wait cancels the start; a second delayed play restarts the wait.
    s.playDelayed(0.25f);
    rig.frames(8);
    s.stop();
    rig.frames(32);
    EXPECT_FALSE(s.isPlaying());
    // Still the one Start from the first play; the cancelled wait added none.
    EXPECT_EQ(rig.record->count(Kind::Start, "second"), 1);
    s.playDelayed(0.25f);
    rig.frames(8);
    s.playDelayed(0.25f);
    // The second request came 8 frames into a 16-frame wait. 15 frames later, 23 after the first
    // request, the source must still be silent, so the wait began anew; the 16th starts it.
    rig.frames(15);
    EXPECT_FALSE(s.isSounding());
    rig.frames(1);
    EXPECT_TRUE(s.isSounding());
}

TEST(AudioSource, AClipEndsOnceUnlessItLoops) {
    Rig rig;
    AudioSource& once = rig.source("quarter");
    // Both sources use the same clip, so the End record below has to be told apart by its source
    // serial.
    AudioSource& looped = rig.source("quarter", true);
    rig.frames(1);
    const double t0 = rig.now();
    once.play();
    looped.play();
    rig.frames(15);
    EXPECT_TRUE(once.isPlaying());
    rig.frames(1);
    EXPECT_FALSE(once.isPlaying()) << "a quarter-second clip is over after a quarter second";
    const auto* end = rig.record->first(Kind::End, "quarter");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->source, once.serial());
    EXPECT_NEAR(end->realTime - t0, 0.25, 1e-6);

    // With the 16 frames before, the loop has run 88 frames or 1.375 s: five rounds of 0.25 s and
    // 0.125 s into the sixth.
    rig.frames(64 + 8);
    EXPECT_TRUE(looped.isSounding());
    EXPECT_NEAR(looped.time(), 0.125f, 1e-5) << "the loop wraps its play position";
    EXPECT_EQ(rig.record->count(Kind::End), 1) << "a looping clip never ends by itself";
    EXPECT_EQ(rig.voicesOf(looped), 1);
    EXPECT_EQ(rig.voicesOf(once), 0);
}

TEST(AudioSource, OneShotsPlayOverTheClipAndAStopSilencesBoth) {
    Rig rig;
    AudioSource& s = rig.source("long", true);
    rig.frames(1);
    s.play();
    rig.frames(16);
    s.playOneShot("quarter", 0.5f);
    s.playOneShot(); // the source's own clip, once
    EXPECT_EQ(s.oneShotCount(), 2);
    EXPECT_NEAR(s.time(), 0.25f, 1e-5) << "a one-shot leaves the clip's position alone";
    rig.frames(1);
    // The looping clip, the quarter-second one-shot and the one-shot of the source's own clip.
    ASSERT_EQ(rig.voicesOf(s), 3);
    // Starts at a value no voice should have, so a missing voice fails the check below.
    float quarterGain = -1;
    for (const AudioVoice& v : rig.record->voices())
        if (v.clip->name() == "quarter") quarterGain = v.gain;
    EXPECT_NEAR(quarterGain, 0.5f, 1e-6) << "volume times the one-shot's scale";
    const auto* call = rig.record->first(Kind::PlayOneShot, "quarter");
    ASSERT_NE(call, nullptr);
    EXPECT_FLOAT_EQ(call->value, 0.5f);

    // 17 frames have now passed since the one-shots began. The quarter clip needs 16; the other
    // one-shot is the four-second clip and is still going.
    rig.frames(16);
    EXPECT_EQ(s.oneShotCount(), 1) << "the quarter-second one-shot is over, the clip plays on";
    EXPECT_TRUE(s.isSounding());
    s.stop();
    EXPECT_EQ(s.oneShotCount(), 0);
    rig.frames(1);
    EXPECT_EQ(rig.voicesOf(s), 0);

    // A stopped source plays one-shots too, and no more than its limit at once.
    for (int i = 0; i < AudioSource::kMaxOneShots + 3; ++i) s.playOneShot("second");
    // Three more were asked for than the limit allows, and the count must stop at the limit.
    EXPECT_EQ(s.oneShotCount(), AudioSource::kMaxOneShots);
    EXPECT_FALSE(s.isPlaying()) << "one-shots are not the source's own clip";
    rig.frames(1);
    EXPECT_EQ(rig.voicesOf(s), AudioSource::kMaxOneShots);
}

TEST(AudioSource, PauseHoldsThePositionAndTheDelayUntilUnPause) {
    Rig rig;
    AudioSource& s = rig.source("long");
    AudioSource& waiting = rig.source("long");
    rig.frames(1);
    s.play();
    s.playOneShot("second");
    waiting.playDelayed(0.5f);
    // Brings the first source to 0.25 s and uses up 16 of the 32 frames the second one waits.
    rig.frames(16);
    s.pause();
    waiting.pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    // One second of pause is as long as the whole one-shot, so it would be over by now if it had
    // kept running.
    rig.frames(64);
    EXPECT_NEAR(s.time(), 0.25f, 1e-5);
    EXPECT_EQ(s.oneShotCount(), 1) << "a paused one-shot waits too";
    EXPECT_EQ(rig.voicesOf(s), 0) << "paused sources are silent";
    EXPECT_FALSE(waiting.isSounding());
    s.unPause();
    waiting.unPause();
    rig.frames(15);
    EXPECT_FALSE(waiting.isSounding()) << "a quarter second of the delay was still due";
    rig.frames(1);
    EXPECT_TRUE(waiting.isSounding());
    // 0.25 s from before the pause and 16 frames after it; the paused second adds nothing.
    EXPECT_NEAR(s.time(), 0.5f, 1e-5);
    // One call for each of the two sources.
    EXPECT_EQ(rig.record->count(Kind::Pause), 2);
    EXPECT_EQ(rig.record->count(Kind::UnPause), 2);
}

TEST(AudioSource, PitchScalesPlayTimeAndSoundGoesOnWhenTheGameTimeStops) {
    Rig rig;
    AudioSource& fast = rig.source("second");
    AudioSource& held = rig.source("second");
    rig.frames(1);
    fast.setPitch(2);
    held.setPitch(0);
    fast.play();
    held.play();
    rig.runner.world().time().setTimeScale(0); // a paused game still plays its sound
    // 16 frames are 0.25 s of real time, which pitch 2 turns into 0.5 s of the clip. Another 16
    // bring it to its end at 1 s.
    rig.frames(16);
    EXPECT_NEAR(fast.time(), 0.5f, 1e-5);
    EXPECT_EQ(held.time(), 0) << "pitch 0 holds the position";
    rig.frames(16);
    EXPECT_FALSE(fast.isPlaying()) << "a one-second clip at pitch 2 lasts half a second";
    EXPECT_TRUE(held.isPlaying());

    struct Case {
        float written;
        float volume;
        float pitch;
    };
    // The same number is written to both settings. Volume is held to 0..1 and pitch to 0..3, so 7
    // becomes 1 and 3. A NaN turns into silence for the volume but into normal speed for the
    // pitch.
    const Case cases[] = {{0.5f, 0.5f, 0.5f}, {-1, 0, 0}, {2, 1, 2}, {7, 1, 3},
                          {std::numeric_limits<float>::quiet_NaN(), 0, 1}};
    for (const Case& c : cases) {
        held.setVolume(c.written);
        held.setPitch(c.written);
        EXPECT_EQ(held.volume(), c.volume) << c.written;
        EXPECT_EQ(held.pitch(), c.pitch) << c.written;
        // Pitch is written after volume, so its record must be the newest.
        EXPECT_EQ(rig.record->calls().back().kind, Kind::Pitch);
    }
    EXPECT_EQ(rig.record->last(Kind::Volume, "second")->volume, 0) << "the record keeps the volume as applied";
}

TEST(AudioSource, SwitchedOffSourcesStopAndRefuseToPlay) {
    Rig rig;
    AudioSource& s = rig.source("long", true);
    rig.frames(1);
    s.play();
    rig.frames(4);
    s.gameObject().setActive(false);
    // No frame has run since the object was switched off: the source must stop at once.
    EXPECT_FALSE(s.isPlaying());
    LogCapture log;
    s.play();
    s.play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(log.count("cannot play"), 1) << "logged once";
    s.gameObject().setActive(true);
    // Playing works right after the object is switched on again, with no frame in between.
    s.play();
    EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSource, SourcesComeFromSceneDataAndPlayOnAwake) {
    Rig rig;
    std::string error;
    ASSERT_TRUE(rig.runner.loadSceneText(R"({"objects": [{"id": 1, "name": "Music", "components": [
        {"type": "AudioSource", "fields": {"clip": "long", "volume": 0.7, "loop": true, "playOnAwake": true,
                                           "output": "PlayMood"}}]}]})",
                                         "music.json", error))
        << error;
    rig.frames(2);
    ASSERT_EQ(rig.record->voices().size(), 1u);
    const AudioVoice& v = rig.record->voices().front();
    EXPECT_EQ(v.clip->name(), "long");
    EXPECT_TRUE(v.loop);
    // The gain equals the source's own volume because no mixer group has been changed from its
    // default here.
    EXPECT_NEAR(v.gain, 0.7f, 1e-6);
    EXPECT_NEAR(v.position, 2 * kDt, 1e-6) << "started at the load, before the first frame";

    const nlohmann::json dump = rig.runner.dump();
    ASSERT_EQ(dump["objects"].size(), 1u);
    const nlohmann::json& sound = dump["objects"][0]["sounds"][0];
    EXPECT_EQ(sound["clip"], "long");
    EXPECT_EQ(sound["state"], "playing");
    EXPECT_NEAR(sound["volume"].get<double>(), 0.7, 1e-6);
}

TEST(AudioClipLibrary, UnknownNamesGetDistinctPlaceholdersAndBadTablesNameTheField) {
    AudioClipLibrary library;
    std::string error;
    // A table without clips is valid, so every name asked for below is unknown to it.
    ASSERT_TRUE(library.setTableText("{}", "empty.json", error)) << error;
    auto a = library.get("door-slam");
    auto b = library.get("door-creak");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->placeholder());
    // The tone differs by name, so two missing sounds can be told apart by ear.
    EXPECT_NE(a->tone()->frequency, b->tone()->frequency);
    EXPECT_EQ(library.get("door-slam"), a) << "one clip per name";
    EXPECT_EQ(library.get(""), nullptr);
    EXPECT_FALSE(a->samples().empty());

    struct Case {
        const char* table;
        const char* mention;
    };
    // Each message must name the file and also contain the given text. The rows cover a path
    // leading out of the folder, numbers out of range, a clip with both file and tone, an unknown
    // waveform, an unknown key and a root that is no object.
    const Case cases[] = {
        {R"({"clips": {"x": {"file": "../secret.wav"}}})", "'x'"},
        {R"({"clips": {"x": {"tone": {"frequency": -5}}}})", "frequency"},
        {R"({"clips": {"x": {"tone": {"duration": 1e9}}}})", "duration"},
        {R"({"clips": {"x": {"file": "a.wav", "tone": {}}}})", "either"},
        {R"({"clips": {"x": {"tone": {"waveform": "organ"}}}})", "waveform"},
        {R"({"clip": {}})", "unknown key 'clip'"},
        {R"([1, 2])", "expected an object"},
    };
    for (const Case& c : cases) {
        AudioClipLibrary bad;
        std::string message;
        EXPECT_FALSE(bad.setTableText(c.table, "sounds.json", message)) << c.table;
        EXPECT_NE(message.find("sounds.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.mention), std::string::npos) << message;
    }
}

TEST(AudioMixer, DecibelsMapFromLinearGainsAndGroupsMultiply) {
    struct Case {
        float gain;
        float decibels;
    };
    // The rule is 20 * log10(gain): 0.5 gives -6.02 and 0.1 gives -20. The scale ends at -80 dB,
    // which is a gain of 0.0001; zero, negative gains and NaN have no usable logarithm and land
    // there too.
    const Case cases[] = {{1, 0},          {0.5f, -6.0206f}, {0.1f, -20},
                          {0.0001f, -80},  {0, -80},          {-1, -80},
                          {10, 20},        {std::numeric_limits<float>::quiet_NaN(), -80}};
    for (const Case& c : cases) EXPECT_NEAR(AudioMixer::gainToDecibels(c.gain), c.decibels, 1e-3) << c.gain;
    // Only gains inside the unclamped range can survive the way back. NaN fails both comparisons
    // and is skipped.
    for (const Case& c : cases)
        if (c.gain >= 0.0001f && c.gain <= 10) {
            EXPECT_NEAR(AudioMixer::decibelsToGain(c.decibels), c.gain, 1e-5);
        }
    // Anything below -80 dB counts as -80, so the gain never gets down to 0.
    EXPECT_NEAR(AudioMixer::decibelsToGain(-200), 0.0001f, 1e-9);

    Rig rig;
    AudioSource& play = rig.source("long", true, "PlayMood");
    AudioSource& menu = rig.source("long", true);
    play.setVolume(0.8f);
    AudioMixer& mixer = *rig.runner.world().service<AudioMixer>();
    EXPECT_TRUE(mixer.setFloat("PlayMood", AudioMixer::gainToDecibels(0.5f)));
    // Source volume times group gain: 0.8 * 0.5. The other source is not in that group and stays
    // at 1.
    EXPECT_NEAR(play.effectiveVolume(), 0.4f, 1e-5);
    EXPECT_NEAR(menu.effectiveVolume(), 1.0f, 1e-5);
    EXPECT_TRUE(mixer.setFloat("Master", -80));
    EXPECT_NEAR(play.effectiveVolume(), 0.8f * 0.5f * 0.0001f, 1e-9) << "Master holds every group";
    EXPECT_NEAR(menu.effectiveVolume(), 0.0001f, 1e-7);
    float db = 0;
    EXPECT_TRUE(mixer.getFloat("Master", db));
    EXPECT_EQ(db, -80);
    // An out-of-range value is accepted and clamped, so the call still returns true; only an
    // unknown name or a NaN returns false.
    EXPECT_TRUE(mixer.setFloat("Master", -300));
    EXPECT_TRUE(mixer.getFloat("Master", db));
    EXPECT_EQ(db, -80) << "clamped to -80 dB";

    LogCapture log;
    EXPECT_FALSE(mixer.setFloat("Music", 0));
    EXPECT_FALSE(mixer.setFloat("Music", 0));
    // Two failed calls with the same unknown name give one log line.
    EXPECT_EQ(log.count("Music"), 1);
    EXPECT_FALSE(mixer.setFloat("PlayMood", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(mixer.getFloat("PlayMood", db));
    EXPECT_NEAR(db, -6.0206f, 1e-3) << "a NaN leaves the value as it was";
}

TEST(AudioDevice, WithoutASoundDeviceTheGameRunsSilentAndSaysSoOnce) {
    // The tests run with SDL's dummy audio driver, which counts as no device.
    LogCapture log;
    // A bare World lets the test give the AudioSystem an SDL backend in place of the recording one
    // that Rig relies on. Mixer, audio system and clip table are therefore set up by hand.
    World world;
    world.serviceOrDefault<AudioMixer>();
    auto backend = std::make_unique<SdlMixerAudioBackend>();
    EXPECT_FALSE(backend->hasDevice());
    world.addSystem(std::make_unique<AudioSystem>(world, std::move(backend)));
    std::string error;
    ASSERT_TRUE(world.serviceOrDefault<AudioClipLibrary>().setTableText(kTable, "test-sounds.json", error)) << error;
    Object& o = world.createObject("Music");
    auto& s = o.addComponent<AudioSource>();
    s.setClip("quarter");
    s.setLoop(true);
    world.runFrame(kDt);
    s.play();
    s.playOneShot("second");
    // 40 frames are 0.625 s: two full rounds of the quarter-second loop and 0.125 s into the
    // third.
    for (int i = 0; i < 40; ++i) world.runFrame(kDt);
    EXPECT_TRUE(s.isPlaying()) << "sources keep their state without a device";
    EXPECT_NEAR(s.time(), 0.125f, 1e-5);
    EXPECT_EQ(log.count("running silent"), 1);
    // Nothing is recorded with this backend, so the state is read from the source itself.
    EXPECT_EQ(world.system<AudioSystem>()->recording(), nullptr);
}
