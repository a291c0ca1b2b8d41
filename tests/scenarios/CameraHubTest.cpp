// The demo world's camera rig and sound hub: 285 numbered sources with their placeholder clips,
// the camera on the boy while he walks, and a picture of it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRunner.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"
#include "frame/SingalDustDrop.h"
#include "player/Play_Boy.h"
#include "support/SkipTitle.h"
#include "support/TempFolder.h"

using namespace kestrune::engine;
using Kestrune_456::Camera_Zoom;
using Kestrune_456::Play_Boy;

namespace {

// Loads the demo world and looks up the two components the tests use. The constructor can only use
// EXPECT, since a fatal assertion needs to return from a plain void function, so a failed load
// does not stop the test; the tests therefore check the pointers before using them. Both point
// into the runner's world and must not outlive this struct.
struct DemoWorld {
    SceneRunner runner;
    Camera_Zoom* hub = nullptr;
    Play_Boy* boy = nullptr;

    explicit DemoWorld(const char* script) {
        std::string error;
        EXPECT_TRUE(runner.setInputScript(script, "camera-walk.txt", error)) << error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        kestrune::test::skipTitle(runner.world());
        hub = runner.world().findFirst<Camera_Zoom>();
        boy = runner.world().findFirst<Play_Boy>();
    }
};

} // namespace

TEST(CameraHubScenario, TheHubHoldsTwoHundredEightyFiveDistinctRecordedClipsAndPlaysThemByNumber) {
    // Must exist before the world is loaded, or a message logged during loading would be missed by
    // the check after the loop.
    LogCapture log;
    DemoWorld d("");
    ASSERT_NE(d.hub, nullptr);
    ASSERT_EQ(d.hub->SoundSources.size(), 285u);
    std::vector<float> lengths;
    for (int n = 0; n < 285; ++n) {
        AudioSource* s = d.hub->SoundSources[static_cast<size_t>(n)].get();
        ASSERT_NE(s, nullptr) << n;
        // The longest name, "sound-284", takes nine characters and a terminator, so it fits;
        // number 7 becomes "sound-007".
        char name[16];
        std::snprintf(name, sizeof name, "sound-%03d", n);
        EXPECT_EQ(s->clip(), name);
        const AudioClip* clip = s->clipData();
        ASSERT_NE(clip, nullptr) << n;
        EXPECT_FALSE(clip->placeholder()) << name << " comes from its file";
        EXPECT_GT(clip->length(), 0.1f);
        EXPECT_LT(clip->length(), 0.3f);
    }
    EXPECT_FALSE(log.contains("placeholder tone instead"));

    d.runner.runFrames(2);
    auto* record = d.runner.world().system<AudioSystem>()->recording();
    ASSERT_NE(record, nullptr);
    // Clears what the first frames recorded, so that the total below counts just the calls made
    // here.
    record->clear();
    // First index, last index and one past the end: two plays are recorded, and the third call
    // leaves only a log line.
    d.hub->Play(0);
    d.hub->Play(284);
    d.hub->Play(285);
    EXPECT_EQ(record->count(AudioCall::Kind::Play, "sound-000"), 1);
    EXPECT_EQ(record->count(AudioCall::Kind::Play, "sound-284"), 1);
    EXPECT_EQ(record->count(AudioCall::Kind::Play), 2);
    EXPECT_TRUE(log.contains("sound number 285 is not in its list of 285 sounds; ignored"));
    // The level root reaches the hub, as level components do.
    auto* access = d.runner.world().findFirst<Kestrune_456::AccessGetScript>();
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->Camera_.get(), d.hub);
}

TEST(CameraHubScenario, TheCameraKeepsTheWalkingBoyInViewAndShakesOnV) {
    // Right is held for 170 frames, a little under three seconds. The tap at 220 falls between the
    // two loops below, which stop at 215 and 225, so the same flag is seen before and after it.
    DemoWorld d("30 press right\n200 release right\n220 tap v\n");
    ASSERT_NE(d.hub, nullptr);
    ASSERT_NE(d.boy, nullptr);
    auto* cam = d.hub->gameObject().getComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->follow.get(), &d.boy->transform());
    const float startX = d.boy->transform().position().x;
    for (int f = 0; f < 215; ++f) d.runner.runFrame(1.0f / 60);
    const Vector3 boy = d.boy->transform().position();
    const Vector3 at = cam->transform().position();
    EXPECT_GT(boy.x, startX + 5) << "he walked past the dust zone";
    // Walking under the low ceiling raised its dust: three puffs, made by the zone's emitter.
    auto* zone = d.runner.world().find("World/Ceiling Dust Zone");
    ASSERT_NE(zone, nullptr);
    auto* dust = zone->getComponent<Kestrune_456::DropDust>();
    ASSERT_NE(dust, nullptr);
    // The search covers the whole world, so a puff made anywhere else would break the count, and
    // the parent check ties each one to this zone.
    std::vector<Kestrune_456::SingalDustDrop*> puffs;
    d.runner.world().findAll(puffs);
    EXPECT_EQ(puffs.size(), 3u);
    for (auto* p : puffs) EXPECT_EQ(p->transform().parent(), &zone->transform());
    // Compared with the boy's place plus the camera's own offset, so retuning the offset does not
    // break the test; only the lag is bounded, more loosely along the walk than in height.
    EXPECT_NEAR(at.x, boy.x + cam->followOffset.x, 1.5f) << "the damped follow trails a little";
    EXPECT_NEAR(at.y, boy.y + cam->followOffset.y, 1.0f);
    EXPECT_FALSE(d.hub->flipFrame);
    for (int f = 0; f < 10; ++f) d.runner.runFrame(1.0f / 60);
    EXPECT_TRUE(d.hub->flipFrame);
    EXPECT_GT(cam->amplitudeGain, 0.8f);

    const kestrune::test::TempFolder folder;
    const auto file = folder / "camera-hub.png";
    // Fatal on failure, since asking for the size of a file that is not there throws. The size
    // only shows that a picture was written, not what is in it.
    ASSERT_TRUE(d.runner.screenshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}
