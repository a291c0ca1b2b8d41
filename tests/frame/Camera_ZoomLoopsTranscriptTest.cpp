// Every loop channel's exact sequence of sound calls through a long scripted run: raised over several
// periods, lowered through its fade, raised again mid-fade, through a respawn and a level choice, with
// the listener and every input moving. The transcript (call kind, sound number, value, frame, and the
// flags the hub changes itself) is pinned by a hash and a length; on a mismatch it is written out so
// two builds can be compared line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "support/HubRig.h"

namespace {

using Kestrune_456::Camera_Zoom;
using kestrune::test::HubRig;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

// Ties a flag to the name written in the transcript. The order of the table below matters too:
// changes within one frame are written in table order, so moving a row can alter a pinned hash.
struct Flag {
    const char* name;
    bool Camera_Zoom::*flag;
};

// Every flag the hub reads or writes itself, in table order.
const Flag kFlags[] = {
    {"GearLoop", &Camera_Zoom::GearLoop},
    {"LittleStone", &Camera_Zoom::LittleStone},
    {"WoodSlid", &Camera_Zoom::WoodSlid},
    {"MediamStoneMoveUpVolume", &Camera_Zoom::MediamStoneMoveUpVolume},
    {"RoolorElevator", &Camera_Zoom::RoolorElevator},
    {"RoolerGear", &Camera_Zoom::RoolerGear},
    {"DustVolume", &Camera_Zoom::DustVolume},
    {"Rooler", &Camera_Zoom::Rooler},
    {"GearEffect", &Camera_Zoom::GearEffect},
    {"MetalFeri", &Camera_Zoom::MetalFeri},
    {"DustFalling", &Camera_Zoom::DustFalling},
    {"ScorpionChasingSound", &Camera_Zoom::ScorpionChasingSound},
    {"BigStoneLift", &Camera_Zoom::BigStoneLift},
    {"MediamStoneLift", &Camera_Zoom::MediamStoneLift},
    {"SmollWoodLiftVolumeBool", &Camera_Zoom::SmollWoodLiftVolumeBool},
    {"SmollWoodLift", &Camera_Zoom::SmollWoodLift},
    {"BigWheel", &Camera_Zoom::BigWheel},
    {"Gear", &Camera_Zoom::Gear},
    {"BassMove", &Camera_Zoom::BassMove},
    {"Slide", &Camera_Zoom::Slide},
    {"RolerWall", &Camera_Zoom::RolerWall},
    {"LastMusic", &Camera_Zoom::LastMusic},
    {"ReturnPlatform", &Camera_Zoom::ReturnPlatform},
    {"SoulAndHartbeat", &Camera_Zoom::SoulAndHartbeat},
    {"Drums", &Camera_Zoom::Drums},
    {"Laser", &Camera_Zoom::Laser},
    {"EvilSpalle", &Camera_Zoom::EvilSpalle},
    {"ImageMagic", &Camera_Zoom::ImageMagic},
    {"Sheild", &Camera_Zoom::Sheild},
    {"Cry", &Camera_Zoom::Cry},
    {"MagicSpall", &Camera_Zoom::MagicSpall},
    {"Vaibrete", &Camera_Zoom::Vaibrete},
    {"wind", &Camera_Zoom::wind},
    {"Acho", &Camera_Zoom::Acho},
    {"PushBox", &Camera_Zoom::PushBox},
    {"volu", &Camera_Zoom::volu},
};

// These words go into the hashed text, so rewording one breaks every pin whose transcript contains
// it.
const char* kindName(HubRig::Kind k) {
    switch (k) {
    case HubRig::Kind::Play: return "play";
    case HubRig::Kind::PlayDelayed: return "playDelayed";
    case HubRig::Kind::PlayOneShot: return "oneShot";
    case HubRig::Kind::Start: return "start";
    case HubRig::Kind::Stop: return "stop";
    case HubRig::Kind::Pause: return "pause";
    case HubRig::Kind::UnPause: return "unpause";
    case HubRig::Kind::End: return "end";
    case HubRig::Kind::Volume: return "volume";
    case HubRig::Kind::Pitch: return "pitch";
    case HubRig::Kind::Loop: return "loop";
    case HubRig::Kind::Seek: return "seek";
    }
    return "?";
}

// Owns a rig and turns what happens in it into text. Each frame moves the inputs, runs the hub
// once and appends the sound calls and then the flags that changed; hash and lines sum up the
// result for the pins.
class Transcript {
public:
    Camera_Zoom& hub() { return *r_.hub; }
    HubRig& rig() { return r_; }

