// The music tracks, on real time.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRunner.h"
#include "frame/BackroundMusic.h"

using namespace kestrune::engine;
using Kestrune_456::BackroundMusic;

namespace {
constexpr float kDt = 1.0f / 60.0f;
} // namespace

// The music: the second track at the start, then the first and the second in turn every `dely` seconds
// of real time, also while game time is held.
TEST(BackroundMusic, TwoTracksAlternateEveryDelaySecondsOfRealTime) {
    SceneRunner runner;
    World& w = runner.world();
    auto* record = w.system<AudioSystem>()->recording();
    ASSERT_NE(record, nullptr);
    w.time().setTimeScale(0);
    Object& o = w.createObject("Music");
    auto& one = w.createObject("Track 1", &o.transform()).addComponent<AudioSource>();
    auto& two = w.createObject("Track 2", &o.transform()).addComponent<AudioSource>();
    one.setClip("sound-001");
    two.setClip("sound-002");
    o.setActive(false);
    auto& music = o.addComponent<BackroundMusic>();
    music.backround1 = &one;
    music.backround2 = &two;
    music.dely = 2;
    o.setActive(true);
    for (int i = 0; i < 7 * 60 + 5; ++i) runner.runFrame(kDt);
    std::vector<std::pair<std::string, double>> plays;
    for (const auto& e : record->calls())
        if (e.kind == AudioCall::Kind::Play) plays.emplace_back(e.object, e.realTime);
    ASSERT_EQ(plays.size(), 4u);
    const char* order[] = {"Track 2", "Track 1", "Track 2", "Track 1"};
    for (size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plays[i].first, order[i]);
        if (i > 0) {
            EXPECT_NEAR(plays[i].second - plays[i - 1].second, 2.0, 1.5 * kDt);
        }
    }
}
