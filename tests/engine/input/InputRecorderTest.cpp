#include "engine/input/InputRecorder.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <string>

using namespace kestrune::engine;

namespace {

// A live source that plays one character per frame on one key: 'v' down, '^' up, '!' down and up again,
// 'x' up and down again, anything else nothing; and a pointer press at frame `touchFrame`.
class FakeLive : public InputSource {
public:
    FakeLive(Key key, std::string plan, int touchFrame = -1) : key_(key), plan_(std::move(plan)), touch_(touchFrame) {}
    void poll(World& world) override {
        Input& in = world.serviceOrDefault<Input>();
        in.beginFrame();
        const char c = frame_ < static_cast<int>(plan_.size()) ? plan_[static_cast<std::size_t>(frame_)] : '.';
        if (c == 'v' || c == '!') in.setKey(key_, true);
        if (c == '^' || c == '!' || c == 'x') in.setKey(key_, false);
        if (c == 'x') in.setKey(key_, true);
        if (frame_ == touch_) in.pushPointer({0, {320.5f, 40}, PointerPhase::Down});
        ++frame_;
    }

private:
    Key key_;
    std::string plan_;
    int touch_;
    int frame_ = 0;
};

char traceOf(const Input& in, Key key) {
    const bool down = in.keyDown(key), up = in.keyUp(key), held = in.key(key);
    return down && up ? (held ? 'x' : '!') : down ? 'v' : up ? '^' : held ? '#' : '.';
}

struct Replay {
    std::string live, replayed, script;
    int liveTouch = -1, replayedTouch = -1;
};

Replay recordAndReplay(Key key, const std::string& plan, int touchFrame = -1) {
    Replay r;
    World world;
    FakeLive live(key, plan, touchFrame);
    InputRecorder recorder(live);
    const int frames = static_cast<int>(plan.size()) + 2;
    for (int f = 0; f < frames; ++f) {
        recorder.poll(world);
        const Input& in = world.serviceOrDefault<Input>();
        r.live += traceOf(in, key);
        if (in.pointerDown()) r.liveTouch = f;
    }
    EXPECT_EQ(recorder.frames(), frames);
    r.script = recorder.text();
    auto parsed = InputScript::parse(r.script, "recorded.txt");
    if (auto* error = std::get_if<std::string>(&parsed)) {
        ADD_FAILURE() << *error << "\n" << r.script;
        return r;
    }
    ScriptedInput player(std::get<InputScript>(parsed));
    Input in;
    for (int f = 0; f < frames; ++f) {
        in.beginFrame();
        player.apply(f, in);
        r.replayed += traceOf(in, key);
        if (in.pointerDown()) r.replayedTouch = f;
    }
    return r;
}

} // namespace

TEST(InputRecorder, APlayedBackRecordingFeedsTheSameKeysOnTheSameFrames) {
    const struct {
        Key key;
        const char* plan;
        const char* replayed; // what the recording plays back as, frame by frame
    } cases[] = {
        {Key::Right, "..v...^..", "..v###^...."},
        {Key::LeftCtrl, "v^v^", "v^v^.."},      // back-to-back presses stay apart
        {Key::Up, ".v.x..^", ".v#x##^.."},      // let go and pressed again within a frame
        {Key::Return, "..!...", "..v^...."},     // down and up within a frame: a tap, its release a frame later
        {Key::Escape, "......", "........"},
    };
    for (const auto& c : cases) {
        const Replay r = recordAndReplay(c.key, c.plan);
        EXPECT_EQ(r.replayed, c.replayed) << c.plan << "\n" << r.script;
        if (std::string(c.plan).find('!') == std::string::npos) {
            EXPECT_EQ(r.replayed, r.live) << c.plan;
        }
    }
}

TEST(InputRecorder, APointerPressBecomesATouchAtItsScreenPoint) {
    const Replay r = recordAndReplay(Key::Left, "v..^", 2);
    EXPECT_EQ(r.liveTouch, 2);
    EXPECT_EQ(r.replayedTouch, 2);
    EXPECT_NE(r.script.find("2 touch 320.5 40\n"), std::string::npos) << r.script;
}