    // Runs frames of kDt while the inputs move with the scaled time.
    void run(double seconds) {
        // Rounds to whole frames: GearLoop's first stretch of 12.16 s is 389.12 steps and runs as
        // 389.
        const int n = static_cast<int>(std::lround(seconds / kDt));
        for (int i = 0; i < n; ++i) frame(kDt);
    }
    void frame(float dt) {
        // Read before the frame runs. While time is frozen this stands still, so the inputs below
        // hold their values too.
        const double t = r_.now();
        Camera_Zoom& h = hub();
        // The listener swings through the roller's range and past x 1080 and the vibration's 20 units.
        r_.rig->transform().setPosition(
            Vector3(static_cast<float>(1040 + 70 * std::sin(0.21 * t)), static_cast<float>(46 + 5 * std::cos(0.5 * t)), 0));
        // The listener's x runs from 970 to 1110, so its distance to this point goes from almost 0
        // to about 71, in and out of the roller's 50 units.
        h.RoolerVolumrOb = Vector2(1039, 46);
        h.volumeObject = Vector2(1045, 48);
        // Swings between 0.1 and 1.1, so values on both sides of 1 are covered.
        h.WheelVolume = static_cast<float>(0.6 + 0.5 * std::sin(0.7 * t));
        h.BigWheelAndPlayerDistanceVolume = static_cast<float>(0.5 + 0.5 * std::sin(0.3 * t));
        h.SmollWoodLiftVolume = static_cast<float>(0.5 + 0.4 * std::sin(0.9 * t));
        h.dustFallingPos = 1030;
        h.dustFallingVolume = 10;
        bool before[std::size(kFlags)];
        // Taken right before the frame, after the script has set its flags. Only changes made
        // during the frame are written as flag lines; the script's own raising and lowering is
        // not.
        for (size_t k = 0; k < std::size(kFlags); ++k) before[k] = h.*kFlags[k].flag;
        r_.runner.runFrames(1, dt);
        ++frame_;
        char line[160];
        for (const auto& e : r_.record->calls()) {
            // Nine significant digits are enough to tell any two float values apart, so even the
            // smallest change in a volume changes the text.
            std::snprintf(line, sizeof line, "%d %s %s %.9g\n", frame_, kindName(e.kind), e.clip.c_str(),
                          static_cast<double>(e.value));
            text_ += line;
            ++lines_;
        }
        // Emptied once per frame, so each call carries the number of the frame that collected it.
        // Calls made between frames, such as the stops of a level choice, appear under the next
        // frame's number.
        r_.record->clear();
        for (size_t k = 0; k < std::size(kFlags); ++k)
            if (before[k] != h.*kFlags[k].flag) {
                std::snprintf(line, sizeof line, "%d flag %s %d\n", frame_, kFlags[k].name, h.*kFlags[k].flag ? 1 : 0);
                text_ += line;
                ++lines_;
            }
    }
    // Adds to the text and so to the hash, but not to the line count. The number is that of the
    // last frame that ran.
    void note(const std::string& s) { text_ += std::to_string(frame_) + " " + s + "\n"; }
    // The state the level choice and the tests name, as it stands.
    void noteState() {
        Camera_Zoom& h = hub();
        char line[400];
        // The format and the arguments must stay in the same order. Bools reach %d as int and
        // floats reach %.9g as double.
        std::snprintf(line, sizeof line,
                      "state gearSpeed %.9g gearClick %d heatVolume %.9g heatFrame %d heatChanger %d frameVaibrate %d "
                      "tast %.9g volu %d windChange %d windTime %.9g drum %d %d %.9g little %d %d %.9g mediamLift %d %d "
                      "mediamMove %d gearLoopFrame %d wheel2 %d %.9g slideChanger %d smallLiftFrame %d cryFrame %d "
                      "gearFrame %d",
                      h.gearSpeed, h.gearClick, h.heatVolume, h.heatFrame, h.heatChanger, h.frameVaibrate, h.tast,
                      h.volu, h.windChange, h.windTime, h.drumFrame, h.drumChange, h.drumTime, h.LittleStoneFrame,
                      h.LittleStoneChanger, h.LittleStoneTime, h.MediamStoneLiftFrame, h.MediamStoneLiftChange,
                      h.MediamStoneMoveChanger, h.gearLoopFrame, h.BigWheelChange2, h.BigWheelTime2, h.slideChanger,
                      h.SmollWoodLiftVolumeFrame, h.cryFrame, h.gearFrame);
        note(line);
    }

