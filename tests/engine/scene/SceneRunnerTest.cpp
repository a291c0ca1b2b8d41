/*
 * Plays a small scene through SceneRunner with scripted input and compares the dumped state
 * between runs. The Walker component turns input, time and random numbers into a position, so a
 * difference in any of them shows up in the dump. play() builds a new runner for a run, so nothing
 * carries over from one to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneRunner.h"

using namespace kestrune::engine;

namespace kestrune_test_runner {

// Walks right while the right key is held, with a little seeded jitter, so a run depends on input and seed.
struct Walker : Component {
    float speed = 1;
    void onFrame() override {
        const Input* in = world().service<Input>();
        // Without an input service the walker gets direction 0 and moves by the jitter alone.
        const float dir = in ? in->axisRaw("Horizontal") : 0;
        // The random number is drawn on every frame, moving or not, so the sequence does not shift
        // with the input. Over 120 frames the jitter adds at most 0.12.
        transform().translate(Vector3(dir * speed * time().deltaTime() + world().random().Range(0.0f, 0.001f), 0, 0));
    }
};
KESTRUNE_REGISTER_COMPONENT(Walker, t) { t.field("speed", &Walker::speed); }

} // namespace kestrune_test_runner

namespace {

const char* kScene = R"({"objects":[{"id":1,"name":"Walker","components":[{"type":"Walker","fields":{"speed":2}}]}]})";

nlohmann::json play(uint64_t seed, const char* script) {
    EngineSetup setup;
    // The seed goes in through the setup, so it must be set before the runner is constructed.
    setup.seed = seed;
    SceneRunner r(setup);
    std::string error;
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(r.setInputScript(script, "moves.txt", error)) << error;
    EXPECT_TRUE(r.loadSceneText(kScene, "walk.json", error)) << error;
    r.runFrames(120);
    return r.dump();
}

} // namespace

TEST(SceneRunner, ScriptedInputDrivesTheLoopAndRunsAreRepeatable) {
    const char* script = "# walk right for one second\n0 press right\n60 release right\n";
    nlohmann::json a = play(7, script);
    nlohmann::json b = play(7, script);
    EXPECT_EQ(a, b) << "same scene, script and seed give the same state";
    const float x = a["objects"][0]["position"][0].get<float>();
    // The key is held for 60 frames, one second, at speed 2, which gives 2 units plus at most 0.12
    // of jitter.
    EXPECT_NEAR(x, 2.0f, 0.2f);
    EXPECT_NE(play(8, script), a) << "the seed reaches the generator";
    // An empty script is valid and presses nothing, leaving the jitter alone.
    const float idle = play(7, "")["objects"][0]["position"][0].get<float>();
    EXPECT_LT(idle, 0.2f);
}

TEST(SceneRunner, ABadSceneLeavesTheWorldEmptyAndSaysWhy) {
    SceneRunner r;
    std::string error;
    EXPECT_FALSE(r.loadSceneText(R"({"objects":[{"id":1,"components":[{"type":"Walker","fields":{"speed":"fast"}}]}]})",
                                 "walk.json", error));
    // The scene gives the object no name, so the message shows the default, 'GameObject'.
    EXPECT_EQ(error, "walk.json: object 1 'GameObject': component Walker: field 'speed': expected a number");
    EXPECT_TRUE(r.world().objects().empty());
    // No key is called "nothing". The error names the script and its line, 1, and replaces the
    // scene error still held in the string.
    EXPECT_FALSE(r.setInputScript("5 press nothing\n", "moves.txt", error));
    EXPECT_NE(error.find("moves.txt:1:"), std::string::npos) << error;
}
