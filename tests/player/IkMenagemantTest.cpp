#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "support/IkRig.h"

using kestrune::engine::LogCapture;
using kestrune::test::IkRig;

namespace {
constexpr int kHead = 0, kFront = 1, kBack = 2;

// Weights of one limb over consecutive aiming steps.
std::vector<float> weightsOver(IkRig& rig, int limb, int steps, bool ground = true, int face = 1, float move = 0) {
    std::vector<float> out;
    for (int i = 0; i < steps; ++i) {
        rig.step(ground, face, move);
        out.push_back(rig.weight(limb));
    }
    return out;
}

void expectWeights(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << what << ", step " << i;
}
} // namespace

// A hand may stand past a bound for one frame before it snaps; the head never snaps.
TEST(IkMenagemant, WeightStepsPassABoundByLessThanAStep) {
    struct Case {
        const char* what;
        int limb;
        float start;
        bool push, hold, run;
        std::vector<float> want;
    };
    const std::vector<Case> cases = {
        {"hand raised by 8 from 96", kFront, 96, true, false, false, {1.04f, 1.00f, 1.00f}},
        {"hand lowered by 12 from 4 in the hold", kFront, 4, false, true, false, {-0.08f, 0.0f, 0.0f}},
        {"head raised by 8 at a run's start from 97", kHead, 97, false, false, true, {1.05f, 1.05f, 1.05f}},
    };
    for (const Case& c : cases) {
        IkRig rig;
        ASSERT_TRUE(rig.load());
        rig.ik->onPushFrame = c.push;
        rig.ik->Hold = c.hold;
        for (int i = 0; i < 3; ++i) rig.setLimb(i, c.hold ? 4 : 50);
        rig.setLimb(c.limb, c.start);
        expectWeights(weightsOver(rig, c.limb, 3, true, 1, c.run ? 1.0f : 0.0f), c.want, c.what);
    }
    // The hand's percentage stays at -8 while its weight shows 0.
    IkRig rig;
    ASSERT_TRUE(rig.load());
    rig.ik->Hold = true;
    for (int i = 0; i < 3; ++i) rig.setLimb(i, 4);
    weightsOver(rig, kFront, 3);
    EXPECT_FLOAT_EQ(rig.ik->colling.Weight_ArmeFront, -8);
}

TEST(IkMenagemant, HoldFadesEveryLimbBy12ThenMarksTheEnd) {
    IkRig rig;
    ASSERT_TRUE(rig.load());
    for (int i = 0; i < 3; ++i) rig.setLimb(i, 100);
    rig.ik->Hold = true;
    std::vector<float> want;
    for (int p = 88; p >= -8; p -= 12) want.push_back(static_cast<float>(p) * 0.01f);
    want.push_back(0);
    const auto got = weightsOver(rig, kBack, static_cast<int>(want.size()));
    expectWeights(got, want, "back hand");
    EXPECT_NEAR(rig.weight(kHead), 0, 1e-6f);
    EXPECT_TRUE(rig.ik->frame);
    // The targets sit on the hold poses.
    EXPECT_NEAR(rig.ik->IK_Arme_front->position().y, 0.9f, 1e-5f);
    EXPECT_NEAR(rig.ik->IK_Head->position().x, 0.3f, 1e-5f);
    // The first frame without the hold clears the mark.
    rig.ik->Hold = false;
    rig.step();
    EXPECT_FALSE(rig.ik->frame);
}

TEST(IkMenagemant, HoldWhileSeeingObjectsRaisesTheHeadAndKeepsTheHands) {
    IkRig rig;
    ASSERT_TRUE(rig.load());
    rig.ik->Hold = true;
    rig.ik->SeeSomeObjectsBool = true;
    rig.setLimb(kHead, 94);
    rig.setLimb(kFront, 60);
    rig.setLimb(kBack, 30);
    expectWeights(weightsOver(rig, kHead, 5), {0.96f, 0.98f, 1.0f, 1.0f, 1.0f}, "head");
    EXPECT_NEAR(rig.weight(kFront), 0.6f, 1e-6f);
    EXPECT_NEAR(rig.weight(kBack), 0.3f, 1e-6f);
}

