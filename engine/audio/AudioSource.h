#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioCall.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace kestrune::engine {

template <class T>
class ComponentType;
class AudioSystem;

// Plays one clip (named in the sound table, see AudioClipLibrary) through a mixer group.
// Play time runs in real seconds, times the pitch, so sounds go on while the game is paused
// by a time scale of 0; delayed starts count real seconds too.
//
//     source->play();             // from the start
//     source->playDelayed(0.5f);  // from the start, half a second from now
//     if (source->time() > source->clipLength() - 0.2f) next->play();
//
// Sources that are switched off, or whose object is inactive, stop and refuse to play.
class AudioSource : public Component {
public:
    const std::string& clip() const { return clipName_; }
    // Changing the clip stops the source.
    void setClip(std::string_view name);
    float volume() const { return volume_; }
    void setVolume(float volume); // clamped to 0..1
    float pitch() const { return pitch_; }
    void setPitch(float pitch);   // clamped to 0..3; 0 holds the play position
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }
    // The mixer group; empty for Master.
    const std::string& output() const { return output_; }
    void setOutput(std::string_view group) {
        output_ = std::string(group);
        group_ = -2;
    }

    void play();
    // Stops what plays and starts the clip from the beginning after `seconds` (0 or less: now).
    void playDelayed(float seconds);
    // Plays a clip once over whatever else the source plays, at the source's volume times
    // `volumeScale`, without touching its own clip or play position; an empty name plays the
    // source's clip. Stop and pause act on these too. At most kMaxOneShots sound at once: a
    // further one replaces the oldest.
    void playOneShot(std::string_view clip = {}, float volumeScale = 1);
    static constexpr int kMaxOneShots = 8;
    void stop();
    void pause();
    void unPause();

    // True while sounding and while waiting on a delayed start; false when paused.
    bool isPlaying() const { return state_ == State::Playing || state_ == State::Waiting; }
    bool isPaused() const { return state_ == State::Paused; }
    // Playing now (not waiting on a delayed start, not paused).
    bool isSounding() const { return state_ == State::Playing; }
    // One-shots sounding now (or paused with the source).
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
    // Seconds into the clip.
    float time() const { return static_cast<float>(position_); }
    void setTime(float seconds);
    // Seconds; 0 without a clip.
    float clipLength() const;
    const AudioClip* clipData() const;

    // The volume with the mixer groups' gains applied.
    float effectiveVolume() const;
    // Distance in the x-y plane to the listener (see AudioSystem::listenerPosition).
    float distanceToListener() const;

    // One frame of real time; the audio system calls it at the start of each frame.
    void advance(float realDeltaTime);
    uint32_t startSerial() const { return startSerial_; }
    const std::shared_ptr<const AudioClip>& resolvedClip() const;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    static void describe(ComponentType<AudioSource>& type);

    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;
        float volumeScale = 1;
        uint32_t serial = 0; // distinct per one-shot started by this source
    };
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    // Paused sources hold their one-shots silent.
    bool oneShotsSounding() const { return !oneShots_.empty() && !oneShotsPaused_; }

private:
    enum class State { Stopped, Waiting, Playing, Paused };
    void record(AudioCall::Kind kind, float value = 0, std::string_view clip = {}) const;
    bool mayPlay();
    void start(double position);
    AudioSystem* system() const;

    std::string clipName_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = false;
    std::string output_;

    State state_ = State::Stopped;
    State pausedFrom_ = State::Stopped;
    double position_ = 0;
    double delayLeft_ = 0;
    uint32_t startSerial_ = 0;
    std::vector<OneShot> oneShots_;
    uint32_t oneShotSerial_ = 0;
    bool oneShotsPaused_ = false;
    bool reportedOff_ = false; // the refusal to play is logged once per source
    mutable std::shared_ptr<const AudioClip> clip_;
    mutable bool clipResolved_ = false;
    mutable AudioSystem* system_ = nullptr;
    mutable int group_ = -2; // mixer group index; -2 until looked up
};

} // namespace kestrune::engine
