#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/io/ContentFolder.h"
#include "engine/scene/SceneRunner.h"
#include "player/IkMenagemant.h"
#include "player/Play_Boy.h"

using namespace kestrune::engine;
using Kestrune_456::IkMenagemant;
using Kestrune_456::Play_Boy;

// A new game from the title: the boy sits in the dark at x 0, holding still whatever comes before the
// title hands him his input; the first key raises him, the rise carries him past x 2 where the seated
// clip ends, and he walks on with the key held.
TEST(SeatedStart, FromTheTitleTheFirstKeyRaisesTheBoyAndHeWalks) {
    SceneRunner runner;
    std::string error;
    ASSERT_TRUE(runner.setInputScript("200 tap action\n810 press right\n", "seated.txt", error)) << error;
    ASSERT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
    Play_Boy* boy = runner.world().findFirst<Play_Boy>();
    ASSERT_NE(boy, nullptr);
    Animator* anim = boy->gameObject().getComponent<Animator>();
    ASSERT_NE(anim, nullptr);
    IkMenagemant* ik = boy->gameObject().getComponent<IkMenagemant>();
    ASSERT_NE(ik, nullptr);
    const int stage = Animator::StringToHash("Start Sitdown Animation");
    int frame = 0;
    auto until = [&](int f) {
        while (frame < f) {
            runner.runFrame(1.0f / 60.0f);
            ++frame;
        }
    };

    until(805);
    EXPECT_FLOAT_EQ(boy->transform().position().x, 0);
    EXPECT_TRUE(boy->playClips);
    EXPECT_EQ(anim->getInteger(stage), 1);
    EXPECT_TRUE(anim->isInState("Sit"));
    EXPECT_TRUE(ik->Hold) << "a new game holds the aiming";

    until(815);
    EXPECT_EQ(anim->getInteger(stage), 2) << "the first key raises him";
    EXPECT_TRUE(anim->isInState("Rise"));
    EXPECT_FLOAT_EQ(boy->velocity.x, 0) << "the clip, not the key, moves him";

    int crossed = -1;
    while (frame < 960 && crossed < 0) {
        until(frame + 1);
        if (!boy->playClips) crossed = frame;
    }
    ASSERT_GT(crossed, 0) << "the seated clip never ended";
    EXPECT_GE(boy->transform().position().x, 2.0f) << "it ends past the dark start";
    EXPECT_LT(crossed, 900);
    EXPECT_EQ(anim->getInteger(stage), 3);

    until(crossed + 60);
    EXPECT_GT(boy->transform().position().x, 4.0f) << "he walks on with the key held";
    EXPECT_TRUE(boy->Its_Grund);
    EXPECT_FALSE(anim->isInState("Rise"));
}
