// The sound hub's operations, timed on the recording backend through the real loop.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Sequence.h"
#include "support/HubRig.h"

namespace {

using kestrune::engine::LogCapture;
using kestrune::test::HubRig;
using Kind = HubRig::Kind;
constexpr double kDt = HubRig::kDt;

struct SoundHub : ::testing::Test {
    HubRig r;
    Kestrune_456::Camera_Zoom& hub = *r.hub;
};

TEST_F(SoundHub, PlayStopVolumeAndDelayedPlayReachTheNumberedSourceAtOnce) {
    const double t0 = r.now();
    hub.Play(5);
    hub.Volume(8, 0.25f);
    hub.DelyPlay(6, 0.5f);
    hub.Play(9);
    hub.Stop(9);
    EXPECT_EQ(r.times(Kind::Play, 5), std::vector<double>{t0});
    EXPECT_TRUE(r.playing(5));
    EXPECT_FLOAT_EQ(r.volume(8), 0.25f);
    EXPECT_EQ(r.stops(9), 1);
    EXPECT_FALSE(r.playing(9));
    ASSERT_EQ(r.count(Kind::PlayDelayed, 6), 1);
    EXPECT_FLOAT_EQ(r.record->first(Kind::PlayDelayed, HubRig::clip(6))->value, 0.5f);
    // The delayed start is the source's own: it begins sounding half a second later.
    r.frames(31);
    EXPECT_EQ(r.count(Kind::Start, 6), 0);
    r.frames(2);
    EXPECT_EQ(r.count(Kind::Start, 6), 1);
    // Nothing else was touched.
    EXPECT_EQ(r.plays(4) + r.plays(6) + r.plays(10), 0);
    // A paused source holds its place (the tomb's grinding sound).
    r.sources[171]->setLoop(true);
    hub.Play(171);
    r.frames(4);
    hub.Pause(171);
    const float held = r.sources[171]->time();
    r.frames(8);
    EXPECT_TRUE(r.sources[171]->isPaused());
    EXPECT_GT(held, 0);
    EXPECT_EQ(r.sources[171]->time(), held);
}

TEST_F(SoundHub, DelayedStopsRunOutInScaledTimeAndStopWhateverPlaysThen) {
    // DelyStop(n, 2) and a restart 1 s later: the sound stops 1 s after it restarted.
    hub.Play(20);
    const double t0 = r.now();
    hub.DelyStop(20, 2);
    r.until(t0 + 1);
    hub.Play(20);
    r.until(t0 + 2 - kDt);
    EXPECT_EQ(r.stops(20), 0);
    r.until(t0 + 2 + kDt);
    ASSERT_EQ(r.stops(20), 1);
    EXPECT_NEAR(r.times(Kind::Stop, 20)[0], t0 + 2, kDt);

    // Time scale 0 holds a pending stop; two pending stops are both kept (never cancelled).
    r.record->clear();
    const double t1 = r.now();
    hub.DelyStop(21, 1);
    hub.DelyStop(21, 1.5f);
    r.runner.world().time().setTimeScale(0);
    r.frames(128);
    EXPECT_EQ(r.stops(21), 0);
    r.runner.world().time().setTimeScale(1);
    r.until(t1 + 2);
    EXPECT_EQ(r.stops(21), 2);
}

TEST_F(SoundHub, LoopSoundTakesTurnsOncePerPeriodAndEndsAtOnceOrHalfASecondLater) {
    struct Case {
        float period;
        bool wait;
    };
    for (const Case c : {Case{3.4f, false}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.period);
        HubRig rig;
        auto& h = *rig.hub;
        bool change = false;
        float time = 0;
        const double t0 = rig.now();
        const int frames = static_cast<int>(std::ceil(c.period * 64 * 2.5));
        for (int i = 0; i < frames; ++i) {
            rig.frames(1);
            h.LoopSound(30, 31, change, c.period, time, c.wait);
        }
        // Starts on the first frame at which the timer exceeds the period: `index` first.
        const auto first = rig.times(Kind::Play, 30);
        const auto second = rig.times(Kind::Play, 31);
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(second.size(), 1u);
        const double firstAt = first[0] - t0;
        EXPECT_GT(firstAt, c.period);
        EXPECT_LE(firstAt, c.period + kDt + 1e-9);
        EXPECT_NEAR(second[0] - first[0], c.period, 2 * kDt);
        EXPECT_FALSE(change) << "two starts flip the turn back";

        const double end = rig.now();
        h.LoopSound(30, 31, change, 0, time, c.wait);
        EXPECT_FALSE(change);
        EXPECT_EQ(time, 0);
        if (!c.wait) {
            EXPECT_EQ(rig.stops(30), 1);
            EXPECT_EQ(rig.stops(31), 1);
        } else {
            EXPECT_EQ(rig.stops(30), 0);
            rig.until(end + 0.5 + kDt);
            ASSERT_EQ(rig.stops(30), 1);
            ASSERT_EQ(rig.stops(31), 1);
            EXPECT_NEAR(rig.times(Kind::Stop, 30)[0], end + 0.5, kDt);
        }
    }
}

TEST_F(SoundHub, DistanceLoopVolumesFollowTheListenerAndItsEndClipPlaysOnlyInRange) {
    struct Case {
        float distance;
        float maxVolume;
        float expected; // both volumes after one step (-1: left alone)
    };
    const Case cases[] = {
        {0, 1, 0.9f},    // |(0 - 15) * 0.06|
        {5, 1, 0.6f},
        {5, 0.5f, -1},   // at or above the cap: left as it was
        {15, 1, -1},     // out of hearing
        {40, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        HubRig rig;
        auto& h = *rig.hub;
        h.Volume(40, 0.33f);
        h.Volume(41, 0.33f);
        bool change = false;
        float time = 0;
        rig.frames(1);
        h.LoopSoundDistanceVolume(40, 41, 42, change, 2, time, c.distance, c.maxVolume);
        const float want = c.expected < 0 ? 0.33f : c.expected;
        EXPECT_NEAR(rig.volume(40), want, 1e-5);
        EXPECT_NEAR(rig.volume(41), want, 1e-5);
        // The loop takes turns whatever the distance.
        for (int i = 0; i < 140; ++i) {
            rig.frames(1);
            h.LoopSoundDistanceVolume(40, 41, 42, change, 2, time, c.distance, c.maxVolume);
        }
        EXPECT_EQ(rig.plays(40), 1);

        // Ending with an end clip: in range it plays at the distance volume and the pair stops
        // 0.3 s later; out of range nothing happens and the pair keeps sounding.
        h.Play(41);
        const double end = rig.now();
        h.LoopSoundDistanceVolume(40, 41, 42, change, 0, time, c.distance, c.maxVolume);
        rig.until(end + 0.3 + 2 * kDt);
        const bool inRange = c.distance < 15;
        EXPECT_EQ(rig.plays(42), inRange ? 1 : 0);
        EXPECT_EQ(rig.stops(41), inRange ? 1 : 0);
        if (inRange) {
            EXPECT_NEAR(rig.volume(42), std::fabs((c.distance - 15) * 0.06f), 1e-5);
            EXPECT_NEAR(rig.times(Kind::Stop, 41)[0], end + 0.3, kDt);
        }
    }
    // Without an end clip the pair stops at once and falls silent.
    bool change = true;
    float time = 1;
    hub.LoopSoundDistanceVolume(43, 44, 0, change, 0, time, 3, 1);
    EXPECT_EQ(r.stops(43), 1);
    EXPECT_EQ(r.stops(44), 1);
    EXPECT_EQ(r.volume(43), 0);
    EXPECT_EQ(r.volume(44), 0);
    EXPECT_FALSE(change);
}

TEST_F(SoundHub, SpeedOfSoundChainsItsTwoClipsByPlayPositionAndStopsThemTogether) {
    // Clip lengths of the placeholders: 48 is 0.22 s, 49 is 0.24 s; mixing 0.05 s before each end.
    int state = 0;
    hub.SpeedOfSound(48, 49, state, 0.5f, 0.7f, 0.05f, true);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(r.plays(48), 1);
    EXPECT_FLOAT_EQ(r.volume(48), 0.5f);
    EXPECT_NEAR(hub.FirstClipLength, r.sources[48]->clipLength(), 1e-6);
    EXPECT_NEAR(hub.NextClipLength, r.sources[49]->clipLength(), 1e-6);
    ASSERT_GT(hub.FirstClipLength, 0.1f);

    std::vector<int> states;
    for (int i = 0; i < 64; ++i) {
        r.frames(1);
        hub.SpeedOfSound(48, 49, state, 0.5f, 0.7f, 0.05f, true);
        if (states.empty() || states.back() != state) states.push_back(state);
    }
    EXPECT_GE(states.size(), 3u) << "the chain went back and forth";
    EXPECT_EQ(states[0], 1);
    EXPECT_EQ(states[1], 2);
    EXPECT_FLOAT_EQ(r.sources[48]->pitch(), 1.3f);
    EXPECT_FLOAT_EQ(r.sources[49]->pitch(), 1.3f);
    EXPECT_GE(r.plays(49), 1);
    EXPECT_GE(r.plays(48), 2);

    // At full speed pitch and volume are left as they are.
    hub.Volume(48, 0.9f);
    hub.Volume(49, 0.9f);
    for (int i = 0; i < 20; ++i) {
        r.frames(1);
        hub.SpeedOfSound(48, 49, state, 1.2f, 2.0f, 0.05f, true);
    }
    EXPECT_FLOAT_EQ(r.sources[48]->pitch(), 1.3f);
    EXPECT_FLOAT_EQ(r.volume(48), 0.9f);

    hub.SpeedOfSound(48, 49, state, 0, 0, 0, false);
    EXPECT_EQ(state, 0);
    EXPECT_FALSE(r.playing(48));
    EXPECT_FALSE(r.playing(49));
    EXPECT_FLOAT_EQ(r.sources[48]->pitch(), 1);
    EXPECT_FLOAT_EQ(r.sources[49]->pitch(), 1);
}

TEST_F(SoundHub, NumbersOutsideTheListAreLoggedOnceEachAndChangeNothing) {
    LogCapture log;
    int state = 0;
    bool change = false;
    float time = 0;
    for (int i = 0; i < 3; ++i) {
        hub.Play(285);
        hub.Play(-1);
        hub.Stop(1000);
        hub.Volume(300, 1);
        hub.DelyPlay(285, 1);
        hub.DelyStop(-7, 0.1f);
        hub.SpeedOfSound(400, 401, state, 0.5f, 1, 0.1f, true);
        hub.LoopSound(284, 285, change, 0.01f, time, false);
        r.frames(2);
    }
    EXPECT_EQ(log.count("sound number 285 is not in its list of 285 sounds"), 1);
    EXPECT_EQ(log.count("sound number -1 is not"), 1);
    EXPECT_EQ(log.count("sound number 1000 is not"), 1);
    EXPECT_EQ(log.count("sound number -7 is not"), 1);
    EXPECT_TRUE(log.contains("Camera_Zoom on 'Rig'"));
    // The valid half of the loop still plays.
    EXPECT_GE(r.plays(284), 1);

    // An empty entry is skipped silently, by every operation.
    log.clear();
    hub.SoundSources[10] = nullptr;
    hub.Play(10);
    hub.Volume(10, 0.5f);
    hub.ResetChoiceLevel();
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(r.plays(10), 0);
}

TEST_F(SoundHub, BloodSprayAndStoneCrashPlayOneOfEachRangeThenTheirFixedSounds) {
    std::vector<int> sprays(4), crashes(4), crumbs(2);
    for (int i = 0; i < 200; ++i) {
        r.record->clear();
        hub.BloodSpray();
        hub.StoneCrash();
        int picked = 0;
        for (int n = 80; n <= 83; ++n) {
            sprays[n - 80] += r.plays(n);
            picked += r.plays(n);
        }
        EXPECT_EQ(picked, 1);
        picked = 0;
        for (int n = 55; n <= 58; ++n) {
            crashes[n - 55] += r.plays(n);
            picked += r.plays(n);
        }
        EXPECT_EQ(picked, 1);
        crumbs[0] += r.plays(37);
        crumbs[1] += r.plays(38);
        EXPECT_EQ(r.plays(37) + r.plays(38), 1);
        EXPECT_EQ(r.plays(103), 1);
        EXPECT_EQ(r.plays(93), 1);
        EXPECT_EQ(r.plays(79), 1);
    }
    // Both ends of each range come up.
    for (int c : sprays) EXPECT_GT(c, 20);
    for (int c : crashes) EXPECT_GT(c, 20);
    for (int c : crumbs) EXPECT_GT(c, 50);
}

TEST_F(SoundHub, WindFadesInToHalfOverFiveSecondsLoopsAndFadesOutBeforeStopping) {
    hub.wind = true;
    r.frames(1);
    EXPECT_EQ(r.plays(148), 1);
    EXPECT_TRUE(hub.volu);
    r.frames(64 * 3);
    EXPECT_NEAR(r.volume(147), 0.3f, 0.01f);
    r.frames(64 * 3);
    EXPECT_NEAR(hub.tast, 5, 0.02f);
    EXPECT_NEAR(r.volume(148), 0.5f, 0.01f);
    r.frames(64 * 14); // past the 15.4 s turn
    EXPECT_EQ(r.plays(147), 1);

    hub.wind = false;
    r.frames(64 * 2);
    EXPECT_NEAR(r.volume(147), 0.3f, 0.01f);
    EXPECT_EQ(r.stops(147), 0);
    r.frames(64 * 3 + 4);
    EXPECT_EQ(r.stops(147), 1);
    EXPECT_EQ(r.stops(148), 1);
    EXPECT_FALSE(hub.volu);
    EXPECT_FALSE(hub.windChange);
    EXPECT_EQ(hub.windTime, 0);
}

} // namespace