    uint64_t hash() const {
        uint64_t x = 1469598103934665603ull;
        // Each byte is mixed in before the multiplication, so the order of the text counts as well
        // as its content. Unsigned overflow wraps by definition, and reading the bytes as unsigned
        // char avoids negative values, so equal text gives an equal hash on every platform.
        for (unsigned char c : text_) x = (x ^ c) * 1099511628211ull;
        return x;
    }
    int lines() const { return lines_; }
    const std::string& text() const { return text_; }

    // This file's own step, not the one of HubRig. 1/32 is exact in binary, so adding up steps
    // brings no rounding of its own. Changing it would move every frame number and with it every
    // pin.
    static constexpr float kDt = 1.0f / 32;

private:
    HubRig r_;
    std::string text_;
    int frame_ = 0;
    int lines_ = 0;
};

// Raised over a little more than two periods, lowered through the longest fade, raised again in the middle of
// its fade, frozen, then through a respawn's and a level choice's resets.
void script(Transcript& t, const std::vector<bool Camera_Zoom::*>& flags, double period) {
    Camera_Zoom& h = t.hub();
    // ResetChoiceLevel sets this back to 1 and the script does not repeat the assignment, so the
    // stretch after the level choice runs at the lower click rate.
    h.GearClickEffect = 1.5f;
    auto raise = [&](bool on) {
        for (auto f : flags) h.*f = on;
        // Acho has no pin of its own, so it rises and falls with whichever channel is being run.
        h.Acho = on;
    };
    raise(true);
    // A channel without a period still gets 8 s, while LastMusic with 41.3 s gets 2.2 * 41.3 + 0.5
    // = 91.36 s.
    t.run(std::max(8.0, 2.2 * period + 0.5));
    t.noteState();
    raise(false);
    t.run(12);
    raise(true);
    t.run(1.5);
    raise(false);
    t.run(0.75);
    raise(true);
    t.run(0.75);
    t.rig().runner.world().time().setTimeScale(0);
    // The frames still run and are still written down, but scaled time does not advance, so calls
    // that repeat on every frame show up here.
    for (int i = 0; i < 3; ++i) t.frame(Transcript::kDt);
    t.rig().runner.world().time().setTimeScale(1);
    t.run(0.5);
    h.ResetAllLoopSounds();
    t.note("respawn");
    t.run(3);
    // Needed because the respawn lowers some of the flags and leaves others, such as GearLoop, as
    // they are.
    raise(true);
    t.run(2);
    t.noteState();
    h.ResetChoiceLevel();
    t.note("level choice");
    // Written with no frame in between, so comparing it with the state line before the reset shows
    // exactly which values the level choice changed.
    t.noteState();
    t.run(2);
    raise(true);
    t.run(4);
    raise(false);
    t.run(8);
    t.noteState();
}

// The name must match a row of the flag table, apart from the combined run. The period only sets
// how long the script runs, so editing it changes the hash and the line count as well.
struct Pin {
    const char* name;
    double period; // the longest loop period of the channel (0: none)
    uint64_t hash;
    // Counts sound calls and flag changes; notes and state lines are covered by the hash alone.
    int lines;
};

// The combined run must stay the last row, because its test picks it by position.
const Pin kPins[] = {
    {"GearLoop", 5.3, 15963345594079420190ull, 6289},
    {"LittleStone", 3.7, 12624048780295263874ull, 5841},
    {"WoodSlid", 3.9, 994821596315760582ull, 5917},
    {"MediamStoneMoveUpVolume", 3.4, 1692569988003410293ull, 5757},
    {"RoolorElevator", 7.6, 5376615798116854608ull, 6935},
    {"RoolerGear", 6.1, 4685544830936738728ull, 7095},
    {"DustVolume", 1.9, 4536511228679464262ull, 6322},
    {"Rooler", 6.5, 8139957109889888906ull, 6956},
    {"GearEffect", 0, 16038187806557547512ull, 5800},
    {"MetalFeri", 1.1, 14978111523366310993ull, 7562},
    {"DustFalling", 1.87, 4637125126293003798ull, 7023},
    {"ScorpionChasingSound", 3.5, 7290214532866070006ull, 5783},
    {"BigStoneLift", 3.7, 14407636538759566566ull, 5845},
    {"MediamStoneLift", 3.4, 8834030288591915307ull, 5755},
    {"SmollWoodLiftVolumeBool", 6.7, 7234288780424927463ull, 8425},
    {"SmollWoodLift", 6.7, 9030485890375296187ull, 6691},
    {"BigWheel", 6.4, 14902598554672693608ull, 9139},
    {"Gear", 0, 13928915030613829897ull, 5746},
    {"BassMove", 4.2, 749960821751144743ull, 6473},
    {"Slide", 1.8, 3374125236374993604ull, 5905},
    {"RolerWall", 0, 9270233432363934441ull, 6193},
    {"LastMusic", 41.3, 44316218863629306ull, 17117},
    {"ReturnPlatform", 0, 8887675568507907695ull, 5743},
    {"SoulAndHartbeat", 5.0, 4719681254681360942ull, 7847},
    {"Drums", 5.67, 1639232535266702498ull, 6393},
    {"Laser", 5.3, 13043979043091948242ull, 6307},
    {"EvilSpalle", 17.7, 12210369995991850392ull, 10500},
    {"ImageMagic", 8.2, 17842686775099668509ull, 7125},
    {"Sheild", 4.4, 10787921751947928561ull, 6037},
    {"Cry", 18.4, 7709807178169978704ull, 9985},
    {"MagicSpall", 8.7, 8201062696675530338ull, 9759},
    {"Vaibrete", 7.0, 18335813338357020436ull, 7145},
    {"wind", 15.4, 17509680141478873673ull, 10901},
    {"all at once", 41.3, 7453549464770474907ull, 54520},
};

bool Camera_Zoom::*flagNamed(const std::string& name) {
    for (const Flag& f : kFlags)
        if (name == f.name) return f.flag;
    // A pin whose name has no flag ends up here; the caller checks for null before it uses the
    // pointer.
    return nullptr;
}

void check(const Pin& p, const Transcript& t) {
    // Both checks only record a failure and carry on, so the transcript is still written
    // afterwards. An equal count with a different hash points to changed values, order or notes.
    EXPECT_EQ(t.lines(), p.lines) << p.name;
    EXPECT_EQ(t.hash(), p.hash) << p.name << " (transcript hash)";
    if (t.lines() != p.lines || t.hash() != p.hash) {
        std::filesystem::create_directories(KESTRUNE_TEST_TMP);
        std::string file = std::string(KESTRUNE_TEST_TMP) + "/loop-transcript-" + p.name + ".txt";
        for (char& c : file)
            if (c == ' ') c = '-';
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the message names it.
        std::ofstream(file) << t.text();
        // The message is laid out as a table row, so an intended change can be pinned by pasting
        // it into the table.
        ADD_FAILURE() << p.name << ": {\"" << p.name << "\", " << p.period << ", " << t.hash() << "ull, " << t.lines()
                      << "},  transcript in " << file;
    }
}

TEST(LoopChannelTranscripts, EachChannelMakesExactlyItsPinnedSequenceOfSoundCalls) {
    for (const Pin& p : kPins) {
        if (std::string(p.name) == "all at once") continue;
        SCOPED_TRACE(p.name);
        Transcript t;
        bool Camera_Zoom::*f = flagNamed(p.name);
        // Stops the test before the script would write through a null member pointer.
        ASSERT_NE(f, nullptr);
        script(t, {f}, p.period);
        check(p, t);
    }
}

// Runs on their own cannot show which of two channels makes its calls first within a frame. Here
// the order of those lines is part of the hash, so swapping two channels in the hub's loop can
// fail this test alone.
TEST(LoopChannelTranscripts, AllChannelsRaisedTogetherKeepTheirOrderWithinAFrame) {
    Transcript t;
    std::vector<bool Camera_Zoom::*> all;
    for (const Flag& f : kFlags)
        if (std::string(f.name) != "Acho" && std::string(f.name) != "volu") all.push_back(f.flag);
    // The longest period in the table, that of LastMusic, so every other channel gets more than
    // two periods as well.
    script(t, all, 41.3);
    check(kPins[std::size(kPins) - 1], t);
}

} // namespace
