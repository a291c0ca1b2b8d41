/*
 * Checks the animator by running frames in a SceneRunner and reading back state names, normalised
 * time, transforms and log entries. A Rig registers a JSON controller under a name, puts an
 * AnimEventLog and an Animator on one object and sets the controller by that name. Clip events
 * then reach AnimEventLog through its registered methods, which record the call and its frame.
 * With the Rig's step of 1/64 s the expected frames can be worked out by hand: 64 of them are one
 * second of clip at speed 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneRunner.h"

using namespace kestrune::engine;

namespace kestrune_test_anim {

// Writes every clip event it receives as "name" or "name(arg)" with the frame it came on.
struct AnimEventLog : Component {
    // calls and frames grow together, so entry i of one belongs to entry i of the other as long as
    // a test does not clear just one and then compare both.
    std::vector<std::string> calls;
    std::vector<int64_t> frames;
    void note(std::string s) {
        calls.push_back(std::move(s));
        frames.push_back(time().frameCount());
    }
    void A() { note("A"); }
    void B() { note("B"); }
    void C() { note("C"); }
    void D() { note("D"); }
    void Hit(int n) { note("Hit(" + std::to_string(n) + ")"); }
    // std::to_string on a float prints six decimals, so 1.5 is recorded as Push(1.500000); the
    // expected strings rely on that.
    void Push(float f) { note("Push(" + std::to_string(f) + ")"); }
    // Stops the animator from inside an event.
    void Freeze() {
        // Recorded before the animator is stopped, so the log shows the stopping event itself, and
        // whatever fires after it would be an extra entry.
        note("Freeze");
        gameObject().getComponent<Animator>()->setSpeed(0);
    }
    void Off() {
        note("Off");
        gameObject().getComponent<Animator>()->setEnabled(false);
    }
};

// Clip events find a method by the name given here; one left out would be treated like
// NoSuchMethod in the tests below, logged and not called.
KESTRUNE_REGISTER_COMPONENT(AnimEventLog, t) {
    t.method("A", &AnimEventLog::A);
    t.method("B", &AnimEventLog::B);
    t.method("C", &AnimEventLog::C);
    t.method("D", &AnimEventLog::D);
    t.method("Hit", &AnimEventLog::Hit);
    t.method("Push", &AnimEventLog::Push);
    t.method("Freeze", &AnimEventLog::Freeze);
    t.method("Off", &AnimEventLog::Off);
}

} // namespace kestrune_test_anim

using kestrune_test_anim::AnimEventLog;

namespace {

constexpr float kDt = 1.0f / 64; // exact in binary, so event times land on frame boundaries

// A looping one-second walk with four events, and a state machine around it.
const char* kController = R"({
  "parameters": [
    {"name": "Speed", "type": "float"},
    {"name": "Grounded", "type": "bool", "default": true},
    {"name": "Jump", "type": "trigger"},
    {"name": "Mode", "type": "int"}
  ],
  "clips": [
    {"name": "walk", "length": 1, "loop": true,
     "events": [{"time": 0.5, "function": "C"}, {"time": 0, "function": "A"},
                {"time": 0.25, "function": "B"}, {"time": 0.75, "function": "D"}]},
    {"name": "idle", "length": 2, "loop": true},
    {"name": "land", "length": 0.5},
    {"name": "air", "length": 1, "loop": true}
  ],
  "states": [
    {"name": "Idle", "clip": "idle", "transitions": [
      {"to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
      {"to": "Special", "conditions": [{"parameter": "Mode", "mode": "equals", "threshold": 2}]}]},
    {"name": "Walk", "clip": "walk", "transitions": [
      {"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]}]},
    {"name": "Air", "clip": "air", "transitions": [
      {"to": "Land", "conditions": [{"parameter": "Grounded", "mode": "if"}]}]},
    {"name": "Land", "clip": "land", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Special"}
  ],
  "anyStateTransitions": [{"to": "Air", "conditions": [{"parameter": "Jump", "mode": "if"}]}],
  "defaultState": "Idle"
})";

struct Rig {
    SceneRunner runner;
    Object* object = nullptr;
    Animator* animator = nullptr;
    AnimEventLog* log = nullptr;

    // The text must be in the library before setController looks up the name, which also appears
    // in the log messages some tests compare. EXPECT is used because googletest's fatal assertions
    // cannot stand in a constructor.
    explicit Rig(const char* controller = kController, const char* name = "walker") {
        std::string error;
        auto* library = runner.world().service<AnimatorControllerLibrary>();
        EXPECT_NE(library, nullptr);
        EXPECT_TRUE(library->addFromText(name, controller, error)) << error;
        object = &runner.world().createObject("Boy");
        log = &object->addComponent<AnimEventLog>();
        animator = &object->addComponent<Animator>();
        animator->setController(std::string_view(name));
    }
    void frames(int n) { runner.runFrames(n, kDt); }
};

const char* kWalkOnly = R"({
  "parameters": [],
  "clips": [{"name": "walk", "length": 1, "loop": true,
     "events": [{"time": 0, "function": "A"}, {"time": 0.25, "function": "B"},
                {"time": 0.5, "function": "C"}, {"time": 0.75, "function": "D"}]}],
  "states": [{"name": "Walk", "clip": "walk"}]
})";

} // namespace

// 160 frames of 1/64 s, or 80 at double speed, end exactly on 2.5 s of clip. The closing C sits on
// that very moment, so an event at a frame's end time belongs to that frame and not the next.
// Normalised time counts whole loops, hence 2.5 rather than 0.5.
TEST(AnimatorEvents, FireOnceEachInOrderAcrossLoopsAtAnySpeed) {
    struct Case {
        float speed;
        int frames;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // 2.5 s at speed 1: A at 0, 1, 2; B at .25, 1.25, 2.25; C at .5, 1.5, 2.5; D at .75, 1.75.
        {1.0f, 160, {"A", "B", "C", "D", "A", "B", "C", "D", "A", "B", "C"}},
        // 1.25 s at speed 2 is the same 2.5 s of clip.
        {2.0f, 80, {"A", "B", "C", "D", "A", "B", "C", "D", "A", "B", "C"}},
    };
    for (const auto& c : cases) {
        Rig rig(kWalkOnly);
        rig.animator->setSpeed(c.speed);
        rig.frames(c.frames);
        EXPECT_EQ(rig.log->calls, c.expected) << "speed " << c.speed;
        EXPECT_NEAR(rig.animator->normalizedTime(), 2.5f, 1e-4f);
    }
}

// The second A is due at exactly 1.0, the end of frame 64 and the start of frame 65. The extra
// frame proves that it is not fired again there.
TEST(AnimatorEvents, FireOnTheFrameTheirTimeIsReached) {
    Rig rig(kWalkOnly);
    rig.frames(65); // frame 1 covers 0..1/64, frame 16 ends at 0.25, frame 64 ends at 1.0
    const std::vector<int64_t> expected = {1, 16, 32, 48, 64};
    EXPECT_EQ(rig.log->frames, expected);
}

TEST(AnimatorEvents, AFrameLongerThanTheClipStillFiresEachLoopInOrder) {
    Rig rig(kWalkOnly);
    rig.runner.runFrame(0.3f);  // 0 .. 0.3: A, B
    rig.runner.runFrame(0.3f);  // .. 0.6: C
    // Frame times are capped at a third of a second; time scale 3 makes it 1 s of clip.
    rig.runner.world().time().setTimeScale(3);
    // This frame crosses the end of the loop: starting at 0.6, it takes D at 0.75, then A, B and C
    // of the next round at 1.0, 1.25 and 1.5.
    rig.runner.runFrame(1.0f / 3); // .. 1.6: D, A, B, C
    const std::vector<std::string> expected = {"A", "B", "C", "D", "A", "B", "C"};
    EXPECT_EQ(rig.log->calls, expected);
}

// The events are listed with the later one first but are expected in time order. Hit lies exactly
// on the clip's length and still has to fire. 200 frames are 3.125 s, more than six lengths of the
// clip, so a repeat would show.
TEST(AnimatorEvents, NonLoopingClipFiresItsEventsOnce) {
    Rig rig(R"({"clips": [{"name": "once", "length": 0.5,
                 "events": [{"time": 0.5, "function": "Hit", "int": 7}, {"time": 0.1, "function": "Push", "float": 1.5}]}],
                "states": [{"name": "Once", "clip": "once"}]})");
    rig.frames(200);
    const std::vector<std::string> expected = {"Push(1.500000)", "Hit(7)"};
    EXPECT_EQ(rig.log->calls, expected);
    EXPECT_GT(rig.animator->normalizedTime(), 1.0f) << "normalised time keeps counting past the end";
}

// The capture starts before the Rig so that messages from loading are caught as well. A is due at
// 0.2 in each of the four loops, giving four calls, while the unknown event comes up as often but
// may be logged only once.
TEST(AnimatorEvents, UnregisteredMethodIsLoggedOnceAndTheOthersStillFire) {
    LogCapture logs;
    Rig rig(R"({"clips": [{"name": "c", "length": 0.25, "loop": true,
                 "events": [{"time": 0.1, "function": "NoSuchMethod"}, {"time": 0.2, "function": "A"}]}],
                "states": [{"name": "S", "clip": "c"}]})", "unregistered");
    rig.frames(64); // four loops
    EXPECT_EQ(rig.log->calls.size(), 4u);
    int lines = 0;
    for (const auto& e : logs.entries())
        if (e.text.find("NoSuchMethod") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(logs.contains("animation event 'NoSuchMethod' of clip 'c' (controller 'unregistered') on 'Boy': "
                              "no component of the object registered a method of that name"));
}

TEST(AnimatorEvents, TestsFireEventsByNameWithTheirArgument) {
    Rig rig(kWalkOnly);
    EXPECT_TRUE(rig.animator->fireEvent("Hit", 1e30)); // held to the int range, never undefined
    EXPECT_TRUE(rig.animator->fireEvent("Hit", -1e30));
    rig.log->calls.clear();
    EXPECT_TRUE(rig.animator->fireEvent("Hit", 3));
    EXPECT_TRUE(rig.animator->fireEvent("Push", 0.25));
    EXPECT_TRUE(rig.animator->fireEvent("A"));
    // Started late so that earlier calls cannot add entries; both Missing calls must fail, but
    // they share one message.
    LogCapture logs;
    EXPECT_FALSE(rig.animator->fireEvent("Missing"));
    EXPECT_FALSE(rig.animator->fireEvent("Missing"));
    const std::vector<std::string> expected = {"Hit(3)", "Push(0.250000)", "A"};
    EXPECT_EQ(rig.log->calls, expected);
    EXPECT_EQ(logs.entries().size(), 1u);
}

// A shares the time 0.1 with the stopper and is listed after it, so it would fire in the same
// frame if the animator went on through its events. B at 0.5 checks that later frames stay silent
// too, as 64 frames would cover the whole clip.
TEST(AnimatorEvents, AnEventThatFreezesOrSwitchesOffTheAnimatorEndsTheFrameThere) {
    for (const char* stopper : {"Freeze", "Off"}) {
        const std::string controller = std::string(R"({"clips": [{"name": "c", "length": 1, "events": [
            {"time": 0.1, "function": ")") + stopper + R"("}, {"time": 0.1, "function": "A"},
            {"time": 0.5, "function": "B"}]}], "states": [{"name": "S", "clip": "c"}]})";
        Rig rig(controller.c_str(), stopper);
        rig.frames(64);
        ASSERT_EQ(rig.log->calls.size(), 1u) << stopper;
        EXPECT_EQ(rig.log->calls[0], stopper);
    }
}

TEST(AnimatorStates, ParametersDriveTransitions) {
    Rig rig;
    EXPECT_EQ(rig.animator->currentStateName(), "Idle");
    rig.frames(1);
    EXPECT_EQ(rig.animator->currentStateName(), "Idle");

    rig.animator->setFloat("Speed", 0.5f);
    // The frame that takes a transition does not also advance the new state, so Walk is still at 0
    // afterwards.
    rig.frames(1);
    EXPECT_EQ(rig.animator->currentStateName(), "Walk");
    EXPECT_EQ(rig.animator->normalizedTime(), 0.0f) << "a new state starts at its beginning";

    rig.animator->setFloat(Animator::StringToHash("Speed"), 0.0f);
    rig.frames(1);
    EXPECT_EQ(rig.animator->currentStateName(), "Idle");

    // Trigger through an any-state transition, consumed when taken.
    rig.animator->setBool("Grounded", false);
    // Grounded defaults to true, and Air leaves for Land while it is set, so it has to be false
    // before the jump for Air to last.
    rig.animator->setTrigger("Jump");
    rig.frames(1);
    EXPECT_EQ(rig.animator->currentStateName(), "Air");
    EXPECT_FALSE(rig.animator->getBool("Jump"));
    rig.frames(10);
    EXPECT_EQ(rig.animator->currentStateName(), "Air");

    // Landing plays to its end (exit time 1) before going back to idle.
    rig.animator->setBool("Grounded", true);
    rig.frames(1);
    EXPECT_EQ(rig.animator->currentStateName(), "Land");
    // 31 frames leave Land at 31/32 of its length, just short of the exit time; the frame after
    // reaches it exactly.
    rig.frames(31);
    EXPECT_EQ(rig.animator->currentStateName(), "Land");
    rig.frames(1); // 32 frames = 0.5 s
    EXPECT_EQ(rig.animator->currentStateName(), "Idle");

    rig.animator->setInteger("Mode", 1);
    rig.frames(1);
    EXPECT_EQ(rig.animator->currentStateName(), "Idle");
    rig.animator->setInteger("Mode", 2);
    rig.frames(1);
    EXPECT_TRUE(rig.animator->isInState("Special"));
}

// At speed 0 time, events and transitions all stand still, while parameters can still be written.
// Once the speed is back, both a Speed below 0.1 and the held Jump offer a way out of Walk; the
// frame must end in Air, so the any-state transition wins.
TEST(AnimatorStates, SpeedZeroHoldsStateTimeAndEvents) {
    Rig rig;
    rig.animator->setFloat("Speed", 1);
    rig.frames(1);
    ASSERT_EQ(rig.animator->currentStateName(), "Walk");
    rig.frames(8); // 0.125 s into the walk; A has fired
    const auto fired = rig.log->calls.size();
    const float t = rig.animator->normalizedTime();

    rig.animator->setSpeed(0);
    rig.animator->setFloat("Speed", 0); // would go back to Idle
    rig.animator->setTrigger("Jump");
    rig.frames(200);
    EXPECT_EQ(rig.animator->currentStateName(), "Walk");
    EXPECT_EQ(rig.animator->normalizedTime(), t);
    EXPECT_EQ(rig.log->calls.size(), fired);

    rig.animator->setSpeed(1);
    rig.frames(1);
    EXPECT_EQ(rig.animator->currentStateName(), "Air") << "the held trigger is still set";
}

// The 100 frames spent disabled must not be made up afterwards: the first enabled frame fires only
// A, at time 0.
TEST(AnimatorStates, ADisabledAnimatorDoesNotPlay) {
    Rig rig(kWalkOnly);
    rig.animator->setEnabled(false);
    rig.frames(100);
    EXPECT_TRUE(rig.log->calls.empty());
    EXPECT_EQ(rig.animator->normalizedTime(), 0.0f);
    rig.animator->setEnabled(true);
    rig.frames(1);
    EXPECT_EQ(rig.log->calls.size(), 1u);
}

TEST(AnimatorParameters, UnknownNamesAndWrongTypesAreIgnoredAndLoggedOnce) {
    Rig rig;
    LogCapture logs;
    // Fifteen bad calls in all but only three entries, as each mistake is logged the first time
    // and then ignored quietly. The 4 must not land in Speed, which is read back as 0 below.
    for (int i = 0; i < 5; ++i) {
        rig.animator->setFloat("Nope", 1);
        rig.animator->setInteger(Animator::StringToHash("AlsoNope"), 3);
        rig.animator->setInteger("Speed", 4); // Speed is a float
    }
    EXPECT_EQ(logs.entries().size(), 3u);
    EXPECT_TRUE(logs.contains("animator on 'Boy': controller 'walker' has no parameter 'Nope'; it is ignored"));
    EXPECT_EQ(rig.animator->getFloat("Speed"), 0.0f);
    EXPECT_EQ(rig.animator->getFloat("Nope"), 0.0f);
    EXPECT_TRUE(rig.animator->getBool("Grounded")) << "defaults come from the controller";

    rig.animator->setFloat("Speed", 2.5f);
    EXPECT_EQ(rig.animator->getFloat(Animator::StringToHash("Speed")), 2.5f);
    // A float cannot hold this number: floats of that size are 8 apart, so it would come back as
    // 123456792.
    rig.animator->setInteger("Mode", 123456789);
    EXPECT_EQ(rig.animator->getInteger("Mode"), 123456789) << "ints are kept exactly";
}

// The static_assert compiles only if the hash can be computed at compile time, and it ties the
// literal and string_view forms together. 2166136261 is above the int maximum of 2147483647, so
// the cast turns the expected value into a negative int.
TEST(AnimatorParameters, HashIsStableAndDistinguishesNames) {
    static_assert(Animator::StringToHash("Speed") == Animator::StringToHash(std::string_view("Speed")));
    EXPECT_NE(Animator::StringToHash("Speed"), Animator::StringToHash("speed"));
    EXPECT_NE(Animator::StringToHash("Its CLIMB"), Animator::StringToHash("Its CLIMB False"));
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
}

TEST(AnimatorCurves, KeysMoveChildrenAndTheLastValueHolds) {
    Rig rig(R"({"clips": [{"name": "wave", "length": 1, "curves": [
                 {"path": "Arm", "property": "localPosition.x", "keys": [[0, 0], [0.5, 2], [1, 1]]},
                 {"property": "localEulerAngles.z", "keys": [[0, 0], [1, 90]]},
                 {"path": "Arm/Hand", "property": "localScale.y", "keys": [[0, 1], [1, 3]]},
                 {"path": "Arm/Hand", "property": "active", "keys": [[0, 1], [0.75, 1], [0.76, 0]]}]}],
               "states": [{"name": "Wave", "clip": "wave"}]})", "wave");
    World& w = rig.runner.world();
    Object& arm = w.createObject("Arm", &rig.object->transform());
    Object& hand = w.createObject("Hand", &arm.transform());
    rig.animator->setController(std::string_view("wave")); // bind again now that the children exist

    // Arm is now halfway from 0 to 2, Hand's scale is 1 + 2 * 0.25 = 1.5, and the curve without a
    // path has turned the animator's own object by 90 * 0.25 = 22.5 degrees. Hand is still active,
    // since its switch falls between 0.75 and 0.76.
    rig.frames(16); // t = 0.25
    EXPECT_NEAR(arm.transform().localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(hand.transform().localScale().y, 1.5f, 1e-5f);
    EXPECT_NEAR(rig.object->transform().localEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_TRUE(hand.activeSelf());
    rig.frames(48); // t = 1
    EXPECT_NEAR(arm.transform().localPosition().x, 1.0f, 1e-5f);
    EXPECT_FALSE(hand.activeSelf());
    rig.frames(20);
    EXPECT_NEAR(hand.transform().localScale().y, 3.0f, 1e-5f) << "a clip that ended holds its last pose";
}

// One bad path, one bad property and one good curve: the good one must still move the object, and
// two frames must not log the bad ones twice. A single key acts as a constant.
TEST(AnimatorCurves, MissingChildOrUnknownPropertyIsLoggedAndSkipped) {
    LogCapture logs;
    Rig rig(R"({"clips": [{"name": "c", "length": 1, "curves": [
                 {"path": "Nobody", "property": "localPosition.x", "keys": [[0, 1]]},
                 {"property": "colour.a", "keys": [[0, 1]]},
                 {"property": "localPosition.y", "keys": [[0, 4]]}]}],
               "states": [{"name": "S", "clip": "c"}]})", "skips");
    rig.frames(2);
    EXPECT_NEAR(rig.object->transform().localPosition().y, 4.0f, 1e-6f);
    EXPECT_EQ(logs.entries().size(), 2u);
    EXPECT_TRUE(logs.contains("animator on 'Boy': clip 'c' of controller 'skips' keys a missing child 'Nobody'; "
                              "that curve is skipped"));
}

TEST(AnimatorScene, ControllerNamedInASceneLoadsFromContent) {
    SceneRunner runner;
    std::string error;
    ASSERT_TRUE(runner.loadSceneText(R"({"objects": [{"id": 1, "name": "Door", "components": [
        {"type": "Animator", "fields": {"controller": "engine-test-door", "speed": 2}}]}]})", "door.json", error))
        << error;
    Object* door = runner.world().find("Door");
    ASSERT_NE(door, nullptr);
    auto* a = door->getComponent<Animator>();
    ASSERT_NE(a->controller(), nullptr);
    EXPECT_EQ(a->currentStateName(), "Closed");
    a->setBool("Open", true);
    // This frame only takes the transition into Opening; the 40 after it play the clip to its end
    // and move on to Opened.
    runner.runFrames(1);
    EXPECT_EQ(a->currentStateName(), "Opening");
    runner.runFrames(40); // 0.66 s at speed 2 passes the 1 s clip
    EXPECT_EQ(a->currentStateName(), "Opened");
    EXPECT_NEAR(door->transform().position().y, 3, 1e-4) << "the clip's last key holds";

    // The state dump tells scenario tests what plays.
    const nlohmann::json dump = runner.dump();
    ASSERT_EQ(dump["objects"].size(), 1u);
    EXPECT_EQ(dump["objects"][0]["animator"]["state"], "Opened");
    EXPECT_EQ(dump["objects"][0]["animator"]["speed"], 2.0);
}

// Both names must be refused in the same way: one entry, no controller, and an animator that can
// still be called. The two setFloat calls add one entry together, which brings the count to two,
// and running frames adds none.
TEST(AnimatorScene, MissingOrUnsafeControllerIsLoggedAndTheAnimatorStaysInert) {
    for (const char* name : {"no-such-controller", "../escape"}) {
        LogCapture logs;
        SceneRunner runner;
        Object& o = runner.world().createObject("O");
        auto& a = o.addComponent<Animator>();
        a.setController(std::string_view(name));
        EXPECT_EQ(a.controller(), nullptr);
        EXPECT_EQ(logs.entries().size(), 1u) << name;
        a.setFloat("Speed", 1); // ignored, logged once
        a.setFloat("Speed", 1);
        runner.runFrames(3);
        EXPECT_EQ(a.currentStateName(), "");
        EXPECT_EQ(logs.entries().size(), 2u) << name;
    }
}

TEST(AnimatorController, BadDataNamesTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each text carries one fault and little else. The whole message is compared, so its wording
    // and its index path, such as states[0] 'A': transitions[0], are fixed by these cases.
    // 3000000000 is out of range because it exceeds 2147483647.
    const std::vector<Case> cases = {
        {R"({"states": []})", "bad.json: 'states' must list at least one state"},
        {R"({"states": [{"name": "A", "clip": "nope"}]})", "bad.json: states[0] 'A': unknown clip 'nope'"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "B"}]}]})",
         "bad.json: states[0] 'A': transitions[0]: unknown state 'B'"},
        {R"({"parameters": [{"name": "P", "type": "bool"}], "states": [{"name": "A", "transitions":
            [{"to": "A", "conditions": [{"parameter": "P", "mode": "greater"}]}]}]})",
         "bad.json: states[0] 'A': transitions[0]: conditions[0]: mode 'greater' does not fit the type of 'P'"},
        {R"({"parameters": [{"name": "P", "type": "double"}], "states": [{"name": "A"}]})",
         "bad.json: parameters[0]: 'type' must be float, int, bool or trigger"},
        {R"({"clips": [{"name": "c", "length": 1, "events": [{"time": 2, "function": "F"}]}], "states": [{"name": "A"}]})",
         "bad.json: clips[0]: events[0]: 'time' outside 0..length"},
        {R"({"clips": [{"name": "c", "length": 0}], "states": [{"name": "A"}]})",
         "bad.json: clips[0]: 'length' must be above 0"},
        {R"({"clips": [{"name": "c", "length": 1, "curves": [{"property": "p", "keys": [[0.5, 1], [0.2, 0]]}]}],
            "states": [{"name": "A"}]})",
         "bad.json: clips[0]: curves[0]: key times must not decrease"},
        {R"({"states": [{"name": "A", "sped": 2}]})", "bad.json: states[0]: unknown key 'sped'"},
        {R"({"states": [{"name": "A"}], "anyStateTransitions": [{"to": "Z"}]})",
         "bad.json: anyStateTransitions[0]: unknown state 'Z'"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "bad.json: states[1]: state 'A' is defined twice"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "bad.json: unknown default state 'B'"},
        {R"({"clips": [{"name": "c", "length": 1, "events": [{"time": 0, "function": "F", "int": 3000000000}]}],
            "states": [{"name": "A"}]})",
         "bad.json: clips[0]: events[0]: 'int' is out of range"},
        {R"([1, 2])", "bad.json: expected an object"},
    };
    AnimatorControllerLibrary library;
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(library.addFromText("bad", c.json, error)) << c.json;
        EXPECT_EQ(error, c.message);
    }
    std::string error;
    // For text cut off in the middle only the file name is required, not the exact wording.
    EXPECT_FALSE(library.addFromText("bad", "{\"states\": [", error));
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
}

TEST(AnimatorStates, SwitchingOffAndOnStartsOverUnlessTheStateIsKept) {
    for (bool keep : {false, true}) {
        Rig rig;
        rig.animator->keepStateOnDisable = keep;
        rig.animator->setFloat("Speed", 1);
        rig.animator->setInteger("Mode", 1);
        rig.frames(10);
        ASSERT_EQ(rig.animator->currentStateName(), "Walk");
        rig.object->setActive(false);
        rig.frames(3);
        rig.object->setActive(true);
        if (keep) {
            EXPECT_EQ(rig.animator->currentStateName(), "Walk");
            EXPECT_EQ(rig.animator->getInteger("Mode"), 1);
            EXPECT_GT(rig.animator->normalizedTime(), 0.1f);
        } else {
            EXPECT_EQ(rig.animator->currentStateName(), "Idle") << "back to the default state";
            EXPECT_EQ(rig.animator->getFloat("Speed"), 0.0f) << "and the default values";
            EXPECT_EQ(rig.animator->getInteger("Mode"), 0);
            EXPECT_TRUE(rig.animator->getBool("Grounded"));
            EXPECT_EQ(rig.animator->normalizedTime(), 0.0f);
        }
    }
}

TEST(AnimatorStates, ATriggerWaitsUntilATransitionTakesItAndResetTriggerDropsIt) {
    Rig rig;
    rig.animator->setTrigger("Jump");
    rig.animator->setBool("Grounded", false);
    rig.animator->setSpeed(0);
    rig.frames(5);
    EXPECT_TRUE(rig.animator->getBool("Jump")) << "not consumed while nothing plays";
    // The reset has to come before the speed returns, or the next frame would take the jump. With
    // Grounded false a jump would stay visible as Air, so ending in Idle shows that the trigger is
    // gone.
    rig.animator->resetTrigger("Jump");
    rig.animator->setSpeed(1);
    rig.frames(2);
    EXPECT_EQ(rig.animator->currentStateName(), "Idle");
    // Set twice before a frame: one transition, one consumption.
    rig.animator->setTrigger("Jump");
    rig.animator->setTrigger("Jump");
    rig.frames(1);
    EXPECT_EQ(rig.animator->currentStateName(), "Air");
    EXPECT_FALSE(rig.animator->getBool("Jump"));
    rig.animator->setBool("Grounded", true);
    // A trigger is a flag, not a count: had the second setTrigger been queued, it would lead to
    // Air here instead of Land.
    rig.frames(1);
    EXPECT_EQ(rig.animator->currentStateName(), "Land") << "the trigger did not fire the any-state jump again";
}