// Facing right without the stick the default aim uses the back hand, lowering the front one by 5;
// the arm reach raises the front one by 2 against it.
TEST(IkMenagemant, ArmReachAgainstTheBackHandsDefaultAim) {
    struct Case {
        const char* what;
        int face;
        bool stick;
        float start;
        std::vector<float> want;
    };
    const std::vector<Case> cases = {
        {"full weight stays", 1, false, 100, {1.0f, 1.0f, 1.0f}},
        {"facing left with the stick, full weight stays", -1, true, 100, {1.0f, 1.0f, 1.0f}},
        {"from 50 it falls by 3 a frame", 1, false, 50, {0.47f, 0.44f, 0.41f}},
        {"near 0 it alternates 2 and -1", 1, false, 2, {-0.01f, 0.02f, -0.01f, 0.02f}},
    };
    for (const Case& c : cases) {
        IkRig rig;
        ASSERT_TRUE(rig.load());
        rig.ik->onArmeFrame = true;
        rig.ik->handChangerStick = c.stick;
        rig.setLimb(kFront, c.start);
        expectWeights(weightsOver(rig, kFront, static_cast<int>(c.want.size()), true, c.face), c.want, c.what);
        EXPECT_TRUE(rig.ik->ARME_) << c.what;
    }
}

TEST(IkMenagemant, BodyModesTakeTheFirstRowThatApplies) {
    struct Case {
        const char* what;
        bool slide, push, gear, ladder;
        float head, hands; // weight change per frame from 50
    };
    const std::vector<Case> cases = {
        {"slide", true, false, false, false, -0.05f, -0.08f},
        {"push, over a slide", true, true, false, false, 0, 0.08f},
        {"door handle without a handle point", false, false, true, false, 0, -0.08f},
        {"ladder", false, false, false, true, 0, 0.08f},
        {"slide on the ladder", true, false, false, true, 0, 0.08f},
    };
    for (const Case& c : cases) {
        IkRig rig;
        ASSERT_TRUE(rig.load());
        rig.ik->onSlideFrame = c.slide;
        rig.ik->onPushFrame = c.push;
        rig.ik->onGearFrame = c.gear;
        rig.ik->onLadderFrame = c.ladder;
        for (int i = 0; i < 3; ++i) rig.setLimb(i, 50);
        rig.step();
        EXPECT_NEAR(rig.weight(kHead), 0.5f + c.head, 1e-5f) << c.what;
        EXPECT_NEAR(rig.weight(kFront), 0.5f + c.hands, 1e-5f) << c.what;
        EXPECT_NEAR(rig.weight(kBack), 0.5f + c.hands, 1e-5f) << c.what;
        EXPECT_FALSE(rig.ik->defoltIkPositionFrame) << c.what;
    }
}

TEST(IkMenagemant, DefaultAimSnapsTheTargetsOnceAfterABodyMode) {
    IkRig rig;
    ASSERT_TRUE(rig.load());
    rig.ik->onLadderFrame = true;
    rig.step();
    rig.ik->onLadderFrame = false;
    rig.ik->IK_Head->setPosition({5, 5, 0});
    rig.step();
    EXPECT_TRUE(rig.ik->defoltIkPositionFrame);
    EXPECT_NEAR(rig.ik->IK_Arme_front->position().y, 1.25f, 1e-5f); // on the default point, not aimed
    const auto head = rig.ik->IK_Head->position();
    rig.step();
    // Later frames do not snap again: the head glides at most 0.1 a frame.
    EXPECT_LE((rig.ik->IK_Head->position() - head).magnitude(), 0.1f + 1e-5f);
}

// The stick pick-up's end fades every solver from 1 within a second, around the last written weights.
TEST(IkMenagemant, StickEndFadeThenStaleWeights) {
    IkRig rig;
    ASSERT_TRUE(rig.load());
    rig.setLimb(kFront, 0);
    rig.setLimb(kBack, 100);
    int frames = 0;
    while (rig.ik->SmoothStop > 0 && frames < 200) {
        rig.step(true, 1, 0, true);
        ++frames;
    }
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 61);
    const float faded = rig.weight(kFront);
    EXPECT_LE(faded, 0);
    EXPECT_GT(faded, -0.02f);
    EXPECT_NEAR(rig.weight(kBack), faded, 1e-6f);
    EXPECT_FLOAT_EQ(rig.ik->frontArmeScript_Frame, 0); // not updated by the fade
    // Facing right the front hand is lowered by 5: it stays 0, equal to its last written weight, so the
    // faded value is not rewritten. The back hand aims and is rewritten.
    rig.step();
    EXPECT_FLOAT_EQ(rig.weight(kFront), faded);
    EXPECT_NEAR(rig.weight(kBack), 1.02f, 1e-5f);
    EXPECT_FLOAT_EQ(rig.ik->SmoothStop, 1);
}

