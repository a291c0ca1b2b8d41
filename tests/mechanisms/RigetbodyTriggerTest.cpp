/*
 * Checks how RigetbodyTrigger releases a kinematic stone, catches it, lets it go and hangs it
 * back, as seen in the body type, the height and the sounds. The first two tests share a fixture
 * whose pointers are null until make() has run. The sound test builds its own stone in a HubRig
 * and plays a table of events in order, each starting from the state the one before it left.
 */
#include "mechanisms/RigetbodyTrigger.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneRunner.h"
#include "support/HubRig.h"

namespace {

using namespace kestrune;
using engine::RigidbodyType2D;
using Kestrune_456::RigetbodyTrigger;

struct StoneFixture : ::testing::Test {
    engine::SceneRunner runner;
    engine::Object* stone = nullptr;
    engine::Rigidbody2D* body = nullptr;
    RigetbodyTrigger* release = nullptr;

    void make(bool dropTime) {
        auto& w = runner.world();
        stone = &w.createObject("Stone");
        stone->transform().setPosition({0, 5, 0});
        body = &stone->addComponent<engine::Rigidbody2D>();
        body->setBodyType(RigidbodyType2D::Kinematic);
        stone->addComponent<engine::BoxCollider2D>();
        release = &stone->addComponent<RigetbodyTrigger>();
        release->SetBodyType = 0;
        release->dropTime = dropTime;
        // Both fields are set before this first frame, so the component already runs it with them.
        runner.runFrame(0.02f);
    }
};

TEST_F(StoneFixture, ReleasedOnceFallsAndAResetHangsItBackAndHoldsOffForTwoSeconds) {
    make(false);
    runner.runFrames(10, 0.02f);
    EXPECT_FLOAT_EQ(stone->transform().position().y, 5.0f);
    release->Rigidbody2DSetValue();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    // 30 frames of 0.02 s are 0.6 s of falling, which has to take the stone more than one unit
    // down from y 5.
    runner.runFrames(30, 0.02f);
    EXPECT_LT(stone->transform().position().y, 4.0f);

    release->ResetRigidbody();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    runner.runFrames(10, 0.02f);
    EXPECT_FLOAT_EQ(stone->transform().position().y, 5.0f);
    release->Rigidbody2DSetValue();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic) << "no release within 2 s of a reset";
    // The 10 frames above and these 100 make 2.2 s since the reset, just past the time in which a
    // release is ignored.
    runner.runFrames(100, 0.02f);
    release->Rigidbody2DSetValue();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
}

TEST_F(StoneFixture, ADropTimeStoneIsCaughtForAMomentThenLetGoForGood) {
    make(true);
    release->Rigidbody2DSetValue();
    runner.runFrames(5, 0.02f); // timer 0.5: falling
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    runner.runFrames(10, 0.02f); // timer 1.5: held
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    const float held = stone->transform().position().y;
    // The timer goes from 1.5 to 2.5, still inside the held span, so the height must not change.
    runner.runFrames(10, 0.02f);
    EXPECT_FLOAT_EQ(stone->transform().position().y, held);
    runner.runFrames(20, 0.02f); // past 4: let go
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_FALSE(release->dropTime);
    release->ResetRigidbody();
    EXPECT_TRUE(release->dropTime) << "a reset arms the catch again";
}

TEST(RigetbodyTriggerSounds, TheStoneSoundsItsReleaseItsSecondFallAndItsLandingInSand) {
    using kestrune::test::HubRig;
    using Kind = HubRig::Kind;
    HubRig rig; // the first sound hub in the scene is the stone's
    auto& w = rig.runner.world();
    // With the fixed step as long as a frame, the frame counts in the table can be read as timer
    // steps.
    w.time().setFixedDeltaTime(0.02f);
    auto& stone = w.createObject("Stone");
    stone.transform().setPosition({0, 5, 0});
    stone.addComponent<engine::Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
    stone.addComponent<engine::BoxCollider2D>();
    auto& release = stone.addComponent<RigetbodyTrigger>();
    release.dropTime = true;
    auto& sand = w.createObject("Sand");
    sand.setTag("Send");
    auto& rock = w.createObject("Rock");
    rock.setTag("Untagged");
    rig.runner.runFrames(1, 0.02f);
    rig.record->clear();

    // A row with 0 frames checks what act does by itself; a row with an empty act checks what the
    // passing steps do.
    struct Event {
        const char* what;
        std::function<void()> act;
        int frames;
        std::vector<std::pair<Kind, int>> calls; // in order
        float shake;                             // the hub's shake clock right after
    };
    const std::vector<Event> events = {
        {"released", [&] { release.Rigidbody2DSetValue(); }, 0, {{Kind::Play, 189}}, 0},
        {"released again", [&] { release.Rigidbody2DSetValue(); }, 0, {}, 0},
        // Caught at timer 1, let go for good once it passes 4: 41 steps of 0.1.
        {"caught", [] {}, 30, {}, 0},
        {"let go", [] {}, 11, {{Kind::Play, 179}}, 0},
        {"hits a rock", [&] { release.LandEnter(rock); }, 0, {}, 0},
        {"lands in sand", [&] { release.LandEnter(sand); }, 0,
         {{Kind::Play, 181}, {Kind::Stop, 179}, {Kind::Play, 55}, {Kind::Play, 75}}, 0.5f},
    };
    for (const Event& e : events) {
        SCOPED_TRACE(e.what);
        rig.record->clear();
        // Zeroed per event, so a value found afterwards was set by this event and is not left over
        // from an earlier one.
        rig.hub->clock = 0;
        e.act();
        rig.runner.runFrames(e.frames, 0.02f);
        std::vector<std::pair<Kind, int>> got;
        // Other kinds of call and clips outside the five listed are ignored. A new sound needs its
        // number in this list as well as in the table, or it goes unnoticed.
        for (const auto& c : rig.record->calls())
            if (c.kind == Kind::Play || c.kind == Kind::Stop)
                for (int n : {55, 75, 179, 181, 189})
                    if (c.clip == HubRig::clip(n)) got.emplace_back(c.kind, n);
        EXPECT_EQ(got, e.calls);
        EXPECT_EQ(rig.hub->clock, e.shake);
    }
}

} // namespace
