// The sound hub: sound sources addressed by number, delayed stops and the ping-pong loops that
// callers and the loop channels step once a frame.
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/StateDump.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"

using kestrune::engine::AudioSource;
using kestrune::engine::Log;
using kestrune::engine::Sequence;
using kestrune::engine::WaitForSeconds;

namespace Kestrune_456 {

// The level's AccessGetScript link is tried first, and the world is searched only when that script
// or its hub link is missing. Callers must still test the result for null.
Camera_Zoom* Camera_Zoom::For(const kestrune::engine::Component& asker) {
    if (const AccessGetScript* access = AccessGetScript::Of(asker))
        if (Camera_Zoom* hub = access->Camera_.get()) return hub;
    return asker.world().findFirst<Camera_Zoom>();
}

// The sound methods in this file that take a number look it up here and test the result. Null
// means either a number outside the list, which is logged, or an empty slot, which is not.
AudioSource* Camera_Zoom::source(int index) const {
    if (index < 0 || index >= static_cast<int>(SoundSources.size())) {
        // Callers pass numbers from scene data; one wrong number must not take the game down,
        // nor flood the log once a frame.
        const std::string n = std::to_string(index);
        // The key holds the number, so two different wrong numbers each get their own warning.
        Log::warningOnce("Camera_Zoom:sound:" + n,
                         "Camera_Zoom on '" + kestrune::engine::StateDump::pathOf(gameObject()) + "': sound number " +
                             n + " is not in its list of " + std::to_string(SoundSources.size()) +
                             " sounds; ignored");
        return nullptr;
    }
    return SoundSources[static_cast<size_t>(index)].get();
}

// A wrong number or an empty slot reads as not playing.
bool Camera_Zoom::isPlaying(int index) const {
    const AudioSource* s = source(index);
    return s && s->isPlaying();
}

void Camera_Zoom::Play(int index) {
    if (AudioSource* s = source(index)) s->play();
}

void Camera_Zoom::Stop(int index) {
    if (AudioSource* s = source(index)) s->stop();
}

void Camera_Zoom::Pause(int index) {
    if (AudioSource* s = source(index)) s->pause();
}

void Camera_Zoom::Volume(int index, float volume) {
    // Channels write their volumes every frame; only a change is worth passing on.
    if (AudioSource* s = source(index); s && s->volume() != volume) s->setVolume(volume);
}

void Camera_Zoom::DelyPlay(int index, float time) {
    if (AudioSource* s = source(index)) s->playDelayed(time);
}

// The number is looked up again when the wait ends, so the stop acts on whatever that slot holds
// and plays by then.
Sequence Camera_Zoom::stopLater(int index, float seconds) {
    co_await WaitForSeconds(seconds);
    Stop(index);
}

void Camera_Zoom::DelyStop(int index, float time) {
    // A wrong number is reported now (source() logs it), not when the wait ends.
    if (index < 0 || index >= static_cast<int>(SoundSources.size())) {
        source(index);
        return;
    }
    startSequence(stopLater(index, time));
}

void Camera_Zoom::LoopSound(int index, int nextIndex, bool& change, float setTime, float& time, bool wait) {
    if (setTime == 0) {
        change = false;
        time = 0;
        // With wait set, both sounds run on for half a second before they are cut.
        if (wait) {
            startSequence(stopLater(index, 0.5f));
            startSequence(stopLater(nextIndex, 0.5f));
        } else {
            Stop(index);
            Stop(nextIndex);
        }
        return;
    }
    time += Component::time().deltaTime();
    if (time > setTime) {
        Play(change ? nextIndex : index);
        change = !change;
        time = 0;
    }
}

void Camera_Zoom::LoopSoundDistanceVolume(int index, int nextIndex, int andIndex, bool& change, float setTime,
                                          float& time, float distanceVolume, float maxVolume) {
    // Volume falls with distance and reaches zero at 15: a distance of 5 gives d = -0.6 and volume
    // 0.6. At 20, d is +0.3, and the sign test below keeps that 0.3 from being used as a volume.
    const float d = (distanceVolume - 15) * 0.06f;
    const float v = std::fabs(d);
    if (setTime != 0) {
        LoopSound(index, nextIndex, change, setTime, time, false);
        // At maxVolume or louder the write is skipped, not clamped, so the sounds keep their last
        // volume.
        if (d < 0 && v < maxVolume) volumes(index, nextIndex, v);
        return;
    }
    change = false;
    time = 0;
    // Here 0 means that there is no closing sound, so sound number 0 cannot serve as one.
    // Otherwise the closing sound starts first and the loop pair is cut 0.3 seconds later, which
    // leaves no gap between them.
    if (andIndex != 0) {
        if (d < 0) {
            Volume(andIndex, v);
            Play(andIndex);
            startSequence(stopLater(index, 0.3f));
            startSequence(stopLater(nextIndex, 0.3f));
        }
    } else {
        Stop(index);
        Stop(nextIndex);
        volumes(index, nextIndex, 0);
    }
}

// Crossfades two clips, with changerX as the caller's state: 0 is idle, 1 means index is leading
// and 2 means nextIndex is. The pair runs while StopSound is true and is shut down when it is
// false.
void Camera_Zoom::SpeedOfSound(int index, int nextIndex, int& changerX, float VolumeSpeed, float volumeDis,
                               float mixPoint, bool StopSound) {
    if (!StopSound) {
        // The state test makes the shutdown happen once instead of on every idle frame. Pitch goes
        // back to 1 because adjust may have left another value on the sources.
        if (changerX != 0) {
            Stop(index);
            Stop(nextIndex);
            if (AudioSource* s = source(index)) s->setPitch(1);
            if (AudioSource* s = source(nextIndex)) s->setPitch(1);
            changerX = 0;
        }
        return;
    }
    // Below full speed the playing clip is pitched down and may be quieter.
    auto adjust = [&](int which) {
        if (VolumeSpeed >= 1) return;
        if (AudioSource* s = source(which)) s->setPitch(VolumeSpeed + 0.8f);
        if (VolumeSpeed < volumeDis) Volume(which, VolumeSpeed);
    };
    auto position = [&](int which) {
        const AudioSource* s = source(which);
        return s ? s->time() : 0.0f;
    };
    auto length = [&](int which) {
        const AudioSource* s = source(which);
        return s ? s->clipLength() : 0.0f;
    };
    if (changerX == 0) {
        Play(index);
        if (VolumeSpeed < volumeDis) Volume(index, VolumeSpeed);
        changerX = 1;
        // Lengths are read once per start and kept in the hub, not with the caller's changerX, so
        // the pair started last sets them.
        FirstClipLength = length(index);
        NextClipLength = length(nextIndex);
    } else if (changerX == 1) {
        adjust(index);
        // The other clip starts before this one ends: with a 4 second clip and a mixPoint of 0.5
        // it starts once the position passes 3.5.
        if (position(index) > FirstClipLength - mixPoint) {
            Play(nextIndex);
            changerX = 2;
        }
    } else if (changerX == 2) {
        adjust(nextIndex);
        if (position(nextIndex) > NextClipLength - mixPoint) {
            Play(index);
            changerX = 1;
        }
    }
}

// tast is the fade level in seconds, counted up while _play holds and down afterwards, and a tenth
// of it is the volume. Two seconds in, the volume is about 0.2; it levels off near 0.5.
void Camera_Zoom::VolumeLoop(bool _play, bool& _wind) {
    const float dt = time().deltaTime();
    // At full level the volumes are left alone and only the loop is stepped.
    if (_play && tast >= 5) {
        LoopSound(147, 148, windChange, 15.4f, windTime, false);
        return;
    }
    if (_play) {
        // LoopSound starts nothing until its first interval has passed, so 148 is played here to
        // fill that time, muted first so that the fade begins from silence.
        if (!_wind) {
            volumes(147, 148, 0);
            Play(148);
        }
        _wind = true;
        tast += dt;
    } else if (_wind) {
        // The loop state is reset before _wind clears, so the next start counts a full interval
        // again.
        if (tast <= 0) {
            windChange = false;
            windTime = 0;
            Stop(147);
            Stop(148);
            _wind = false;
            return;
        }
        tast -= dt;
    } else {
        return;
    }
    volumes(147, 148, tast * 0.1f);
    LoopSound(147, 148, windChange, 15.4f, windTime, false);
}

// Picks one of four sounds, 80 to 83, and always adds 103.
void Camera_Zoom::BloodSpray() {
    Play(world().random().RangeInclusive(80, 83));
    Play(103);
}

void Camera_Zoom::StoneCrash() {
    Play(world().random().RangeInclusive(55, 58));
    Play(world().random().RangeInclusive(37, 38));
    Play(93);
    Play(79);
}

// Goes through the whole list, so sounds outside the loop channels stop too; slots may be empty,
// hence the null test.
void Camera_Zoom::ResetChoiceLevel() {
    for (auto& s : SoundSources)
        if (AudioSource* a = s.get()) a->stop();
    clearLoopChannelsForLevelChoice();
    GearClickEffect = 1;
    frameVaibrate = true;
    EvevatorDisVolume = 1;
    volumeObject = {0, 0};
    FirstClipLength = NextClipLength = 0;
    WheelVolume = BigWheelAndPlayerDistanceVolume = 0;
    DustReset();
}

void Camera_Zoom::ResetAllLoopSounds() {
    lowerStoryLoops();
    // The point and its flag are cleared together, so following is not left switched on without a
    // target.
    EnemyAnglePoint = nullptr;
    followPlayer = true;
    followEnemyAnglePoint = false;
    DustReset();
}

} // namespace Kestrune_456
