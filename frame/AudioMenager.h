#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// The mixer control: fades the play group ("PlayMood") in while the boy's audio flag is on and out
// when it goes off, and applies the master gain ("Master") when it changes. Runs on real time, so a
// fade goes on through a pause. Gains are linear; the mixer takes decibels.
class AudioMenager : public kestrune::engine::Component {
public:
    bool MasterAudioPlay = false;
    float MasterAudio = 1;
    float subMasterAudio = 1;
    float PlayMoodAudio = 1;
    float desibleAudioMaster = 0;
    bool frameMaster = false;

    // Sets the play group to 0 dB, which is full volume, not silence: the value the start-up uses
    // before the first fade takes over.
    void MuteSound();

    void onCreate() override;
    void onFrame() override;

    // The lowest gain written: -80 dB.
    static constexpr float kFloorGain = 0.0001f;

private:
    void setParameter(const char* name, float gain);
    bool fadingOut_ = false;
};

} // namespace Kestrune_456
