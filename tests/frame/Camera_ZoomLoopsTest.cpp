// Loop channels: each flag raised and lowered through the real loop, on the recording backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "support/HubRig.h"

namespace {

using Kestrune_456::Camera_Zoom;
using kestrune::test::HubRig;
using Kind = HubRig::Kind;
// The frame counts in these tests take 64 of these steps as one second: the two-second mark of the
// ramp test is 1 + 127 frames, and a click rate of 200 comes to 200 / 64 = 3.1 turns a frame.
constexpr double kDt = HubRig::kDt;

// One row of the table that drives the plain channel test. Each channel plays its start clips on
// the raise, then alternates two sounds at a fixed period until its flag falls. A new channel with
// the same behaviour needs only a new row.
struct PlainChannel {
    const char* name;
    // A pointer to member lets one test body raise and lower a different flag for each row,
    // through hub.*c.flag.
    bool Camera_Zoom::*flag;
    // Clips expected on the very frame the flag rises. The list must not be empty, since the
    // restart check at the end of the test reads starts[0].
    std::vector<int> starts;
    // The sound called first takes the turn one period after the raise, second the one after that.
    // In every row second is also a start clip and first is not: GearLoop plays 283 at 0 s, 282 at
    // 5.3 s and 283 again at 10.6 s.
    int first, second;
    float period;
    float stopDelay; // 0: the pair stops on the frame the flag falls
    int endClip;     // -1: none
};

const PlainChannel kPlain[] = {
    {"GearLoop", &Camera_Zoom::GearLoop, {283}, 282, 283, 5.3f, 0, -1},
    {"LittleStone", &Camera_Zoom::LittleStone, {275, 277}, 276, 277, 3.7f, 0, -1},
    {"WoodSlid", &Camera_Zoom::WoodSlid, {273, 271}, 272, 271, 3.9f, 0.2f, 274},
    {"MediamStoneMoveUpVolume", &Camera_Zoom::MediamStoneMoveUpVolume, {264}, 263, 264, 3.4f, 0, -1},
    {"RoolorElevator", &Camera_Zoom::RoolorElevator, {260}, 259, 260, 7.6f, 0, -1},
    {"DustFalling", &Camera_Zoom::DustFalling, {234}, 233, 234, 1.87f, 0, -1},
    {"ScorpionChasingSound", &Camera_Zoom::ScorpionChasingSound, {232}, 231, 232, 3.5f, 0, -1},
    {"BigStoneLift", &Camera_Zoom::BigStoneLift, {189, 187}, 186, 187, 3.7f, 0.5f, -1},
    {"MediamStoneLift", &Camera_Zoom::MediamStoneLift, {52}, 51, 52, 3.4f, 0.5f, -1},
    {"SmollWoodLiftVolumeBool", &Camera_Zoom::SmollWoodLiftVolumeBool, {245}, 246, 245, 6.7f, 0.5f, 247},
    {"SmollWoodLift", &Camera_Zoom::SmollWoodLift, {48}, 49, 48, 6.7f, 0.5f, 50},
    {"Drums", &Camera_Zoom::Drums, {162}, 161, 162, 5.67f, 0, -1},
    {"Laser", &Camera_Zoom::Laser, {157, 159}, 158, 159, 5.3f, 0.5f, 160},
    {"ImageMagic", &Camera_Zoom::ImageMagic, {144, 145}, 143, 144, 8.2f, 0.5f, 146},
    {"Sheild", &Camera_Zoom::Sheild, {150}, 149, 150, 4.4f, 0, -1},
    {"Cry", &Camera_Zoom::Cry, {64}, 61, 64, 18.4f, 0, -1},
};

// Gives 0 for a sound outside the start list, so the expected play counts below can be written as
// this number plus the turns taken, with no separate case for sounds that are silent at the start.
int startsOf(const PlainChannel& c, int n) { return static_cast<int>(std::count(c.starts.begin(), c.starts.end(), n)); }

TEST(LoopChannels, PlainChannelsPlayStartClipsThenTakeTurnsEachPeriodAndEndAsTheirTableSays) {
    for (const PlainChannel& c : kPlain) {
        SCOPED_TRACE(c.name);
        // A new rig for each row keeps the recorded calls and the clock of one channel out of the
        // counts of the next.
        HubRig r;
        Camera_Zoom& hub = *r.hub;
        hub.*c.flag = true;
        r.frames(1);
        // Read after the raise frame, so it equals the time stamped on that frame's calls. The
        // start clips are compared with it exactly, which a play one frame late would fail.
        const double t0 = r.now();
        for (int s : c.starts) EXPECT_EQ(r.times(Kind::Play, s), std::vector<double>(startsOf(c, s), t0)) << s;
        if (!startsOf(c, c.first)) {
            EXPECT_EQ(r.plays(c.first), 0);
        }

        // One start every period, the first of the pair first.
        r.until(t0 + c.period + 2 * kDt);
        // An ASSERT, because back() on the next line needs at least one recorded play.
        ASSERT_EQ(r.plays(c.first), startsOf(c, c.first) + 1);
        EXPECT_NEAR(r.times(Kind::Play, c.first).back() - t0, c.period, 2 * kDt);
        EXPECT_EQ(r.plays(c.second), startsOf(c, c.second));
        r.until(t0 + 2 * c.period + 2 * kDt);
        ASSERT_EQ(r.plays(c.second), startsOf(c, c.second) + 1);
        // The margin is one frame wider than for the first turn, since the lateness caused by
        // whole frames can add up over two turns.
        EXPECT_NEAR(r.times(Kind::Play, c.second).back() - t0, 2 * c.period, 3 * kDt);
        // Only the table's sounds were touched.
        int others = 0;
        // The end clip is not exempt here, so an end clip that sounds while the flag is still up
        // (274 for WoodSlid) is counted and fails the row. Sounds 110 and 111 are left out of the
        // count.
        for (int n = 0; n < HubRig::kSounds; ++n)
            if (n != c.first && n != c.second && !startsOf(c, n) && n != 110 && n != 111) others += r.plays(n);
        EXPECT_EQ(others, 0);

        hub.*c.flag = false;
        r.frames(1);
        // The end clip belongs to the frame that lowers the flag even when the pair goes on
        // longer: WoodSlid plays 274 at this moment and stops 272 and 271 about 0.2 s later.
        const double down = r.now();
        if (c.endClip >= 0) {
            EXPECT_EQ(r.times(Kind::Play, c.endClip), std::vector<double>{down});
        }
        if (c.stopDelay == 0) {
            // Comparing with a one-element list checks two things at once: there was a single
            // stop, and it came on the lowering frame.
            EXPECT_EQ(r.times(Kind::Stop, c.first), std::vector<double>{down});
            EXPECT_EQ(r.times(Kind::Stop, c.second), std::vector<double>{down});
        } else {
            // A delayed pair must still be sounding after the lowering frame, so a stop that comes
            // at once fails here before the delay is measured.
            EXPECT_EQ(r.stops(c.first), 0);
            r.until(down + c.stopDelay + 2 * kDt);
            ASSERT_EQ(r.stops(c.first), 1);
            ASSERT_EQ(r.stops(c.second), 1);
            EXPECT_NEAR(r.times(Kind::Stop, c.first)[0] - down, c.stopDelay, 1.5 * kDt);
        }
        // The end is handled once; raising again starts over with the start clips.
        r.frames(64);
        // By now a second more has passed, longer than the largest stopDelay of 0.5 s, so a stop
        // repeated on later frames would show up as a count above 1.
        EXPECT_LE(r.stops(c.first), 1);
        hub.*c.flag = true;
        r.frames(1);
        // Two raises give two starts, and a start clip that is also in the pair has taken one turn
        // in between. For GearLoop, 283 gives 2 * 1 + 1 = 3; for WoodSlid, 273 is outside the pair
        // and gives 2.
        EXPECT_EQ(r.plays(c.starts[0]), 2 * startsOf(c, c.starts[0]) + (c.starts[0] == c.first || c.starts[0] == c.second));
    }
}

TEST(LoopChannels, GearClicksPlayFourClicksPerTurnAtTheClickRate) {
    for (const float rate : {1.0f, 2.0f}) {
        SCOPED_TRACE(rate);
        HubRig r;
        r.hub->GearClickEffect = rate;
        r.hub->GearEffect = true;
        r.frames(1);
        // Steps back to the moment before the raise frame, because that frame already moves the
        // gear on by one step.
        const double t0 = r.now() - kDt;
        // 7.25 turns end between the second 45, at 7.0, and what would be the third 42, at 7.5, so
        // each of the four clicks is due exactly twice. The extra second after lowering would
        // reveal clicks that go on.
        r.until(t0 + 7.25 / rate);
        r.hub->GearEffect = false;
        r.frames(64);
        // 42, 43, 44 at rounding to 1, 2, 3 (just past 0.5, 1.5, 2.5 turns), 45 at 4, then again.
        for (int k = 0; k < 4; ++k) {
            const auto at = r.times(Kind::Play, 42 + k);
            ASSERT_EQ(at.size(), 2u) << 42 + k;
            EXPECT_NEAR(at[0] - t0, (k + 0.5) / rate, 1.5 * kDt) << 42 + k;
            // The gap is 3.5 turns and not 4, because the turn starts over as soon as 45 sounds at
            // 3.5. At rate 1, 42 is due at 0.5 s and 4.0 s; at rate 2, at 0.25 s and 2.0 s.
            EXPECT_NEAR(at[1] - at[0], 3.5 / rate, 3 * kDt) << 42 + k;
        }
    }
}

// At this rate the count goes 3.125, 6.25 and so passes 4 without ever rounding to it. A restart
// that waited for exactly 4 would never come. The limit of 7 allows two steps, while a third
// without a restart would reach 9.375.
TEST(LoopChannels, AClickRateThatStepsPastFourStillStartsTheTurnOver) {
    HubRig r;
    r.hub->GearClickEffect = 200; // 3.1 turns a frame
    r.hub->GearEffect = true;
    for (int i = 0; i < 100; ++i) {
        r.frames(1);
        ASSERT_LT(r.hub->gearSpeed, 7) << "frame " << i;
    }
}

TEST(LoopChannels, RollerChannelsFollowTheDistanceToTheRollerAndClearThemselvesOutOfRange) {
    HubRig r;
    Camera_Zoom& hub = *r.hub;
    // Only x and y count for the distance. With the listener's z of -10 included it would be 14.1
    // and not the 10 that the expected volumes are built on.
    hub.RoolerVolumrOb = {10, 0};
    r.rig->transform().setPosition({0, 0, -10}); // 10 units away: distance volume 0.8
    hub.RoolerGear = true;
    hub.DustVolume = true;
    r.frames(1);
    EXPECT_EQ(r.plays(258), 1);
    EXPECT_EQ(r.plays(262), 1);
    EXPECT_EQ(r.volume(261), 0);
    r.frames(64);
    // Easing at 0.3 per second toward 0.7 x 0.8 and 0.5 x 0.8.
    EXPECT_NEAR(r.volume(257), 0.3f, 0.01f);
    EXPECT_NEAR(r.volume(262), 0.3f, 0.01f);
    // Three seconds at 0.3 per second could reach 0.9, so both volumes have arrived and now rest
    // at their targets, 0.56 and 0.4.
    r.frames(64 * 2);
    EXPECT_NEAR(r.volume(258), 0.56f, 0.01f);
    EXPECT_NEAR(r.volume(261), 0.4f, 0.01f);
    // 50 units or more: the flags clear themselves, and the pair stops on the next frame.
    r.rig->transform().setPosition({60, 0, -10});
    r.frames(1);
    EXPECT_FALSE(hub.RoolerGear);
    EXPECT_FALSE(hub.DustVolume);
    r.frames(1);
    EXPECT_EQ(r.stops(257), 1);
    EXPECT_EQ(r.stops(261), 1);

    // The roller waits 3 s the first time, then fades in toward the distance volume at 1 per second.
    r.rig->transform().setPosition({0, 0, -10});
    // Empties the record so that the play counts of the roller below start from zero.
    r.record->clear();
    hub.Rooler = true;
    r.frames(1);
    const double t0 = r.now();
    r.until(t0 + 2.9);
    EXPECT_EQ(r.plays(256), 0);
    while (r.plays(256) == 0 && r.now() < t0 + 4) r.frames(1);
    // The loop above gives up after 4 s, so a roller that never starts fails here and does not
    // hang the test. It also guarantees the element read next.
    ASSERT_EQ(r.plays(256), 1);
    EXPECT_NEAR(r.times(Kind::Play, 256)[0] - t0, 3, 2 * kDt);
    r.frames(32);
    EXPECT_NEAR(r.volume(255), 0.5f, 0.01f);
    // Another second at 1 per second would lead to 1.5, so reading 0.8 shows that the fade ends at
    // the distance volume.
    r.frames(64);
    EXPECT_NEAR(r.volume(255), 0.8f, 0.01f);
    // Lowered and raised again: no second wait.
    hub.Rooler = false;
    // The hub reads the flag only when a frame runs. Without this frame, lowering and raising
    // would look like no change at all.
    r.frames(1);
    hub.Rooler = true;
    r.frames(1);
    EXPECT_EQ(r.plays(256), 2);
    // A level choice puts the first wait back, and a wait cut short by it does not count.
    hub.ResetChoiceLevel();
    hub.Rooler = true;
    r.frames(64);
    hub.ResetChoiceLevel();
    hub.Rooler = true;
    r.record->clear();
    // 2.5 s lies between the two possible outcomes: if the second already waited had counted, the
    // clip would have sounded after 2 s, while a full new wait needs 3 s.
    r.frames(64 * 2 + 32);
    EXPECT_EQ(r.plays(256), 0) << "the second wait started over";
    r.frames(64);
    EXPECT_EQ(r.plays(256), 1);
    // Beyond x 1080 it clears itself on the same frame.
    r.rig->transform().setPosition({1081, 0, -10});
    // The roller moves along with the listener, which keeps the distance at 0, so only the limit
    // on x can be what clears the flag.
    hub.RoolerVolumrOb = {1081, 0};
    r.frames(1);
    EXPECT_FALSE(hub.Rooler);
}

// One row for a channel whose volume moves over time. Both sounds of the pair are held to the same
// volume; RolerWall has a single sound, so its row names 178 three times.
struct Ramp {
    const char* name;
    bool Camera_Zoom::*flag;
    int startClip;
    int a, b;
    float after2s;  // volume of `a` two seconds after raising
    float peak;     // volume it settles at
    // Follows from the peak and the speed of the fall: MetalFeri drops from 0.6 in 6 s, which is
    // 0.1 per second, and EvilSpalle from 1.0 at 1.5 per second in 0.67 s.
    float fadeTime; // seconds from lowering to the stop (0: stops at once)
};

// Some rows mix the double kDt into float fields. Inside braces that narrowing compiles only
// because kDt is a constant expression.
const Ramp kRamps[] = {
    {"MetalFeri", &Camera_Zoom::MetalFeri, 244, 243, 244, 0.2f, 0.6f, 6.0f},
    {"BassMove", &Camera_Zoom::BassMove, 193, 192, 193, 0.4f, 0.4f + 0.2f * kDt, 0},
    {"Slide", &Camera_Zoom::Slide, 185, 184, 185, 0.1f + 0.2f * kDt, 0.1f + 0.2f * kDt, 0},
    {"RolerWall", &Camera_Zoom::RolerWall, 178, 178, 178, 0.4f, 1.0f, 0},
    {"SoulAndHartbeat", &Camera_Zoom::SoulAndHartbeat, 164, 163, 164, 0.2f, 0.5f, 5.0f},
    {"EvilSpalle", &Camera_Zoom::EvilSpalle, 154, 153, 154, 1.0f, 1.0f, 1.0f / 1.5f},
    {"LastMusic", &Camera_Zoom::LastMusic, 168, 169, 168, 0.3f, 0.3f, 3.0f},
};

TEST(LoopChannels, FadingChannelsRampWhileRaisedAndFadeOutBeforeTheyStop) {
    for (const Ramp& c : kRamps) {
        SCOPED_TRACE(c.name);
        HubRig r;
        Camera_Zoom& hub = *r.hub;
        hub.*c.flag = true;
        r.frames(1);
        EXPECT_EQ(r.plays(c.startClip), 1);
        r.frames(127);
        EXPECT_NEAR(r.volume(c.a), c.after2s, 0.02f);
        // Ten more seconds cover the slowest climb, MetalFeri, which needs 6 s to reach 0.6 at 0.1
        // per second.
        r.frames(64 * 10);
        EXPECT_NEAR(r.volume(c.a), c.peak, 0.02f);
        EXPECT_NEAR(r.volume(c.b), c.peak, 0.02f);
        hub.*c.flag = false;
        r.frames(1);
        const double down = r.now();
        r.until(down + c.fadeTime + 3 * kDt);
        // More than one stop is accepted here; only the time of the first is checked.
        ASSERT_GE(r.stops(c.a), 1);
        EXPECT_NEAR(r.times(Kind::Stop, c.a)[0] - down, c.fadeTime, 3 * kDt);
        // Channels that stop at once may keep their volume, so only those that fade must be nearly
        // silent by the time of the stop.
        if (c.fadeTime > 0.5f) {
            EXPECT_LT(r.volume(c.a), 0.05f);
        }
    }
}

// With the time scale at 0 a ramp cannot climb away from zero. A start condition that relied on
// the volume still being zero would then play the clip on each of the 30 frames.
TEST(LoopChannels, FrozenTimeDoesNotRestartAFadingChannelEveryFrame) {
    HubRig r;
    r.runner.world().time().setTimeScale(0);
    r.hub->SoulAndHartbeat = true;
    r.frames(30);
    EXPECT_LE(r.plays(164), 1);
    r.runner.world().time().setTimeScale(1);
    r.frames(30);
    EXPECT_EQ(r.plays(164), 1);
}

TEST(LoopChannels, MagicSpellCarriesTheEvilSpellAndTheEchoPlaysOnceAfterSixSeconds) {
    HubRig r;
    Camera_Zoom& hub = *r.hub;
    hub.MagicSpall = true;
    hub.Acho = true;
    r.frames(1);
    EXPECT_EQ(r.plays(135), 1);
    EXPECT_TRUE(hub.EvilSpalle);
    r.frames(64 * 4);
    EXPECT_NEAR(r.volume(134), 0.4f, 0.02f);
    EXPECT_EQ(r.plays(170), 0);
    r.frames(64 * 3);
    EXPECT_NEAR(r.volume(135), 0.7f, 0.01f);
    EXPECT_EQ(r.plays(170), 1);
    EXPECT_FALSE(hub.Acho);
    // The echo came about 6 s after the raise, and a repeat would be due near 12 s. This runs on
    // to 13 s.
    r.frames(64 * 6);
    EXPECT_EQ(r.plays(170), 1);

    hub.MagicSpall = false;
    r.frames(1);
    EXPECT_FALSE(hub.EvilSpalle);
    // A fall from 0.7 at 0.1 per second takes seven seconds; the four extra frames leave room for
    // the stop itself.
    r.frames(64 * 7 + 4);
    EXPECT_EQ(r.stops(134), 1);
    EXPECT_EQ(r.stops(135), 1);
}

TEST(LoopChannels, WheelLiftFallingDustAndVibrationTakeTheirVolumesFromTheirInputs) {
    HubRig r;
    Camera_Zoom& hub = *r.hub;
    // Big wheel: two pairs, its volume below 1, and the distance pair always.
    hub.BigWheel = true;
    hub.WheelVolume = 0.5f;
    hub.BigWheelAndPlayerDistanceVolume = 0.5f;
    r.frames(1);
    EXPECT_EQ(r.plays(202), 1);
    EXPECT_EQ(r.plays(203), 1);
    EXPECT_FLOAT_EQ(r.volume(204), 0.5f);
    EXPECT_FLOAT_EQ(r.volume(201), 0.1f);
    EXPECT_FLOAT_EQ(r.volume(197), 0.025f);
    EXPECT_FLOAT_EQ(r.volume(200), 0.3f);
    r.until(r.now() + 2.2 + 2 * kDt);
    EXPECT_EQ(r.plays(201), 1);
    hub.BigWheel = false;
    r.frames(1);
    for (int n : {201, 202, 203, 204}) EXPECT_EQ(r.stops(n), 1) << n;

    // The other small lift starts its pair at 0.1.
    hub.SmollWoodLift = true;
    r.frames(1);
    EXPECT_FLOAT_EQ(r.volume(48), 0.1f);
    EXPECT_FLOAT_EQ(r.volume(49), 0.1f);
    hub.SmollWoodLift = false;

    // Small lift: its volume every frame, and the end clip 0.2 below it.
    hub.SmollWoodLiftVolume = 0.7f;
    hub.SmollWoodLiftVolumeBool = true;
    r.frames(2);
    EXPECT_FLOAT_EQ(r.volume(245), 0.7f);
    EXPECT_FLOAT_EQ(r.volume(246), 0.7f);
    hub.SmollWoodLiftVolumeBool = false;
    r.frames(1);
    EXPECT_NEAR(r.volume(247), 0.5f, 1e-6);

    // Falling dust: silent first frame aside, ||x - pos| - volume| x 0.02.
    r.rig->transform().setPosition({30, 0, -10});
    // With the listener at x 30 this gives ||30 - 10| - 5| = 15, and 15 x 0.02 = 0.3.
    hub.dustFallingPos = 10;
    hub.dustFallingVolume = 5;
    hub.DustFalling = true;
    r.frames(2);
    EXPECT_NEAR(r.volume(233), 0.3f, 1e-5);

    // Vibration: heard within 20 units of its point; lowered, silent but not stopped.
    hub.volumeObject = {30, 10};
    hub.Vaibrete = true;
    r.frames(1);
    EXPECT_NEAR(r.volume(110), 0.28f, 1e-5);
    hub.Vaibrete = false;
    r.frames(1);
    EXPECT_EQ(r.volume(110), 0);
    EXPECT_EQ(r.stops(110), 0);

    // The platform return clip: once per rise.
    hub.ReturnPlatform = true;
    r.frames(5);
    hub.ReturnPlatform = false;
    // The frame with the flag down is what makes the next raise a new one. The five frames before
    // it must add only one play between them.
    r.frames(1);
    hub.ReturnPlatform = true;
    r.frames(1);
    EXPECT_EQ(r.plays(167), 2);
    // The gear hum: one start, one stop.
    hub.Gear = true;
    r.frames(3);
    hub.Gear = false;
    r.frames(3);
    EXPECT_EQ(r.plays(196), 1);
    EXPECT_EQ(r.stops(196), 1);
}

TEST(LoopChannels, LevelChoiceSilencesEverythingAndKeepsExactlyTheListedState) {
    HubRig r;
    Camera_Zoom& hub = *r.hub;
    hub.Drums = hub.LittleStone = hub.GearLoop = hub.Cry = hub.MetalFeri = hub.Slide = true;
    hub.MediamStoneLift = hub.MediamStoneMoveUpVolume = hub.GearEffect = hub.wind = true;
    hub.GearClickEffect = 3;
    hub.WheelVolume = 0.4f;
    hub.volumeObject = {4, 4};
    hub.EvevatorDisVolume = 0.2f;
    hub.BigDust = true;
    // Six seconds take Drums (5.67 s) and LittleStone (3.7 s) past their first turn, so the reset
    // meets channels in mid-course and not freshly started ones.
    r.frames(64 * 6);
    hub.BigWheelChange2 = true;
    hub.BigWheelTime2 = 1.5f;
    // What these hold depends on how far the run got, so they are saved here and later only
    // compared for being unchanged.
    const bool drumChange = hub.drumChange, littleChanger = hub.LittleStoneChanger;
    const float tast = hub.tast;
    r.record->clear();

    // No frame runs between this call and the checks, so they see what the reset itself did. The
    // record was emptied just before, which makes each stop counted below one of its own, also for
    // sounds that never played.
    hub.ResetChoiceLevel();
    for (int n = 0; n < HubRig::kSounds; ++n) ASSERT_EQ(r.stops(n), 1) << n;
    // Kept.
    EXPECT_TRUE(hub.Drums);
    EXPECT_EQ(hub.drumChange, drumChange);
    EXPECT_TRUE(hub.drumFrame);
    EXPECT_TRUE(hub.LittleStone && hub.LittleStoneFrame);
    EXPECT_EQ(hub.LittleStoneChanger, littleChanger);
    EXPECT_TRUE(hub.MediamStoneLift && hub.MediamStoneLiftFrame);
    EXPECT_TRUE(hub.MediamStoneMoveUpVolume);
    EXPECT_TRUE(hub.GearEffect);
    EXPECT_TRUE(hub.Slide);
    EXPECT_TRUE(hub.gearLoopFrame);
    EXPECT_TRUE(hub.heatFrame);
    EXPECT_EQ(hub.tast, tast);
    EXPECT_TRUE(hub.volu);
    EXPECT_TRUE(hub.BigWheelChange2);
    EXPECT_EQ(hub.BigWheelTime2, 1.5f);
    // Cleared or set back.
    EXPECT_FALSE(hub.GearLoop);
    EXPECT_FALSE(hub.Cry || hub.cryFrame);
    EXPECT_FALSE(hub.MetalFeri);
    EXPECT_EQ(hub.heatVolume, 0);
    EXPECT_FALSE(hub.wind);
    EXPECT_EQ(hub.drumTime, 0);
    EXPECT_EQ(hub.LittleStoneTime, 0);
    // Set back does not always mean zero: this goes from 3 to 1 and EvevatorDisVolume from 0.2 to
    // 1, while WheelVolume goes from 0.4 to 0.
    EXPECT_EQ(hub.GearClickEffect, 1);
    EXPECT_TRUE(hub.frameVaibrate);
    EXPECT_EQ(hub.EvevatorDisVolume, 1);
    EXPECT_EQ(hub.volumeObject.x, 0);
    EXPECT_EQ(hub.WheelVolume, 0);
    EXPECT_EQ(hub.FirstClipLength, 0);
    EXPECT_FALSE(hub.BigDust);
    EXPECT_EQ(hub.colorCode.a, 0);
}

TEST(LoopChannels, RespawnLowersTheStoryLoopsWhichThenEndOnTheirNextRun) {
    HubRig r;
    Camera_Zoom& hub = *r.hub;
    r.sources[178]->setLoop(true); // a single sound without a pair: its clip loops
    hub.ScorpionChasingSound = hub.Drums = hub.Cry = hub.WoodSlid = hub.Laser = hub.RolerWall = true;
    hub.GearLoop = true; // not a story loop: keeps going
    r.frames(64);
    r.record->clear();
    hub.ResetAllLoopSounds();
    EXPECT_FALSE(hub.ScorpionChasingSound || hub.Drums || hub.Cry || hub.WoodSlid || hub.Laser || hub.RolerWall);
    EXPECT_TRUE(hub.GearLoop);
    EXPECT_TRUE(hub.followPlayer);
    r.frames(1);
    // WoodSlid and Laser are missing from this list because their pairs stop 0.2 s and 0.5 s after
    // the flag falls. Their end clips, 274 and 160, are checked instead, as those play at once.
    for (int n : {231, 232, 161, 162, 61, 64, 178}) EXPECT_EQ(r.stops(n), 1) << n;
    EXPECT_EQ(r.plays(274), 1);
    EXPECT_EQ(r.plays(160), 1);
    EXPECT_EQ(r.stops(282), 0);
    EXPECT_FALSE(r.playing(178)) << "the wall roller ends although its volume was cleared with its flag";
}

} // namespace
