/*
 * Puts the boy and his animator on a long floor and checks what passes between them. It goes both
 * ways: the boy's step and direct calls write parameters and the clip speed, while clip events,
 * fired here by name, change the boy's fields. Time runs at 60 frames a second, so 120 frames are
 * 2 s, and delayed effects are checked shortly before and shortly after they are due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "hazards/PlayerAttackAnimation.h"
#include "support/BoyWorld.h"

using kestrune::engine::Animator;
using kestrune::engine::LogCapture;
using kestrune::test::BoyWorld;
using Kestrune_456::Play_Boy;

namespace {

// The boy on a long floor with his animator on the game's controller.
struct AnimatedBoy : BoyWorld {
    // Set by start(), so param() and paramF() must not be used before it. It points at the
    // component on the boy and is not owned here.
    Animator* anim = nullptr;
    // Everything set here describes the scene that start() loads, so a test that needs a further
    // component must push it before calling start().
    explicit AnimatedBoy(std::string moves = "") {
        blocks = {{-20, 40, -1, 0}};
        script = std::move(moves);
        boyComponents.push_back({"Animator", {{"controller", "boy"}}});
        addPads();
    }
    // Fails when the scene does not load or when the animator or its controller is missing, so a
    // test that asserts on it can use anim without checking again.
    bool start() {
        if (!load()) return false;
        anim = boy->gameObject().getComponent<Animator>();
        return anim && anim->controller();
    }
    int param(const char* name) const { return anim->getInteger(name); }
    float paramF(const char* name) const { return anim->getFloat(name); }
};

} // namespace

TEST(BoyAnimation, TheControllerOffersEveryParameterTheBoyWrites) {
    AnimatedBoy w;
    ASSERT_TRUE(w.start());
    LogCapture log;
    w.frames(30);
    // A boy who merely stands does not bring on these writes. The 80 frames, about 1.3 s, also
    // cover the hand clip, which follows HandBrock a second later.
    w.boy->HandBrock = true;
    w.boy->MoveForGiveStick = 2;
    w.boy->ResetFroDefoalt = true;
    w.frames(80);
    for (const auto& e : log.entries()) EXPECT_EQ(e.text.find("has no parameter"), std::string::npos) << e.text;
}

// A parameter is written only when the boy's own value changes, so a value set behind his back stays;
// three are written every step while their condition holds.
TEST(BoyAnimation, ParametersAreWrittenOnChangeExceptThreeWhileTheirConditionHolds) {
    struct Case {
        const char* what;
        const char* name;
        bool isBool;
        // True when the boy is expected to write over a value that the test has planted.
        bool rewritten;
        void (*setup)(Play_Boy&);
    };
    const std::vector<Case> cases = {
        {"the locomotion code on the ground", "Jumb_Stand_or_Run", false, false, [](Play_Boy&) {}},
        {"the hand clip", "Get Hand Animation", false, false, [](Play_Boy&) {}},
        {"the stick changer", "Set Animation For Stick", false, false, [](Play_Boy&) {}},
        {"the attack index while not 0", "FinaleAttack", false, true, [](Play_Boy& b) { b.MoveForGiveStick = 3; }},
        {"the pose return while set", "ResetFroDefoalt", true, true, [](Play_Boy& b) { b.ResetFroDefoalt = true; }},
    };
    for (const Case& c : cases) {
        AnimatedBoy w;
        ASSERT_TRUE(w.start());
        c.setup(*w.boy);
        // These frames let the change made by setup be written first. What then happens to the
        // planted value tells a write on change from a write on every step.
        w.frames(20);
        // The boy writes no 77 of his own in these cases, so any other reading means that he wrote
        // again. The flag is planted as false because its condition would write true.
        if (c.isBool)
            w.anim->setBool(c.name, false);
        else
            w.anim->setInteger(c.name, 77);
        w.frames(3);
        if (c.isBool)
            EXPECT_EQ(w.anim->getBool(c.name), c.rewritten) << c.what;
        else
            EXPECT_EQ(w.param(c.name) != 77, c.rewritten) << c.what;
    }
    // In the air the vertical speed follows every step.
    AnimatedBoy w;
    ASSERT_TRUE(w.start());
    w.frames(10);
    w.boy->transform().setPosition({0, 3, 0});
    w.frames(2);
    // A falling boy cannot have a speed of 99, so a negative reading one frame later shows that
    // the parameter was rewritten.
    w.anim->setFloat("vSpeed", 99);
    w.frames(1);
    EXPECT_LT(w.paramF("vSpeed"), 0);
    // The boy's own change is written over a foreign value.
    w.anim->setInteger("Jumb_Stand_or_Run", 77);
    // His code was already 1 before 77 was planted, so this step has no change to write. Landing
    // turns the code to 0, and that change replaces the 77.
    w.frames(1);
    EXPECT_EQ(w.param("Jumb_Stand_or_Run"), 77) << "still in the air: his value has not changed";
    w.frames(60);
    EXPECT_EQ(w.param("Jumb_Stand_or_Run"), 0) << "landed";
}

TEST(BoyAnimation, LocomotionCode) {
    // The fields before j are the inputs and j is the expected code: 0 on the ground or while
    // held, 1 in the air without input, -1 in the air with input, and 5 for the stick clip even
    // though he stands on the ground.
    struct Case {
        const char* what;
        bool ground, held, stickClip;
        float input;
        int j;
    };
    const std::vector<Case> cases = {
        {"standing", true, false, false, 0, 0},     {"running", true, false, false, 0.5f, 0},
        {"held in the air", false, true, false, 1, 0}, {"falling", false, false, false, 0, 1},
        {"jumping with input", false, false, false, -0.3f, -1},
        {"the stick pick-up clip", true, false, true, 0, 5},
    };
    for (const Case& c : cases) {
        AnimatedBoy w;
        ASSERT_TRUE(w.start());
        w.frames(2);
        w.boy->Its_Grund = c.ground;
        w.boy->info_player.InTuoch = c.held;
        w.boy->info_player.Input_ = {c.input, 0};
        w.boy->GetStickAnimation = c.stickClip;
        // Called directly, with no frame since the fields were set, so a step cannot replace the
        // ground and input values first.
        w.boy->Animation_Value();
        EXPECT_EQ(w.param("Jumb_Stand_or_Run"), c.j) << c.what;
        // The same code also goes out as a float parameter, and the two must agree.
        EXPECT_FLOAT_EQ(w.paramF("If In Touch jump chenger"), static_cast<float>(c.j)) << c.what;
    }
}

TEST(BoyAnimation, HandStates) {
    // The first four flags are the requests and the last three the expected state. newHandFlags
    // stands for both HandBrockNewHand and MagicArme.
    struct Case {
        const char* what;
        bool normal, broken, stick, newHand;
        bool handBrock, getStick, newHandFlags;
    };
    const std::vector<Case> cases = {
        {"normal", true, false, false, false, false, false, false},
        {"broken", false, true, false, false, true, false, false},
        {"the stick alone brings the new hand", false, false, true, false, false, true, true},
        {"the new hand drops the stick", false, false, false, true, false, false, true},
        {"broken, then the new hand heals it", false, true, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        AnimatedBoy w;
        ASSERT_TRUE(w.start());
        w.frames(2);
        Play_Boy& b = *w.boy;
        // All three start true, so a false in the table shows that ActRefrash cleared them.
        b.GetStick = b.HandBrock = b.MagicArme = true;
        b.OnSuperMan = true;
        w.anim->setSpeed(0); // as a frozen finale clip leaves it
        // Requests can be combined. The last row sets broken and new hand together, and the new
        // hand wins: HandBrock ends false and the new hand's flags true.
        b.NormaleAct = c.normal;
        b.HandBrockAct = c.broken;
        b.GetStickAct = c.stick;
        b.NewHandAct = c.newHand;
        b.ActRefrash();
        EXPECT_EQ(b.HandBrock, c.handBrock) << c.what;
        EXPECT_EQ(b.GetStick, c.getStick) << c.what;
        EXPECT_EQ(b.HandBrockNewHand, c.newHandFlags) << c.what;
        EXPECT_EQ(b.MagicArme, c.newHandFlags) << c.what;
        EXPECT_FALSE(b.OnSuperMan) << c.what;
        EXPECT_TRUE(b.ResetFroDefoalt) << c.what;
        EXPECT_FLOAT_EQ(w.anim->speed(), 1) << c.what;
        // The call uses up its requests, so a later ActRefrash does not apply them again.
        EXPECT_FALSE(b.NormaleAct || b.HandBrockAct || b.GetStickAct || b.NewHandAct) << c.what;
    }
}

// The broken hand holds with the climbing component on the boy: its hand reset would clear it.
TEST(BoyAnimation, TheBrokenHandStateHoldsBesideTheClimbing) {
    for (bool broken : {true, false}) {
        AnimatedBoy w;
        w.boyComponents.push_back({"RayCastsClimb", nlohmann::json::object()});
        ASSERT_TRUE(w.start());
        w.frames(2);
        // Starts from the opposite of the expected state, so the result has to come from the
        // request below.
        w.boy->HandBrock = !broken;
        (broken ? w.boy->HandBrockAct : w.boy->NormaleAct) = true;
        // Asks for the request to be applied during the frames that follow instead of by a direct
        // call, so the climbing component runs alongside it.
        w.boy->REFRASH_ACT = true;
        w.frames(5);
        EXPECT_EQ(w.boy->HandBrock, broken) << (broken ? "broken" : "normal");
    }
}

TEST(BoyAnimation, DefaultPoseReturnsEachClearTheFlagFourSecondsLater) {
    AnimatedBoy w;
    ASSERT_TRUE(w.start());
    w.frames(2);
    w.boy->NormaleAct = true;
    w.boy->ActRefrash();
    w.frames(120); // 2 s
    // This second return, 2 s after the first, runs a sequence of its own that is due at about 6
    // s. It does not put off the first one, which still clears the flag at 4 s.
    w.boy->NormaleAct = true;
    w.boy->ActRefrash();
    w.frames(115); // 3.9 s after the first
    EXPECT_TRUE(w.boy->ResetFroDefoalt);
    EXPECT_TRUE(w.anim->getBool("ResetFroDefoalt"));
    w.frames(10); // 4.07 s
    EXPECT_FALSE(w.boy->ResetFroDefoalt) << "the first return's sequence clears it";
    EXPECT_FALSE(w.anim->getBool("ResetFroDefoalt"));
}

TEST(BoyAnimation, TheBrokenHandClipFollowsASecondLater) {
    AnimatedBoy w;
    ASSERT_TRUE(w.start());
    w.frames(2);
    w.boy->HandBrock = true;
    // After 50 frames, about 0.83 s, the block is on but the clip has not followed yet. The next
    // 15 bring the time to about 1.08 s, just past the delay.
    w.frames(50);
    EXPECT_TRUE(w.boy->ikBlock);
    EXPECT_FLOAT_EQ(w.paramF("Hand Borke"), 0);
    w.frames(15);
    EXPECT_FLOAT_EQ(w.paramF("Hand Borke"), 1);
    // Healing has no such delay: a single frame takes back the parameter, the block and
    // animationHandBrock.
    w.boy->HandBrock = false;
    w.frames(1);
    EXPECT_FLOAT_EQ(w.paramF("Hand Borke"), 0);
    EXPECT_FALSE(w.boy->ikBlock);
    EXPECT_EQ(w.boy->animationHandBrock, 0);
}

TEST(BoyAnimation, FinaleEventsNeedTheHandOver) {
    AnimatedBoy w;
    ASSERT_TRUE(w.start());
    w.frames(2);
    Play_Boy& b = *w.boy;
    // Outside the hand-over nothing changes.
    b.GiveStickAndWait(4);
    b.FinaleBattale(50);
    EXPECT_EQ(b.MoveForGiveStick, 0);
    EXPECT_FALSE(b.ikBlock);
    EXPECT_FLOAT_EQ(w.anim->speed(), 1);
    // With the stick given the boy waits with the index; the first time his aiming holds.
    b.StickGive = true;
    EXPECT_TRUE(w.anim->fireEvent("GiveStickAndWait", 4.0));
    EXPECT_EQ(b.MoveForGiveStick, 4);
    EXPECT_TRUE(b.ikBlock && b.lastFrame);
    // Cleared by hand to see whether a second call sets it again. The index still changes, from 4
    // to 6.
    b.ikBlock = false;
    b.GiveStickAndWait(6);
    EXPECT_EQ(b.MoveForGiveStick, 6);
    EXPECT_FALSE(b.ikBlock) << "only the first time";
    // Without the finale's attack animation the freeze does not happen.
    b.FinaleBattale(50);
    EXPECT_FLOAT_EQ(w.anim->speed(), 1);
}

// In the hand-over the clip's events drive the finale's attack animation; 50 freezes the boy's clips
// until a hand state sets their speed again.
TEST(BoyAnimation, FinaleEventsDriveTheAttackAnimationAnd50FreezesTheClips) {
    AnimatedBoy w;
    w.boyComponents.push_back({"PlayerAttackAnimation", nlohmann::json::object()});
    ASSERT_TRUE(w.start());
    w.frames(2);
    Play_Boy& b = *w.boy;
    auto* attack = b.gameObject().getComponent<Kestrune_456::PlayerAttackAnimation>();
    ASSERT_NE(attack, nullptr);
    // Without this link the 50 further down would leave the clip speed at 1.
    b.playerAttack_ = attack;
    b.StickGive = true;
    EXPECT_TRUE(w.anim->fireEvent("FinaleBattale", 7.0));
    EXPECT_EQ(attack->changeIndex, 7);
    EXPECT_TRUE(attack->controlFromAnimator);
    // Checked as false here, so the true after LittleStapBack can only come from that event.
    EXPECT_FALSE(attack->LittleMove);
    EXPECT_TRUE(w.anim->fireEvent("GiveStick", 3.0));
    EXPECT_EQ(attack->getFromPlayer, 3);
    EXPECT_TRUE(w.anim->fireEvent("LittleStapBack", 0.0));
    EXPECT_TRUE(attack->LittleMove);
    b.FinaleBattale(50);
    EXPECT_FLOAT_EQ(w.anim->speed(), 0);
    // The times can be compared exactly, because at speed 0 the state time does not advance at
    // all.
    const double t = w.anim->stateTime();
    w.frames(30);
    EXPECT_EQ(w.anim->stateTime(), t) << "frozen";
    b.NewHandAct = true;
    b.ActRefrash();
    EXPECT_FLOAT_EQ(w.anim->speed(), 1);
}

TEST(BoyAnimation, EventsByName) {
    AnimatedBoy w;
    ASSERT_TRUE(w.start());
    w.frames(2);
    Play_Boy& b = *w.boy;
    EXPECT_TRUE(w.anim->fireEvent("StickAnimationChanger"));
    EXPECT_EQ(b.changer, 2);
    EXPECT_TRUE(b.AnimationChanger);
    EXPECT_TRUE(w.anim->fireEvent("AddForce", 45.0));
    EXPECT_FLOAT_EQ(b.forceValue, 45);
    EXPECT_TRUE(b.LittleForce);
    // Set to 1 first, so that the 0 afterwards shows the event at work.
    b.info_player.jump_finish_idle_or_slope = 1;
    EXPECT_TRUE(w.anim->fireEvent("JumpFinish_Hight_Changer"));
    EXPECT_EQ(b.info_player.jump_finish_idle_or_slope, 0);
    EXPECT_TRUE(w.anim->fireEvent("FinaleGedUp"));
    EXPECT_TRUE(b.AutoMove);
    // The loop checks only that each event is accepted; the flags they leave behind are checked
    // after it.
    for (const char* quiet : {"InSlopeJump", "AnimationFectrey", "FlashEffectTrigger", "GetLightControl"})
        EXPECT_TRUE(w.anim->fireEvent(quiet)) << quiet;
    EXPECT_TRUE(b.FlashEffects && b.GetLihgtControle);
    // Get_Light 3 ends the walk to the light; 2 hands the light over and nothing more.
    b.getLightAnimation = 1;
    // With the walk running, 2 must leave this flag alone, and 3 must clear it together with
    // getLightAnimation.
    b.MoveGetLight = true;
    EXPECT_TRUE(w.anim->fireEvent("Get_Light", 2.0));
    EXPECT_TRUE(b.MoveGetLight);
    EXPECT_FALSE(b.getLightFrame);
    EXPECT_TRUE(w.anim->fireEvent("Get_Light", 3.0));
    EXPECT_FALSE(b.MoveGetLight);
    EXPECT_EQ(b.getLightAnimation, 0);
}

TEST(BoyAnimation, WaitForLastAutoMoveSetsTheWalkAfterItsTime) {
    AnimatedBoy w;
    ASSERT_TRUE(w.start());
    w.frames(2);
    // The arguments are the delay in seconds, the walk value and the clip speed. After 85 frames,
    // about 1.42 s, nothing may have changed; 8 more reach 1.55 s, past the delay.
    w.boy->WaitForLastAtuoMove(1.5f, -0.75f, 0.95f);
    w.frames(85);
    EXPECT_FLOAT_EQ(w.boy->SmoothAtouMove, 0);
    w.frames(8);
    EXPECT_FLOAT_EQ(w.boy->SmoothAtouMove, -0.75f);
    EXPECT_FLOAT_EQ(w.anim->speed(), 0.95f);
}

// Seated, the boy ignores input until one is shown; that frame raises him and the rise clip carries him.
TEST(BoyAnimation, TheSeatedIntroWaitsForInputAndTheRiseCarriesHim) {
    AnimatedBoy w("60 press right\n");
    ASSERT_TRUE(w.start());
    w.boy->ReSittingStartAnimation();
    w.boy->PlatformeBlockInput = false;
    w.frames(30);
    EXPECT_EQ(w.param("Start Sitdown Animation"), 1);
    EXPECT_TRUE(w.anim->isInState("Sit"));
    // With the 30 frames before, this makes 62, just past step 60, where the script presses right.
    w.frames(32);
    EXPECT_EQ(w.param("Start Sitdown Animation"), 2) << "the first key raises him";
    EXPECT_TRUE(w.boy->StartSitDownAnimation_Play_frame);
    EXPECT_FLOAT_EQ(w.boy->velocity.x, 0) << "the held key does not walk him while the clip plays";
    w.frames(80);
    EXPECT_GT(w.x(), 2.0f) << "the rise clip carried him past the dark start";
    // Past it the death controller ends the clip: he walks with the key still held.
    w.boy->ResetSittingAnimation();
    // The parameter reads 1 while he is seated, 2 while he rises and 3 once the clip has ended.
    // The test makes the ending call itself, as this world has no death controller.
    EXPECT_EQ(w.param("Start Sitdown Animation"), 3);
    const float x = w.x();
    w.frames(40);
    EXPECT_GT(w.x(), x + 0.5f);
}

TEST(BoyAnimation, ALevelChoiceDuringARespawnLeavesTheNormalHandAndTheIntroWaiting) {
    AnimatedBoy w;
    ASSERT_TRUE(w.start());
    w.frames(2);
    Play_Boy& b = *w.boy;
    // Begins with the state that has to go: a broken hand, the stick and an intro clip marked as
    // playing.
    b.HandBrock = b.GetStick = true;
    b.StartSitDownAnimation_Play_frame = true;
    b.ResetPlayer();
    b.NewLevelChoiceReset();
    // The intro is set up after the level choice, whose 2 s sequence is still running while he
    // sits. That sequence must neither raise him nor end the intro.
    b.ReSittingStartAnimation();
    b.PlatformeBlockInput = false;
    w.frames(1);
    EXPECT_FALSE(b.REFRASH_ACT || b.NormaleAct) << "the normal hand state was applied at the next step";
    EXPECT_FALSE(b.HandBrock || b.GetStick);
    EXPECT_TRUE(b.playClips);
    // 150 frames are 2.5 s, so the sequence has finished before the seated state is checked again.
    w.frames(150); // past the level choice's 2 s sequence
    EXPECT_FALSE(b.StartSitDownAnimation_Play_frame);
    EXPECT_EQ(w.param("Start Sitdown Animation"), 1) << "still seated, waiting for input";
}

TEST(BoyAnimation, MissingPartnersAreReportedOnceAndTheCallSkipped) {
    struct Case {
        const char* what;
        void (*call)(Play_Boy&);
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"Get_Light without the death controller", [](Play_Boy& b) { b.Get_Light(1); },
         "Get_Light needs RIP with at least 11 BoySpriteRenderer entries"},
        {"a hand state without the torch rig", [](Play_Boy& b) { b.NormaleAct = true; b.ActRefrash(); },
         "no TorchFlipHandIK"},
    };
    for (const Case& c : cases) {
        // Messages that are logged once are remembered beyond a single test. If an earlier test
        // had already caused this one, hits would be 0 without the reset.
        kestrune::engine::Log::resetOnce();
        AnimatedBoy w;
        ASSERT_TRUE(w.start());
        LogCapture log;
        c.call(*w.boy);
        c.call(*w.boy);
        int hits = 0;
        for (const auto& e : log.entries())
            if (e.text.find(c.logged) != std::string::npos) ++hits;
        EXPECT_EQ(hits, 1) << c.what;
    }
    // Without an animator the last walk still comes; only the clip speed is left alone.
    kestrune::engine::Log::resetOnce();
    // The plain BoyWorld has no Animator, which AnimatedBoy would add in its constructor.
    BoyWorld w;
    w.blocks = {{-20, 40, -1, 0}};
    ASSERT_TRUE(w.load());
    LogCapture log;
    w.boy->WaitForLastAtuoMove(0.1f, -0.5f, 0.95f);
    w.boy->WaitForLastAtuoMove(0.1f, -0.5f, 0.95f);
    // The delay of 0.1 s is 6 frames, so both calls have run their course after 10.
    w.frames(10);
    EXPECT_FLOAT_EQ(w.boy->SmoothAtouMove, -0.5f);
    EXPECT_EQ(log.count("Play_Boy on 'Boy': no Animator on the boy; WaitForLastAtuoMove leaves the clip speed alone"), 1);
}