TEST(IkMenagemant, TheGlanceStartsOnlyOnceStandingPassesFiveSeconds) {
    IkRig rig;
    ASSERT_TRUE(rig.load());
    auto* face = rig.ik->AutoFaceRotat.get();
    ASSERT_NE(face, nullptr);
    int guard = 0;
    while (rig.ik->colling.timesForHeadNormalLook <= 5 && ++guard < 400) {
        rig.step();
        EXPECT_FALSE(face->RotatFace);
    }
    EXPECT_GT(rig.ik->colling.timesForHeadNormalLook, 5);
    EXPECT_FALSE(face->RotatFace); // the frame that passed 5 only counted
    rig.step();
    EXPECT_TRUE(face->RotatFace);
    EXPECT_FLOAT_EQ(rig.ik->colling.timesForHeadNormalLook, 15);
    // The glance starts at once: the face goes out to the side.
    rig.runner.runFrames(30);
    EXPECT_GT(face->transform().localPosition().x, 0.1f);
    // A run stops it and starts the count again.
    rig.step(true, 1, 1);
    EXPECT_FALSE(face->RotatFace);
    EXPECT_FLOAT_EQ(rig.ik->colling.timesForHeadNormalLook, 0);
}

TEST(IkMenagemant, LookHeightStepsBy001AndCanSitBelowASmallTarget) {
    IkRig rig;
    ASSERT_TRUE(rig.load());
    rig.ik->colling.time = true; // a re-roll pause runs: the height stays
    rig.ik->colling.Maxis = 0.003f;
    rig.ik->colling.MaxCheanger = 0.005f;
    for (int i = 0; i < 20; ++i) {
        rig.step();
        EXPECT_NEAR(rig.ik->colling.MaxCheanger, -0.005f, 1e-6f) << "step " << i;
    }
}

TEST(IkMenagemant, LookHeightIsRedrawnEveryFourSecondsOnlyWhileStanding) {
    IkRig rig;
    ASSERT_TRUE(rig.load());
    rig.step();
    ASSERT_TRUE(rig.ik->colling.time);
    const float first = rig.ik->colling.Maxis;
    EXPECT_GE(first, 0);
    EXPECT_LE(first, 1.51f);
    for (int i = 0; i < 200; ++i) rig.step(); // 3.3 s: the pause still runs
    EXPECT_EQ(rig.ik->colling.Maxis, first);
    for (int i = 0; i < 50; ++i) rig.step();
    EXPECT_TRUE(rig.ik->colling.time); // redrawn and paused again
    // Running holds the height at 0.
    rig.step(true, 1, 1);
    EXPECT_EQ(rig.ik->colling.Maxis, 0);
}

TEST(IkMenagemant, ResetIkClearsTheHoldAndTheModesOnly) {
    IkRig rig;
    ASSERT_TRUE(rig.load());
    auto& ik = *rig.ik;
    ik.Hold = ik.onPushFrame = ik.onClimbFrame = ik.onLadderFrame = ik.onGearFrame = ik.onSwitchFrame = true;
    ik.onHeadFrame = ik.onArmeFrame = ik.onHeadArmeFrame = ik.onSlideFrame = ik.TWEEN_ = true;
    ik.colling.Weight_Head = 42;
    ik.colling.timesForHeadNormalLook = 3;
    ik.ResetIk();
    for (bool b : {ik.Hold, ik.onPushFrame, ik.onClimbFrame, ik.onLadderFrame, ik.onGearFrame, ik.onSwitchFrame,
                   ik.onHeadFrame, ik.onArmeFrame, ik.onHeadArmeFrame, ik.onSlideFrame})
        EXPECT_FALSE(b);
    EXPECT_TRUE(ik.TWEEN_);
    EXPECT_FLOAT_EQ(ik.colling.Weight_Head, 42);
    EXPECT_FLOAT_EQ(ik.colling.timesForHeadNormalLook, 3);
}

// Each missing part of the rig is reported once and only its own aim is skipped.
TEST(IkMenagemant, MissingRigPartsAreLoggedOnceAndSkipped) {
    struct Case {
        const char* what;
        const char* field; // removed from the scene
        bool solvers;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"a target without solver", nullptr, false, "IK_Head ('Head IK') carries no IKSolver2D"},
        {"no face glance", "AutoFaceRotat", true, "AutoFaceRotat is not set"},
        {"no face to ease", "FaceRotate", true, "FaceRotate is not set"},
        {"no hold pose", "LocalArmePosF", true, "LocalArmePosF is not set"},
        {"no look line", "HeadLookDown", true, "HeadLookDown is not set"},
    };
    for (const Case& c : cases) {
        kestrune::engine::Log::resetOnce();
        LogCapture log;
        IkRig rig;
        rig.solvers = c.solvers;
        if (c.field) rig.ikFields[c.field] = nullptr;
        ASSERT_TRUE(rig.load()) << c.what;
        // Standing past the glance, then holding: every path that reads the parts runs.
        for (int i = 0; i < 320; ++i) rig.step();
        rig.ik->Hold = true;
        for (int i = 0; i < 5; ++i) rig.step();
        int hits = 0;
        for (const auto& e : log.entries())
            if (e.text.find(c.logged) != std::string::npos) ++hits;
        EXPECT_EQ(hits, 1) << c.what;
    }
}
