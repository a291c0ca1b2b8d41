// Loop channels of the sound hub: flags raised by mechanisms and story components, turned into
// two-sound ping-pong loops with start clips, end clips, volume ramps and distance volumes.
// One row per channel in the table below, in the order they run; a new channel is one row (and the count).
#include <cmath>
#include <cstdint>
#include <iterator>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "frame/Camera_Zoom.h"

using kestrune::engine::Mathf;
using kestrune::engine::Sequence;
using kestrune::engine::Vector2;
using kestrune::engine::WaitForSeconds;

namespace Kestrune_456 {

namespace {

enum class Kind : uint8_t {
    Plain, // start clips on the rise, a ping-pong pair while raised, stops (and an end clip) on the fall
    Fade,  // the start clip plays at volume 0; a ramp while raised, a fade (or an instant end) when lowered
    Special,
};

// Extra work of a plain channel.
enum class Extra : uint8_t {
    None,
    Distance,    // volume eased toward a share of the roller distance volume; clears itself out of range
    RollerGate,  // Distance, after a one-time 3 s wait, and never beyond listener x 1080
    DustFalling, // volume from the listener's x distance to where the dust was set off
    SmallLift,   // volume from SmollWoodLiftVolume every frame, and for the end clip
    QuietStart,  // the pair starts at volume 0.1
};

// How a fading channel's volume rises while raised.
enum class Rise : uint8_t {
    UpTo,           // min(cap, v + rate dt)
    WhileAtOrBelow, // v += rate dt while v <= cap
    WhileBelow,     // v += rate dt while v < cap
};

enum class Special : uint8_t { None, Clicks, BigWheel, Gear, RolerWall, ReturnPlatform, Vaibrete, Wind };

// What a level choice leaves as it was (the pair's time always clears).
enum Keep : uint8_t { kKeepNone = 0, kKeepFlag = 1, kKeepLatch = 2, kKeepChange = 4 };

} // namespace

struct Camera_Zoom::LoopRow {
    bool Camera_Zoom::*flag;
    Kind kind = Kind::Plain;
    short starts[2] = {-1, -1}; // start clips (a fade channel's is starts[0])
    short first = -1, second = -1;
    float period = 0;
    // Plain: the stops on the fall are delayed by this; the end clip plays before or after the stops.
    float stopDelay = 0;
    short endClip = -1;
    bool endClipFirst = false;
    Extra extra = Extra::None;
    // Distance: the share of the distance volume, the easing rate per second, and whether the first frame is silent.
    float share = 0, ease = 0;
    bool silentFirst = false;
    // Fade.
    float startVolume = 0;
    Rise rise = Rise::UpTo;
    float rate = 0, cap = 0;
    float scale = 1;                      // volume = scale x the ramp
    float fall = 0;                       // per second when lowered; 0 ends at once
    bool endAtZero = true;                // the fade ends at 0 or below (else only below 0)
    bool latchedFade = false;             // the fall runs while the latch is set, not while the volume is above 0
    bool Camera_Zoom::*carries = nullptr; // a flag raised and lowered along with this one
    bool echo = false;                    // the one-shot echo follows this channel
    Special special = Special::None;
    uint8_t keep = kKeepNone;
    bool respawnLowers = false;
};

namespace {

using Z = Camera_Zoom;
using Row = Camera_Zoom::LoopRow;
constexpr float kDelayed = 0.5f;

// clang-format off
constexpr Row kLoops[] = {
    {.flag = &Z::GearLoop, .starts = {283, -1}, .first = 282, .second = 283, .period = 5.3f, .keep = kKeepLatch},
    {.flag = &Z::LittleStone, .starts = {275, 277}, .first = 276, .second = 277, .period = 3.7f,
     .keep = kKeepFlag | kKeepLatch | kKeepChange},
    {.flag = &Z::WoodSlid, .starts = {273, 271}, .first = 272, .second = 271, .period = 3.9f, .stopDelay = 0.2f,
     .endClip = 274, .respawnLowers = true},
    {.flag = &Z::MediamStoneMoveUpVolume, .starts = {264, -1}, .first = 263, .second = 264, .period = 3.4f,
     .keep = kKeepFlag | kKeepChange},
    {.flag = &Z::RoolorElevator, .starts = {260, -1}, .first = 259, .second = 260, .period = 7.6f},
    // The roller machine, heard within 50 units of its point.
    {.flag = &Z::RoolerGear, .starts = {258, -1}, .first = 257, .second = 258, .period = 6.1f,
     .extra = Extra::Distance, .share = 0.7f, .ease = 0.3f},
    {.flag = &Z::DustVolume, .starts = {262, -1}, .first = 261, .second = 262, .period = 1.9f,
     .extra = Extra::Distance, .share = 0.5f, .ease = 0.3f, .silentFirst = true},
    {.flag = &Z::Rooler, .starts = {256, -1}, .first = 255, .second = 256, .period = 6.5f,
     .extra = Extra::RollerGate, .share = 1.0f, .ease = 1.0f, .silentFirst = true},
    {.flag = &Z::GearEffect, .kind = Kind::Special, .special = Special::Clicks, .keep = kKeepFlag},
    // The hot metal ferry keeps looping while it fades out.
    {.flag = &Z::MetalFeri, .kind = Kind::Fade, .starts = {244, -1}, .first = 243, .second = 244, .period = 1.1f,
     .rise = Rise::UpTo, .rate = 0.1f, .cap = 0.6f, .fall = 0.1f, .latchedFade = true,
     .keep = kKeepLatch | kKeepChange},
    {.flag = &Z::DustFalling, .starts = {234, -1}, .first = 233, .second = 234, .period = 1.87f,
     .extra = Extra::DustFalling},
    {.flag = &Z::ScorpionChasingSound, .starts = {232, -1}, .first = 231, .second = 232, .period = 3.5f,
     .respawnLowers = true},
    {.flag = &Z::BigStoneLift, .starts = {189, 187}, .first = 186, .second = 187, .period = 3.7f,
     .stopDelay = kDelayed},
    {.flag = &Z::MediamStoneLift, .starts = {52, -1}, .first = 51, .second = 52, .period = 3.4f,
     .stopDelay = kDelayed, .keep = kKeepFlag | kKeepLatch | kKeepChange},
    {.flag = &Z::SmollWoodLiftVolumeBool, .starts = {245, -1}, .first = 246, .second = 245, .period = 6.7f,
     .stopDelay = kDelayed, .endClip = 247, .extra = Extra::SmallLift, .keep = kKeepLatch},
    {.flag = &Z::SmollWoodLift, .starts = {48, -1}, .first = 49, .second = 48, .period = 6.7f,
     .stopDelay = kDelayed, .endClip = 50, .extra = Extra::QuietStart},
    {.flag = &Z::BigWheel, .kind = Kind::Special, .starts = {202, 203}, .first = 204, .second = 203,
     .period = 6.4f, .special = Special::BigWheel},
    {.flag = &Z::Gear, .kind = Kind::Special, .starts = {196, -1}, .special = Special::Gear},
    {.flag = &Z::BassMove, .kind = Kind::Fade, .starts = {193, -1}, .first = 192, .second = 193, .period = 4.2f,
     .rise = Rise::WhileAtOrBelow, .rate = 0.2f, .cap = 0.4f},
    {.flag = &Z::Slide, .kind = Kind::Fade, .starts = {185, -1}, .first = 184, .second = 185, .period = 1.8f,
     .rise = Rise::WhileAtOrBelow, .rate = 0.2f, .cap = 0.1f, .keep = kKeepFlag | kKeepChange},
    {.flag = &Z::RolerWall, .kind = Kind::Special, .starts = {178, -1}, .special = Special::RolerWall,
     .respawnLowers = true},
    // The last music starts at 0.3; raised again while fading, it climbs back slowly.
    {.flag = &Z::LastMusic, .kind = Kind::Fade, .starts = {168, -1}, .first = 169, .second = 168,
     .period = 41.3f, .startVolume = 0.3f, .rise = Rise::WhileBelow, .rate = 0.01f, .cap = 0.3f, .fall = 0.1f,
     .respawnLowers = true},
    {.flag = &Z::ReturnPlatform, .kind = Kind::Special, .starts = {167, -1}, .special = Special::ReturnPlatform},
    {.flag = &Z::SoulAndHartbeat, .kind = Kind::Fade, .starts = {164, -1}, .first = 163, .second = 164,
     .period = 5.0f, .rise = Rise::WhileBelow, .rate = 0.1f, .cap = 0.5f, .fall = 0.1f, .endAtZero = false,
     .respawnLowers = true},
    {.flag = &Z::Drums, .starts = {162, -1}, .first = 161, .second = 162, .period = 5.67f,
     .keep = kKeepFlag | kKeepLatch | kKeepChange, .respawnLowers = true},
    {.flag = &Z::Laser, .starts = {157, 159}, .first = 158, .second = 159, .period = 5.3f, .stopDelay = kDelayed,
     .endClip = 160, .endClipFirst = true, .respawnLowers = true},
    {.flag = &Z::EvilSpalle, .kind = Kind::Fade, .starts = {154, -1}, .first = 153, .second = 154,
     .period = 17.7f, .rise = Rise::UpTo, .rate = 0.5f, .cap = 1.0f, .fall = 1.5f, .endAtZero = false,
     .echo = true, .respawnLowers = true},
    {.flag = &Z::ImageMagic, .starts = {144, 145}, .first = 143, .second = 144, .period = 8.2f,
     .stopDelay = kDelayed, .endClip = 146, .endClipFirst = true, .respawnLowers = true},
    {.flag = &Z::Sheild, .starts = {150, -1}, .first = 149, .second = 150, .period = 4.4f, .respawnLowers = true},
    {.flag = &Z::Cry, .starts = {64, -1}, .first = 61, .second = 64, .period = 18.4f, .respawnLowers = true},
    // The magic spell's ramp runs 0 to 7 s at a tenth of it, and carries the evil spell with it.
    {.flag = &Z::MagicSpall, .kind = Kind::Fade, .starts = {135, -1}, .first = 134, .second = 135,
     .period = 8.7f, .rise = Rise::UpTo, .rate = 1.0f, .cap = 7.0f, .scale = 0.1f, .fall = 1.0f,
     .carries = &Z::EvilSpalle, .respawnLowers = true},
    {.flag = &Z::Vaibrete, .kind = Kind::Special, .first = 110, .second = 111, .period = 7.0f,
     .special = Special::Vaibrete, .respawnLowers = true},
    {.flag = &Z::wind, .kind = Kind::Special, .first = 147, .second = 148, .period = 15.4f,
     .special = Special::Wind, .respawnLowers = true},
};
// clang-format on

// The row of a flag, for the named views.
constexpr int rowOf(bool Camera_Zoom::*flag) {
    for (int i = 0; i < static_cast<int>(std::size(kLoops)); ++i)
        if (kLoops[i].flag == flag) return i;
    return -1;
}

} // namespace

Camera_Zoom::Camera_Zoom()
    : gearLoopFrame(loops_[rowOf(&Z::GearLoop)].latch), LittleStoneFrame(loops_[rowOf(&Z::LittleStone)].latch),
      LittleStoneChanger(loops_[rowOf(&Z::LittleStone)].change), LittleStoneTime(loops_[rowOf(&Z::LittleStone)].time),
      MediamStoneMoveChanger(loops_[rowOf(&Z::MediamStoneMoveUpVolume)].change),
      heatFrame(loops_[rowOf(&Z::MetalFeri)].latch), heatChanger(loops_[rowOf(&Z::MetalFeri)].change),
      heatVolume(loops_[rowOf(&Z::MetalFeri)].volume),
      MediamStoneLiftFrame(loops_[rowOf(&Z::MediamStoneLift)].latch),
      MediamStoneLiftChange(loops_[rowOf(&Z::MediamStoneLift)].change),
      SmollWoodLiftVolumeFrame(loops_[rowOf(&Z::SmollWoodLiftVolumeBool)].latch),
      BigWheelChange2(bigWheelSecond_.change), BigWheelTime2(bigWheelSecond_.time),
      gearFrame(loops_[rowOf(&Z::Gear)].latch), slideChanger(loops_[rowOf(&Z::Slide)].change),
      drumFrame(loops_[rowOf(&Z::Drums)].latch), drumChange(loops_[rowOf(&Z::Drums)].change),
      drumTime(loops_[rowOf(&Z::Drums)].time), cryFrame(loops_[rowOf(&Z::Cry)].latch),
      frameVaibrate(loops_[rowOf(&Z::Vaibrete)].latch) {
    static_assert(std::size(kLoops) == kLoopChannels, "one state entry per loop row");
}

void Camera_Zoom::raisedStep(const LoopRow& row, LoopState& s) {
    if (!s.latch) {
        for (int c : row.starts)
            if (c >= 0) Play(c);
        s.latch = true;
    }
    LoopSound(row.first, row.second, s.change, row.period, s.time, false);
}

void Camera_Zoom::loweredEnd(const LoopRow& row, LoopState& s) {
    s.change = false;
    s.time = 0;
    if (row.stopDelay > 0) {
        startSequence(stopLater(row.first, row.stopDelay));
        startSequence(stopLater(row.second, row.stopDelay));
    } else {
        Stop(row.first);
        Stop(row.second);
    }
    s.latch = false;
}

void Camera_Zoom::volumes(int first, int second, float volume) {
    Volume(first, volume);
    Volume(second, volume);
}

float Camera_Zoom::listenerDistance(Vector2 point) const {
    return Vector2::Distance(Vector2(transform().position()), point);
}

bool Camera_Zoom::roolerDistance() {
    const float r = listenerDistance(RoolerVolumrOb) * 0.02f - 1.0f;
    if (r < 0) {
        roolerDistanceVolume_ = std::fabs(r);
        return true;
    }
    return false;
}

Sequence Camera_Zoom::roolerWait() {
    co_await WaitForSeconds(3);
    roolerWaitPassed_ = true;
}

void Camera_Zoom::plainChannel(const LoopRow& row, LoopState& s, float dt) {
    bool& flag = this->*row.flag;
    if (row.extra == Extra::RollerGate && flag && transform().position().x > 1080) flag = false;
    if (!flag) {
        if (!s.latch) return;
        if (row.endClipFirst) Play(row.endClip);
        loweredEnd(row, s);
        if (row.extra == Extra::SmallLift) Volume(row.endClip, SmollWoodLiftVolume - 0.2f);
        if (row.endClip >= 0 && !row.endClipFirst) Play(row.endClip);
        return;
    }
    switch (row.extra) {
    case Extra::None: raisedStep(row, s); break;
    case Extra::RollerGate:
        // The first rise waits 3 s once; the wait stays passed until a level choice.
        if (!roolerWaitPassed_) {
            if (!roolerWaitStarted_) {
                roolerWaitStarted_ = true;
                roolerWaitId_ = startSequence(roolerWait());
            }
            break;
        }
        [[fallthrough]];
    case Extra::Distance: {
        // Out of range, the remembered volume serves this frame and the flag clears itself.
        const bool inRange = roolerDistance();
        if (!s.latch) {
            s.volume = 0;
            if (row.silentFirst) {
                volumes(row.first, row.second, 0);
                raisedStep(row, s);
                if (!inRange) flag = false;
                break;
            }
        }
        raisedStep(row, s);
        s.volume = Mathf::MoveTowards(s.volume, row.share * roolerDistanceVolume_, row.ease * dt);
        volumes(row.first, row.second, s.volume);
        if (!inRange) flag = false;
        break;
    }
    case Extra::DustFalling: {
        const bool firstFrame = !s.latch;
        raisedStep(row, s);
        if (!firstFrame) {
            const float x = transform().position().x;
            volumes(row.first, row.second, std::fabs(std::fabs(x - dustFallingPos) - dustFallingVolume) * 0.02f);
        }
        break;
    }
    case Extra::SmallLift:
        raisedStep(row, s);
        volumes(row.second, row.first, SmollWoodLiftVolume);
        break;
    case Extra::QuietStart:
        if (!s.latch) volumes(row.second, row.first, 0.1f);
        raisedStep(row, s);
        break;
    }
}

void Camera_Zoom::fadeChannel(const LoopRow& row, LoopState& s, float dt, bool running) {
    if (this->*row.flag) {
        // With time frozen the volume cannot leave 0, and the start clip would restart every frame.
        if (s.volume <= 0 && running) {
            s.volume = row.startVolume;
            volumes(row.first, row.second, row.startVolume);
            Play(row.starts[0]);
            if (row.latchedFade) s.latch = true;
            if (row.carries) this->*row.carries = true;
        }
        switch (row.rise) {
        case Rise::UpTo: s.volume = Mathf::Min(row.cap, s.volume + row.rate * dt); break;
        case Rise::WhileAtOrBelow:
            if (s.volume <= row.cap) s.volume += row.rate * dt;
            break;
        case Rise::WhileBelow:
            if (s.volume < row.cap) s.volume += row.rate * dt;
            break;
        }
        volumes(row.first, row.second, row.scale * s.volume);
        LoopSound(row.first, row.second, s.change, row.period, s.time, false);
    } else if (row.latchedFade ? s.latch : s.volume > 0) {
        if (row.carries) this->*row.carries = false;
        s.volume = row.fall > 0 ? s.volume - row.fall * dt : 0;
        if (row.endAtZero ? s.volume <= 0 : s.volume < 0) {
            s.volume = 0;
            LoopSound(row.first, row.second, s.change, 0, s.time, false);
            s.latch = false;
        } else {
            volumes(row.first, row.second, row.scale * s.volume);
            LoopSound(row.first, row.second, s.change, row.period, s.time, false);
        }
    }
    if (row.echo && Acho && s.volume > 0 && s.time > 6.2f) {
        Play(170);
        Acho = false;
    }
}

void Camera_Zoom::gearClicks(float dt) {
    gearSpeed += GearClickEffect * dt;
    const float n = Mathf::Round(gearSpeed);
    if (n == 1 && gearClick == 0) {
        Play(42);
        gearClick = 1;
    } else if (n == 2 && gearClick == 1) {
        Play(43);
        gearClick = 2;
    } else if (n == 3 && gearClick == 2) {
        Play(44);
        gearClick = 3;
    } else if (n >= 4) {
        if (gearClick == 3) Play(45);
        gearClick = 0;
        gearSpeed = 0;
    }
}

void Camera_Zoom::bigWheel(const LoopRow& row, LoopState& s) {
    if (BigWheel) {
        if (!s.latch) {
            Play(row.starts[0]);
            Play(row.starts[1]);
            s.latch = true;
        }
        LoopSound(row.first, row.second, s.change, row.period, s.time, false);
        LoopSound(201, 202, bigWheelSecond_.change, 2.2f, bigWheelSecond_.time, false);
        if (WheelVolume < 1) {
            volumes(row.first, row.second, WheelVolume);
            volumes(202, 201, 0.2f * WheelVolume);
        }
    } else if (s.latch) {
        s.change = bigWheelSecond_.change = false;
        s.time = bigWheelSecond_.time = 0;
        Stop(row.first);
        Stop(row.second);
        Stop(201);
        Stop(202);
        s.latch = false;
    }
    volumes(197, 198, 0.05f * BigWheelAndPlayerDistanceVolume);
    volumes(199, 200, 0.6f * BigWheelAndPlayerDistanceVolume);
}

void Camera_Zoom::vaibrete(const LoopRow& row, LoopState& s) {
    // This loop always takes turns; the flag only decides whether it is heard.
    LoopSound(row.first, row.second, s.change, row.period, s.time, false);
    if (Vaibrete) {
        const float d = listenerDistance(volumeObject);
        if (d < 20) {
            volumes(row.first, row.second, std::fabs((d - 20) * 0.028f));
            s.latch = true;
        }
    } else if (s.latch) {
        volumes(row.first, row.second, 0);
        s.change = false;
        s.time = 0;
        s.latch = false;
    }
}

void Camera_Zoom::specialChannel(const LoopRow& row, LoopState& s, float dt, bool running) {
    const bool raised = this->*row.flag;
    switch (row.special) {
    case Special::None: break;
    case Special::Clicks:
        if (raised) gearClicks(dt);
        break;
    case Special::BigWheel: bigWheel(row, s); break;
    case Special::Gear:
        if (raised && !s.latch) {
            Play(row.starts[0]);
            s.latch = true;
        } else if (!raised && s.latch) {
            Stop(row.starts[0]);
            s.latch = false;
        }
        break;
    case Special::RolerWall: {
        const int clip = row.starts[0];
        if (raised) {
            if (s.volume <= 0 && running) {
                s.volume = 0;
                Volume(clip, 0);
                Play(clip);
            }
            s.volume = Mathf::Min(1.0f, s.volume + 0.2f * dt);
            Volume(clip, s.volume);
        } else if (s.volume > 0 || isPlaying(clip)) {
            // The respawn clears this volume along with the flag; the sound must still end.
            s.volume = 0;
            Stop(clip);
        }
        break;
    }
    case Special::ReturnPlatform:
        // One clip per rise.
        if (raised && !s.latch) {
            Play(row.starts[0]);
            s.latch = true;
        } else if (!raised) {
            s.latch = false;
        }
        break;
    case Special::Vaibrete: vaibrete(row, s); break;
    case Special::Wind: VolumeLoop(wind, volu); break;
    }
}

void Camera_Zoom::runLoopChannels() {
    const float dt = time().deltaTime();
    const bool running = dt > 0;
    for (size_t i = 0; i < std::size(kLoops); ++i) {
        const LoopRow& row = kLoops[i];
        LoopState& s = loops_[i];
        switch (row.kind) {
        case Kind::Plain: plainChannel(row, s, dt); break;
        case Kind::Fade: fadeChannel(row, s, dt, running); break;
        case Kind::Special: specialChannel(row, s, dt, running); break;
        }
    }
}

void Camera_Zoom::clearLoopChannelsForLevelChoice() {
    for (size_t i = 0; i < std::size(kLoops); ++i) {
        const LoopRow& row = kLoops[i];
        LoopState& s = loops_[i];
        if (!(row.keep & kKeepFlag)) this->*row.flag = false;
        if (!(row.keep & kKeepLatch)) s.latch = false;
        if (!(row.keep & kKeepChange)) s.change = false;
        s.time = 0;
        s.volume = 0;
    }
    // The big wheel's second pair is left as it was.
    roolerDistanceVolume_ = 0;
    // A wait still running would otherwise count as passed for the next level.
    if (roolerWaitStarted_ && !roolerWaitPassed_) stopSequence(roolerWaitId_);
    roolerWaitStarted_ = roolerWaitPassed_ = false;
    gearSpeed = 0;
    gearClick = 0;
    Acho = false;
    // The wind's ramp and its sounding flag stay.
    windChange = false;
    windTime = 0;
    PushBox = false;
}

void Camera_Zoom::lowerStoryLoops() {
    for (size_t i = 0; i < std::size(kLoops); ++i)
        if (kLoops[i].respawnLowers) this->*kLoops[i].flag = false;
    PushBox = false;
    loops_[rowOf(&Z::RolerWall)].volume = 0;
}

} // namespace Kestrune_456
