/*
 * Drives two mixer parameters from linear gains, once per frame. onCreate puts the play group at 0
 * dB; onFrame then writes the master gain when it differs from the last one applied, and moves
 * desibleAudioMaster up or down according to MasterAudioPlay. setParameter turns gains into
 * decibels on the way to the mixer.
 */
#include "frame/AudioMenager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "engine/scene/StateDump.h"

using kestrune::engine::AudioMixer;
using kestrune::engine::Log;

namespace Kestrune_456 {

void AudioMenager::setParameter(const char* name, float gain) {
    AudioMixer* mixer = world().service<AudioMixer>();
    if (!mixer) {
        Log::warningOnce("AudioMenager.mixer:" + std::to_string(serial()),
                         "AudioMenager on '" + kestrune::engine::StateDump::pathOf(gameObject()) +
                             "': there is no mixer; the play group's volume is not changed");
        return;
    }
    // The conversion raises the gain to 0.0001 first: 20 log10(0) would be minus infinity.
    mixer->setFloat(name, AudioMixer::gainToDecibels(gain));
}

void AudioMenager::MuteSound() {
    if (AudioMixer* mixer = world().service<AudioMixer>()) mixer->setFloat("PlayMood", 0.0f);
}

void AudioMenager::onCreate() {
    // With the gain at 0 and no fade running, onFrame leaves the group at the level set below
    // until MasterAudioPlay turns on.
    desibleAudioMaster = 0;
    MuteSound();
}

void AudioMenager::onFrame() {
    const float u = time().unscaledDeltaTime();
    if (MasterAudio != subMasterAudio) {
        if (PlayMoodAudio <= 0) PlayMoodAudio = kFloorGain;
        setParameter("Master", MasterAudio);
        subMasterAudio = MasterAudio;
    }
    float& g = desibleAudioMaster;
    if (MasterAudioPlay) {
        fadingOut_ = false;
        if (frameMaster) {
            // The frame after reaching the target rests.
            frameMaster = false;
        } else if (g <= PlayMoodAudio) {
            // Half a unit per second, so 0 to 1 takes about 2 s.
            g += 0.5f * u;
            setParameter("PlayMood", g);
        } else {
            // The last step can pass the target: from 0.995 with a 0.02 s frame it reaches 1.005,
            // and this brings it back to 1.
            g = PlayMoodAudio;
            setParameter("PlayMood", g);
            frameMaster = true;
        }
        return;
    }
    frameMaster = false;
    if (g > 0.01f) {
        fadingOut_ = true;
        g -= 0.5f * u;
        // From 1 the ramp lasts about 1.8 s, then drops straight to the floor. That is below 0.01,
        // so the next frame takes the branch below, writes the floor once more and ends the
        // writes.
        if (g <= 0.1f) g = kFloorGain;
        setParameter("PlayMood", g);
    } else if (fadingOut_) {
        g = kFloorGain;
        setParameter("PlayMood", g);
        fadingOut_ = false;
    }
}

KESTRUNE_COMPONENT(AudioMenager, t) {
    KESTRUNE_FIELD(t, MasterAudioPlay);
    KESTRUNE_FIELD(t, MasterAudio);
    KESTRUNE_FIELD(t, subMasterAudio);
    KESTRUNE_FIELD(t, PlayMoodAudio);
    KESTRUNE_STATE(t, desibleAudioMaster);
    KESTRUNE_FIELD(t, frameMaster);
    t.method("MuteSound", &AudioMenager::MuteSound);
}

} // namespace Kestrune_456
