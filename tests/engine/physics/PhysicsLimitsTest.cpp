// Sizes, scales, offsets and anchors outside what Box2D can work with: each is refused with a
// warning naming the object, the scene plays on, and no pose becomes NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/EngineSetup.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneRunner.h"

using namespace kestrune::engine;

namespace {

// The text is glued together: huge holds one or more key and value pairs with no comma at either
// end, while extraComponent must begin with its own comma because it follows the Rigidbody2D
// entry. Left empty, it gives Huge a body without a collider. Other must keep id 3, which the
// hinge case refers to.
std::string scene(const std::string& huge, const std::string& extraComponent = "") {
    return R"({"objects":[
      {"id":1,"name":"Ground","position":[0,-2,0],"components":[{"type":"BoxCollider2D","fields":{"size":[20,1]}}]},
      {"id":2,"name":"Huge",)" + huge + R"(,"components":[{"type":"Rigidbody2D"})" + extraComponent + R"(]},
      {"id":3,"name":"Other","position":[3,0,0],"components":[{"type":"Rigidbody2D"},
        {"type":"BoxCollider2D","fields":{"size":[1,1]}}]}]})";
}

// Level and text must match in the same entry. The part is a plain, case-sensitive substring, so
// callers pass just a short piece of the message.
bool warned(const LogCapture& log, const std::string& part) {
    for (const auto& e : log.entries())
        if (e.level == LogLevel::Warning && e.text.find(part) != std::string::npos) return true;
    return false;
}

bool finitePose(Object& o) {
    const Vector3 p = o.transform().position();
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(o.transform().eulerAngles().z);
}

} // namespace

TEST(PhysicsLimits, ShapesBeyondWhatBox2DAcceptsAreLeftOutWithAWarningNamingTheObject) {
    struct Case {
        const char* label;
        std::string object;
        std::string component;
        const char* warning;
    };
    // The rows reach a limit by different routes. The 1 x 1 box at offset 9999 stays below 10000
    // units, so it has to be caught by the separate inertia check. The anchor 3.4e38 still fits a
    // float, but the x scale of 2 makes it 6.8e38, past the float maximum of about 3.4028e38, so
    // it becomes infinite only once scaled.
    const Case cases[] = {
        {"box 1e10", R"("position":[0,0,0])", R"(,{"type":"BoxCollider2D","fields":{"size":[1e10,1e10]}})", "more than 10000 units"},
        {"box 1e30", R"("position":[0,0,0])", R"(,{"type":"BoxCollider2D","fields":{"size":[1e30,1]}})", "more than 10000 units"},
        {"scale 1e30", R"("position":[0,0,0],"scale":[1e30,1e30,1])", R"(,{"type":"BoxCollider2D","fields":{"size":[1,1]}})", "more than 10000 units"},
        {"circle 1e30", R"("position":[0,0,0])", R"(,{"type":"CircleCollider2D","fields":{"radius":1e30}})", "more than 10000 units"},
        {"edge 1e20", R"("position":[0,0,0])", R"(,{"type":"EdgeCollider2D","fields":{"points":[[0,0],[1e20,0]]}})", "more than 10000 units"},
        {"small box far off", R"("position":[0,0,0])", R"(,{"type":"BoxCollider2D","fields":{"size":[1,1],"offset":[9999,0]}})", "turning inertia"},
        {"anchor near float's limit", R"("position":[0,0,0],"scale":[2,1,1])",
         R"(,{"type":"BoxCollider2D","fields":{"size":[1,1]}},{"type":"HingeJoint2D","fields":{"connectedBody":{"ref":3,"component":"Rigidbody2D"},"anchor":[3.4e38,0]}})",
         "an anchor is not finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Declared ahead of the runner so that its lifetime spans both loading and the frames. A
        // new one per case keeps the warnings of one row from satisfying the next.
        LogCapture log;
        EngineSetup setup;
        setup.headless = true;
        SceneRunner runner(setup);
        std::string error;
        ASSERT_TRUE(runner.loadSceneText(scene(c.object, c.component), "limits.json", error)) << error;
        runner.runFrames(300);
        EXPECT_TRUE(warned(log, "'Huge'")) << "the warning names the object";
        EXPECT_TRUE(warned(log, c.warning));
        // Other has ordinary values, so its pose shows whether a bad neighbour spoils the rest of
        // the world.
        for (const char* name : {"Huge", "Other"}) EXPECT_TRUE(finitePose(*runner.world().find(name))) << name;
    }
}

// Box2D can still blow a pose up (a gravity scale near float's limit): the body is stopped at its
// last finite pose, logged once, and the NaN never reaches the transform.
TEST(PhysicsLimits, ABodyWhosePoseGoesNonFiniteIsStoppedAndLoggedOnce) {
    LogCapture log;
    EngineSetup setup;
    setup.headless = true;
    SceneRunner runner(setup);
    std::string error;
    // 3e38 is a finite float, but multiplying it by anything above about 1.13 overflows, so the
    // trouble arises while stepping and not in the text itself.
    ASSERT_TRUE(runner.loadSceneText(
        R"({"objects":[{"id":1,"name":"Rocket","position":[0,5,0],"components":[
            {"type":"Rigidbody2D","fields":{"gravityScale":3e38}},{"type":"BoxCollider2D","fields":{"size":[1,1]}}]}]})",
        "pose.json", error))
        << error;
    runner.runFrames(120);
    Object& rocket = *runner.world().find("Rocket");
    EXPECT_TRUE(finitePose(rocket));
    int warnings = 0;
    for (const auto& e : log.entries())
        if (e.text.find("'Rocket': its pose became non-finite") != std::string::npos) ++warnings;
    // Zero would mean the bad pose was never caught, more than one that the same body is reported
    // again on later frames.
    EXPECT_EQ(warnings, 1);
}

TEST(PhysicsLimits, MassesAboveTheCapAreCappedWithAWarning) {
    LogCapture log;
    SceneRunner runner;
    std::string error;
    // The sides of 9000 stay under the 10000 units refused above, which leaves the mass as the
    // value on trial. A box's turning inertia is mass * (w*w + h*h) / 12, here 3e38 * 13.5
    // million, far beyond a float.
    ASSERT_TRUE(runner.loadSceneText(
        R"({"objects":[{"id":1,"name":"Anvil","components":[
            {"type":"Rigidbody2D","fields":{"mass":3e38}},{"type":"BoxCollider2D","fields":{"size":[9000,9000]}}]}]})",
        "mass.json", error))
        << error;
    runner.runFrames(60);
    EXPECT_TRUE(warned(log, "'Anvil': field 'mass'"));
    EXPECT_TRUE(finitePose(*runner.world().find("Anvil")));
}
