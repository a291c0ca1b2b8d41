/*
 * Checks how key and touch input become the boy's walk, jump and grab actions. The first test
 * calls the ramp function directly with numbers; the others build a small BoyWorld with a floor,
 * queue a script of timed key or pad events, load it, step whole frames and read the boy's public
 * fields. Blocks, pads, script and platform override are set before load(), and script times count
 * frames from 0, so frames(10) runs frames 0 to 9.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Application.h"
#include "player/CharacterStats.h"
#include "player/VariableJoystick.h"
#include "support/BoyWorld.h"

using namespace kestrune::engine;
using Kestrune_456::CharacterStats;
using kestrune::test::BoyWorld;

namespace {

// Comes before load() in each test that uses it; the scripts then address the move pad as pad1 and
// the jump pad as pad2.
void addPads(BoyWorld& w) { w.addPads(); }

} // namespace

TEST(BoyInput, RampLawTable) {
    CharacterStats s;
    struct Case {
        float input, out, speed, stop, expect;
    } cases[] = {
        {100, 0, 15, 13, 15},     // toward the input by the increment
        {100, 90, 15, 13, 105},   // may pass it by one increment
        {100, 105, 15, 13, 100},  // and is set back on the next call
        {100, -40, 15, 13, -10},  // from the other side: one more increment
        {-100, 0, 15, 13, -15},   // the mirror image
        {-100, 30, 15, 13, 0},    // the mirror's extra increment
        {0, 40, 15, 13, 27},      // released: the stop step toward 0
        {0, 26, 15, 13, 0},       // within twice the stop step: snap to 0
        {0, -30, 15, 13, -17},
    };
    // moveInput both returns the new value and writes it through its second argument, so each row
    // works on a copy and checks the two against each other. For 26 released with stop step 13, 26
    // is within 2 x 13 and both must read 0; 40 is not, and becomes 27.
    for (const Case& c : cases) {
        float out = c.out;
        EXPECT_FLOAT_EQ(s.moveInput(c.input, out, c.speed, c.stop), c.expect) << c.input << " from " << c.out;
        EXPECT_FLOAT_EQ(out, c.expect);
    }
}

// An empty platform means no override, so the first row takes the build's own kind, and it holds
// only while the check on buildPlatformKind passes. No frame runs between load() and the checks:
// the path flags and both speeds must already be settled by loading.
TEST(BoyInput, PlatformDecidesTheInputPathAndSpeeds) {
    struct Case {
        std::optional<PlatformKind> platform;
        bool touch;
        bool mobile, desktop;
        float moveSpeed, stopSpeed;
    } cases[] = {
        {std::nullopt, false, false, true, 20, 16},  // this Linux build is a desktop
        {PlatformKind::Desktop, true, true, false, 20, 15}, // touch switched on in the scene
        {PlatformKind::Mobile, false, true, false, 20, 15},
        {PlatformKind::Other, false, false, false, 10, 20}, // neither path: construction speeds
    };
    EXPECT_EQ(Application::buildPlatformKind(), PlatformKind::Desktop);
    for (const Case& c : cases) {
        BoyWorld w;

        w.blocks.push_back({-20, 40, -1, 0});
        w.touch = c.touch;
        w.runner.world().serviceOrDefault<Application>().setPlatformKindOverride(c.platform);
        ASSERT_TRUE(w.load());
        EXPECT_EQ(w.boy->Mobile__, c.mobile);
        EXPECT_EQ(w.boy->Desktop__, c.desktop);
        EXPECT_FLOAT_EQ(w.boy->MoveSpeed, c.moveSpeed);
        EXPECT_FLOAT_EQ(w.boy->StopSpeed, c.stopSpeed);
    }
    // With neither path no input moves him.
    BoyWorld w;
    w.blocks.push_back({-20, 40, -1, 0});
    w.script = "1 press right\n";
    w.runner.world().serviceOrDefault<Application>().setPlatformKindOverride(PlatformKind::Other);
    ASSERT_TRUE(w.load());
    w.frames(30);
    EXPECT_FLOAT_EQ(w.x(), 0);
}

// The pad pushed at frame 5 is still held when the first 30 frames end, so the boy is read at full
// speed. The release at 40 falls inside the next 25 frames, which leaves time to stop before the
// distance is taken. About 35 held frames at 5 units a second cover at most 2.9, so the bound of
// 1.5 leaves room for the ramp.
TEST(BoyInput, TheMovePadWalksAndTheJumpPadJumps) {
    BoyWorld w;
    w.blocks.push_back({-20, 40, -1, 0});
    w.touch = true;
    addPads(w);
    // 60 px right is past the anchor's reach (1.2): the value latches at 1.
    w.script = "5 press pad1 60 0\n40 release pad1\n60 press pad2 0 40\n61 release pad2\n";
    ASSERT_TRUE(w.load());
    w.frames(30);
    EXPECT_TRUE(w.boy->Mobile__);
    EXPECT_FLOAT_EQ(w.boy->Info_Move.getScriptTouchLeft.x, 1);
    EXPECT_NEAR(w.boy->FollowTouchLeft1, 0.2f, 1e-5) << "the anchor trails the finger";
    EXPECT_NEAR(w.boy->velocity.x, 5, 1e-4);
    EXPECT_EQ(w.boy->DarectMoveX, 1);
    w.frames(25);
    EXPECT_FLOAT_EQ(w.boy->velocity.x, 0);
    const float walked = w.x();
    EXPECT_GT(walked, 1.5f);
    w.frames(10);
    EXPECT_GT(w.y(), 0.2f) << "pushing the right pad up jumps";
    w.frames(60);
    EXPECT_NEAR(w.y(), 0, 1e-4);
}

TEST(BoyInput, TheJumpPadHeldLowIsTheGrabKey) {
    {
        BoyWorld w;
        w.blocks.push_back({-20, 40, -1, 0});
        w.touch = true;
        addPads(w);
        w.script = "5 press pad2 0 -10\n30 release pad2\n";
        ASSERT_TRUE(w.load());
        // Frames 5 to 9 hold the pad for 5/60 = 0.083 s, just short of the 0.1 s hold. Four more
        // frames make 9/60 = 0.15 s, which is past it.
        w.frames(10);
        EXPECT_FALSE(w.boy->ContolKye) << "not before a tenth of a second";
        w.frames(4);
        EXPECT_TRUE(w.boy->ContolKye);
        EXPECT_TRUE(w.boy->GetControlKye());
        EXPECT_NEAR(w.y(), 0, 1e-4) << "held low it does not jump";
        w.frames(20);
        EXPECT_FALSE(w.boy->ContolKye) << "released";
        EXPECT_FLOAT_EQ(w.boy->inTimeJumb, 0.1f);
    }
    {
        // Quick taps never add up to a hold.
        BoyWorld w;
        w.blocks.push_back({-20, 40, -1, 0});
        w.touch = true;
        addPads(w);
        w.script = "5 tap pad2 0 -10\n8 tap pad2 0 -10\n11 tap pad2 0 -10\n14 tap pad2 0 -10\n";
        ASSERT_TRUE(w.load());
        // Looks after every single frame, since a grab that came on for one frame and went off
        // again would not show at the end.
        for (int f = 0; f < 30; ++f) {
            w.frames(1);
            EXPECT_FALSE(w.boy->ContolKye) << f;
        }
    }
}

TEST(BoyInput, CtrlIsTheGrabKeyOnADesktop) {
    BoyWorld w;
    w.blocks.push_back({-20, 40, -1, 0});
    w.script = "5 press jump\n10 release jump\n";
    ASSERT_TRUE(w.load());
    // The press is at frame 5, the last of these six, so on a desktop the grab key counts in the
    // very frame it goes down, without the pad's delay of a tenth of a second.
    w.frames(6);
    EXPECT_TRUE(w.boy->ContolKye);
    EXPECT_NEAR(w.y(), 0, 1e-4) << "Ctrl grabs, it does not jump";
    w.frames(6);
    EXPECT_FALSE(w.boy->ContolKye);
}

TEST(BoyInput, PauseFreezesTheRampWhereItIs) {
    BoyWorld w;
    w.blocks.push_back({-20, 40, -1, 0});
    w.script = "5 press right\n";
    ASSERT_TRUE(w.load());
    // Stops while the ramp is still climbing: three held steps of 15 give about 45, well under
    // 100. Only from such a value can the test tell a frozen ramp from one that goes on rising or
    // falls back to 0, and see it rise again after the pause.
    w.frames(8);
    const float held = w.boy->Move.x;
    EXPECT_GT(held, 0);
    w.boy->PauseGame = true;
    w.frames(5);
    EXPECT_FLOAT_EQ(w.boy->Move.x, held);
    w.boy->PauseGame = false;
    w.frames(1);
    EXPECT_GT(w.boy->Move.x, held);
}
