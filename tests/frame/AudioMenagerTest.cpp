// The mixer control's fades, on real time.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRunner.h"
#include "frame/AudioMenager.h"

using namespace kestrune::engine;
using Kestrune_456::AudioMenager;

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct MixerWorld {
    SceneRunner runner;
    World& w = runner.world();
    AudioMixer* mixer = w.service<AudioMixer>();
    AudioMenager* menager = nullptr;

    MixerWorld() {
        EXPECT_NE(mixer, nullptr);
        w.time().setTimeScale(0); // the pause: the fades go on
        menager = &w.createObject("Audio").addComponent<AudioMenager>();
    }
    float db(const char* p) const {
        float v = 12345;
        EXPECT_TRUE(mixer->getFloat(p, v)) << p;
        return v;
    }
    void frame() { runner.runFrame(kDt); }
};

} // namespace

// At creation "PlayMood" is set to 0 dB, which is full volume: that is the written value, kept on purpose.
TEST(AudioMenager, MuteSoundWritesZeroDecibelsWhichIsFullVolume) {
    MixerWorld m;
    m.mixer->setFloat("PlayMood", -30);
    m.menager->MuteSound();
    EXPECT_EQ(m.db("PlayMood"), 0.0f);
    EXPECT_EQ(m.menager->desibleAudioMaster, 0.0f);
}

// The fade laws: a rise of 0.5 per second up to the play group's target, then held there (within one
// frame's rise); cleared at gain 0.5 it falls for 0.8 s and then jumps to -80 dB.
TEST(AudioMenager, PlayGroupRisesAtHalfPerSecondAndFallsForPointEightSecondsThenToMinusEighty) {
    MixerWorld m;
    AudioMenager& a = *m.menager;
    a.PlayMoodAudio = 0.5f;
    a.MasterAudioPlay = true;
    m.frame();
    EXPECT_FLOAT_EQ(a.desibleAudioMaster, 0.5f * kDt);
    EXPECT_NEAR(m.db("PlayMood"), 20 * std::log10(0.5f * kDt), 1e-3f);
    for (int i = 0; i < 59; ++i) m.frame();
    EXPECT_NEAR(a.desibleAudioMaster, 0.5f, 0.5f * kDt + 1e-5f) << "0.5 after 1 s";
    for (int i = 0; i < 120; ++i) {
        m.frame();
        ASSERT_GE(a.desibleAudioMaster, 0.5f - 1e-6f);
        ASSERT_LE(a.desibleAudioMaster, 0.5f + 0.5f * kDt + 1e-6f);
    }

    a.desibleAudioMaster = 0.5f;
    a.MasterAudioPlay = false;
    int fell = 0;
    while (m.db("PlayMood") > AudioMixer::kMinDecibels && fell < 200) {
        m.frame();
        ++fell;
        if (m.db("PlayMood") > AudioMixer::kMinDecibels) {
            ASSERT_LT(m.db("PlayMood"), 20 * std::log10(0.5f) + 1e-3f);
            ASSERT_GT(m.db("PlayMood"), -20.01f) << "no lower than 0.1 before the jump";
        }
    }
    EXPECT_NEAR(fell * kDt, 0.8f, 1.5f * kDt) << "falls for 0.8 s";
    EXPECT_FLOAT_EQ(a.desibleAudioMaster, AudioMenager::kFloorGain);
    for (int i = 0; i < 30; ++i) m.frame();
    EXPECT_EQ(m.db("PlayMood"), -80.0f) << "and stays there";
}

// Bad values never reach the mixer as minus infinity or NaN: gains of 0 and below read as -80 dB.
TEST(AudioMenager, GainsOfZeroAndBelowAreWrittenAsMinusEightyDecibels) {
    struct Case {
        float master;
        float playMood;
    };
    for (const Case c : {Case{0, 0}, Case{-1, -2}, Case{0.25f, 0}}) {
        SCOPED_TRACE(c.master);
        MixerWorld m;
        m.menager->MasterAudio = c.master;
        m.menager->PlayMoodAudio = c.playMood;
        m.menager->MasterAudioPlay = true;
        for (int i = 0; i < 5; ++i) m.frame();
        const float master = m.db("Master");
        EXPECT_FALSE(std::isnan(master) || std::isinf(master));
        EXPECT_NEAR(master, std::max(-80.0f, 20 * std::log10(std::max(c.master, 0.0001f))), 1e-3f);
        EXPECT_GT(m.menager->PlayMoodAudio, 0) << "raised to 0.0001";
        const float mood = m.db("PlayMood");
        EXPECT_FALSE(std::isnan(mood) || std::isinf(mood));
        EXPECT_GE(mood, -80.0f);
    }
}
