#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/scene/SceneRunner.h"
#include "player/LadderWallClimb.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"
#include "support/SkipTitle.h"

using namespace kestrune::engine;
using Kestrune_456::LadderWallClimb;
using Kestrune_456::Play_Boy;
using Kestrune_456::RayCastsClimb;

namespace {

// Level section 3 of the demo world, the climbing course (tools/worldgen/parts/50_climbing.py). Positions
// in these tests are relative to the course, so they follow the section when the map moves.
struct Course {
    SceneRunner runner;
    Play_Boy* boy = nullptr;
    RayCastsClimb* climb = nullptr;
    LadderWallClimb* ladder = nullptr;
    Vector2 origin;
    int frame = 0;
    std::vector<int> codes;  // each new result code, in order
    std::vector<int> codeFrames;
    int lastCode = -1;
    bool trace = false;

    Course(const std::string& script, float startX, float startY = 0) {
        std::string error;
        EXPECT_TRUE(runner.setInputScript(script, "climb.txt", error)) << error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
        kestrune::test::skipTitle(runner.world());
        boy = runner.world().findFirst<Play_Boy>();
        climb = boy->gameObject().getComponent<RayCastsClimb>();
        ladder = boy->gameObject().getComponent<LadderWallClimb>();
        Object* course = runner.world().find("World/Level Section 3/Climbing Course");
        EXPECT_NE(course, nullptr);
        if (course) origin = Vector2(course->transform().position().x, course->transform().position().y);
        boy->transform().setPosition({origin.x + startX, origin.y + startY, 0});
        lastCode = climb->TrueOrFalse;
    }
    void until(int f) {
        while (frame < f) {
            runner.runFrame(1.0f / 60.0f);
            ++frame;
            if (climb->TrueOrFalse != lastCode || (climb->itsClimb && climb->Info_CLIMB._oneFrame_bool &&
                                                   codes.empty())) {
            }
            if (climb->TrueOrFalse != lastCode) {
                lastCode = climb->TrueOrFalse;
                codes.push_back(lastCode);
                codeFrames.push_back(frame);
            }
            if (trace)
                std::printf("%3d x=%.3f y=%.3f g=%d climb=%d num=%d code=%d trig=%d tn=%d up=%d down=%d edge=%d gd=%.2f lad=%d dis=%.2f\n", frame, x(), y(),
                            boy->Its_Grund, climb->itsClimb, climb->NumOfClimb, climb->TrueOrFalse, climb->itsTrigger,
                            climb->triggerNumber, climb->Info_CLIMB.moveUp, climb->Info_CLIMB.moveDown,
                            climb->Info_CLIMB.endOfEdge, climb->getDistance, ladder->OnLadder, ladder->Dis);
            if (trace) std::printf("    rotz=%.2f vx=%.3f vy=%.3f onc=%d lcf=%d F=%d\n", boy->transform().eulerAngles().z, boy->velocity.x, boy->velocity.y, boy->onClimb, boy->lastClimbFlip, boy->Face_Right);
        }
    }
    float x() const { return boy->transform().position().x - origin.x; }
    float y() const { return boy->transform().position().y - origin.y; }
};

TEST(ClimbingCourse, Explore) {
    const char* script = std::getenv("CLIMB_SCRIPT");
    if (!script) GTEST_SKIP();
    std::string text = script;
    for (auto& ch : text)
        if (ch == ';') ch = '\n';
    Course c(text, std::stof(std::getenv("CLIMB_X")), std::getenv("CLIMB_Y") ? std::stof(std::getenv("CLIMB_Y")) : 0);
    c.trace = true;
    c.until(std::getenv("CLIMB_N") ? std::stoi(std::getenv("CLIMB_N")) : 200);
}

} // namespace
