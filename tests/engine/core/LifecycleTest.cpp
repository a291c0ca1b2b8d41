/*
 * Checks when components are created, enabled, started, updated and destroyed as a World runs
 * frames. A Recorder appends entries such as "a:start" to a vector held by the test, which
 * compares that journal with the calls it expects and clears it between phases so that only new
 * calls remain. Other tests use small local components to look at step timing or to destroy
 * objects from inside a frame hook. Frame lengths matter throughout, since one fixed step takes
 * 0.02 s.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "support/Recorder.h"

using namespace kestrune::engine;
using kestrune::test::Recorder;

namespace {

// Keeps the entries that begin with prefix, in their old order. rfind from position 0 can match
// only at the start, so a prefix found further inside an entry does not count.
std::vector<std::string> only(const std::vector<std::string>& all, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& s : all)
        if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
}

} // namespace

TEST(Lifecycle, OrderOfHooksWithinAFrame) {
    World w;
    std::vector<std::string> j;
    Object& o = w.createObject("A");
    o.addComponent<Recorder>(j, "a");
    // Create and enable run inside addComponent, before any frame; start has to wait for the first
    // runFrame.
    EXPECT_EQ(j, (std::vector<std::string>{"a:create", "a:enable"}));
    j.clear();
    // 0.02 s real time is exactly one fixed step.
    w.runFrame(0.02f);
    EXPECT_EQ(j, (std::vector<std::string>{"a:start", "a:step", "a:frame", "a:after"}));
    j.clear();
    w.runFrame(0.01f); // not enough for a step
    EXPECT_EQ(j, (std::vector<std::string>{"a:frame", "a:after"}));
}

TEST(Lifecycle, ComponentsRunInCreationOrderAndLateOnesStartBeforeTheirFirstCall) {
    World w;
    std::vector<std::string> j;
    Object& o = w.createObject("A");
    o.addComponent<Recorder>(j, "a");
    Object& p = w.createObject("B");
    p.addComponent<Recorder>(j, "b");
    w.runFrame(0.02f);
    EXPECT_EQ(only(j, "a:frame").size(), 1u);
    const auto firstFrame = std::find(j.begin(), j.end(), "a:frame") - j.begin();
    const auto secondFrame = std::find(j.begin(), j.end(), "b:frame") - j.begin();
    EXPECT_LT(firstFrame, secondFrame);
    j.clear();
    o.addComponent<Recorder>(j, "c");
    w.runFrame(0.02f);
    // c joined after a frame had already run, yet its start comes ahead of its step in the very
    // next frame.
    EXPECT_EQ(only(j, "c:"), (std::vector<std::string>{"c:create", "c:enable", "c:start", "c:step", "c:frame", "c:after"}));
}

TEST(Lifecycle, InactiveObjectsWaitForCreationAndDisabledComponentsGetNoCalls) {
    World w;
    std::vector<std::string> j;
    Object& parent = w.createObject("P");
    // Only the parent is switched off, before the child exists. The child keeps its own active
    // flag but is inactive in the hierarchy, which is enough to hold back even its create call.
    parent.setActive(false);
    Object& child = w.createObject("C", &parent.transform());
    auto& rec = child.addComponent<Recorder>(j, "c");
    w.runFrame(0.02f);
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());

    parent.setActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"c:create", "c:enable"}));
    j.clear();
    // Disabled before any frame ran with it active, so its start is still owed; it comes in the
    // first frame after enabling, following c:enable.
    rec.setEnabled(false);
    EXPECT_EQ(j, (std::vector<std::string>{"c:disable"}));
    j.clear();
    w.runFrame(0.02f);
    EXPECT_TRUE(j.empty()) << "a disabled component gets no start, step or update";
    rec.setEnabled(true);
    w.runFrame(0.02f);
    EXPECT_EQ(j, (std::vector<std::string>{"c:enable", "c:start", "c:step", "c:frame", "c:after"}));
}

TEST(Lifecycle, TimeScaleZeroRunsNoPhysicsStepButFramesGoOn) {
    World w;
    std::vector<std::string> j;
    w.createObject("A").addComponent<Recorder>(j, "a");
    w.time().setTimeScale(0);
    for (int i = 0; i < 10; ++i) w.runFrame(1.0f / 60);
    EXPECT_TRUE(only(j, "a:step").empty());
    EXPECT_EQ(only(j, "a:frame").size(), 10u);
    // Scaled time stands still at 0 while real time reaches 10/60, about 0.167 s.
    EXPECT_FLOAT_EQ(w.time().deltaTime(), 0.0f);
    EXPECT_DOUBLE_EQ(w.time().time(), 0.0);
    EXPECT_NEAR(w.time().realTime(), 10.0 / 60, 1e-6);
    w.time().setTimeScale(1);
    // 0.05 s holds two steps of 0.02 s with 0.01 s left over. A count of exactly 2 also shows that
    // no steps were saved up during the frames at scale 0.
    w.runFrame(0.05f);
    EXPECT_EQ(only(j, "a:step").size(), 2u);
}

TEST(Lifecycle, PhysicsStepsPerFrameAreCappedAndFrameTimeReadsFixedStepInside) {
    // Reads deltaTime from inside the step hook, where it must give the fixed step and not the
    // length of the frame.
    struct Probe : Component {
        std::vector<float> seen;
        void onPhysicsStep() override { seen.push_back(time().deltaTime()); }
    };
    World w;
    auto& probe = w.createObject("A").addComponent<Probe>();
    w.runFrame(5.0f); // a stalled frame must not run 250 steps
    // 16 or 17 steps of 0.02 s are 0.32 to 0.34 s of simulated time out of the 5 s asked for.
    EXPECT_LE(probe.seen.size(), 17u);
    EXPECT_GE(probe.seen.size(), 16u);
    for (float dt : probe.seen) EXPECT_FLOAT_EQ(dt, 0.02f);
    // 60 frames of 1/60 s give 50 steps of 0.02 s.
    World w2;
    auto& p2 = w2.createObject("A").addComponent<Probe>();
    for (int i = 0; i < 60; ++i) w2.runFrame(1.0f / 60);
    EXPECT_EQ(p2.seen.size(), 50u);
}

TEST(Lifecycle, DestroyDuringUpdateIsDeferredIdempotentAndRefsReadEmpty) {
    // Destroys its target while the world is in the middle of calling components. frames is raised
    // before the early return, so it goes on counting once the Ref reads empty.
    struct Killer : Component {
        Ref<Object> target;
        int frames = 0;
        void onFrame() override {
            ++frames;
            if (!target) return;
            world().destroy(target.get());
            world().destroy(target.get()); // twice in a frame: a no-op
            EXPECT_TRUE(target->isDestroying());
            EXPECT_EQ(target->name(), "Victim"); // still there until the end of the frame
        }
    };
    World w;
    std::vector<std::string> j;
    Object& victim = w.createObject("Victim");
    Object& child = w.createObject("Child", &victim.transform());
    auto& rec = child.addComponent<Recorder>(j, "c");
    // Refs and not plain references are checked after the frame, because victim, child and rec
    // refer to destroyed objects by then.
    Ref<Object> victimRef(&victim);
    Ref<Recorder> recRef(&rec);
    Ref<Transform> childT(&child.transform());
    auto& killer = w.createObject("Killer").addComponent<Killer>();
    killer.target = &victim;
    w.runFrame(0.01f);
    EXPECT_FALSE(victimRef);
    // The destroy reaches down the hierarchy: the child, its component and its transform go with
    // the victim.
    EXPECT_FALSE(recRef);
    EXPECT_FALSE(childT);
    EXPECT_EQ(w.find("Victim"), nullptr);
    // Disable must come before destroy, and nothing may be called on the component after that.
    EXPECT_EQ(j.back(), "c:destroy");
    EXPECT_EQ(j[j.size() - 2], "c:disable");
    w.destroy(victimRef.get()); // destroying what is gone
    w.runFrame(0.01f);
    EXPECT_EQ(killer.frames, 2) << "the killer's own object is intact";
    // Victim and Child are both gone, which leaves the Killer object.
    EXPECT_EQ(w.objects().size(), 1u);
}

TEST(Lifecycle, DelayedDestroyUsesScaledSeconds) {
    World w;
    Object& o = w.createObject("Later");
    Ref<Object> ref(&o);
    w.destroy(&o, 0.5f);
    // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay.
    for (int i = 0; i < 20; ++i) w.runFrame(0.02f);
    EXPECT_TRUE(ref);
    w.time().setTimeScale(0);
    for (int i = 0; i < 100; ++i) w.runFrame(0.02f);
    EXPECT_TRUE(ref) << "time scale 0 holds a delayed destroy";
    w.time().setTimeScale(1);
    // Six more frames bring the scaled total to about 0.52 s, just past the delay; the 2 s spent
    // at scale 0 must not count.
    for (int i = 0; i < 6; ++i) w.runFrame(0.02f);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, DestroyingASingleComponentKeepsTheObject) {
    World w;
    std::vector<std::string> j;
    Object& o = w.createObject("O");
    auto& a = o.addComponent<Recorder>(j, "a");
    o.addComponent<Recorder>(j, "b");
    w.runFrame(0.02f);
    // Only marked here: a stays on the object until the next frame, so getComponent has to pass
    // over it to reach b.
    w.destroy(&a);
    EXPECT_EQ(o.getComponent<Recorder>()->isDestroying(), false) << "getComponent skips what is being destroyed";
    // Cleared after the destroy call, so the disable and destroy entries expected below must come
    // from the frame itself.
    j.clear();
    w.runFrame(0.02f);
    EXPECT_EQ(only(j, "a:"), (std::vector<std::string>{"a:disable", "a:destroy"}));
    EXPECT_EQ(o.components().size(), 1u);
}
