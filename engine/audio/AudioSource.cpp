/*
 * Keeps the playback state of one sound source as a small state machine (stopped, waiting,
 * playing, paused) plus a list of one-shots, and moves both forward in time without touching the
 * sound device. Control calls such as play and pause report themselves to the backend through
 * record and change the state. advance then moves the positions once per frame, and AudioSystem
 * reads the result to build the voices. startSerial_ is how a restart or seek reaches the device,
 * since a new position alone does not move a voice that already runs.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"

namespace kestrune::engine {

void AudioSource::describe(ComponentType<AudioSource>& t) {
    t.field("clip", &AudioSource::clipName_);
    t.field("volume", &AudioSource::volume_);
    t.field("pitch", &AudioSource::pitch_);
    t.field("loop", &AudioSource::loop_);
    t.field("playOnAwake", &AudioSource::playOnAwake_);
    t.field("output", &AudioSource::output_);
}

KESTRUNE_COMPONENT(AudioSource, t) { AudioSource::describe(t); }

AudioSystem* AudioSource::system() const {
    if (!system_) system_ = world().system<AudioSystem>();
    return system_;
}

void AudioSource::onCreate() {
    // Scene values are not checked by the field readers; hold them to what a source can do.
    volume_ = std::clamp(std::isfinite(volume_) ? volume_ : 1.0f, 0.0f, 1.0f);
    pitch_ = std::clamp(std::isfinite(pitch_) ? pitch_ : 1.0f, 0.0f, 3.0f);
    if (AudioSystem* s = system()) s->add(*this);
}

void AudioSource::onEnable() {
    if (playOnAwake_) play();
}

// Unlike pause, this forgets the play position and the one-shots, so enabling again plays only if
// playOnAwake_ is set, and then from the start. The early return keeps a source with nothing to
// stop from recording a Stop.
void AudioSource::onDisable() {
    if (state_ == State::Stopped && oneShots_.empty()) return;
    state_ = State::Stopped;
    position_ = 0;
    oneShots_.clear();
    oneShotsPaused_ = false;
    record(AudioCall::Kind::Stop);
}

// Reads volume_ and pitch_ at the moment of the call, so the setters store the new value first. An
// empty clip stands for the source's own clip name.
void AudioSource::record(AudioCall::Kind kind, float value, std::string_view clip) const {
    AudioSystem* s = system();
    if (!s) return;
    AudioCall c;
    c.kind = kind;
    c.source = serial();
    c.object = gameObject().name();
    c.clip = clip.empty() ? std::string_view(clipName_) : clip;
    c.time = world().time().time();
    c.realTime = world().time().realTime();
    c.volume = volume_;
    c.pitch = pitch_;
    c.value = value;
    s->backend().call(c);
}

// Looks the clip up on first use and keeps the answer, even a null one, so a missing clip is not
// searched for again every frame. setClip clears the cache.
const std::shared_ptr<const AudioClip>& AudioSource::resolvedClip() const {
    if (!clipResolved_) {
        clipResolved_ = true;
        clip_ = world().serviceOrDefault<AudioClipLibrary>().get(clipName_);
    }
    return clip_;
}

const AudioClip* AudioSource::clipData() const { return resolvedClip().get(); }

float AudioSource::clipLength() const {
    const AudioClip* c = clipData();
    return c ? c->length() : 0.0f;
}

void AudioSource::setClip(std::string_view name) {
    if (name == clipName_) return;
    // Stopping comes before the rename so that the Stop call still carries the old clip's name.
    if (state_ != State::Stopped) stop();
    clipName_ = std::string(name);
    clipResolved_ = false;
    clip_.reset();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    record(AudioCall::Kind::Volume, volume_);
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::clamp(std::isfinite(pitch) ? pitch : 1.0f, 0.0f, 3.0f);
    record(AudioCall::Kind::Pitch, pitch_);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    record(AudioCall::Kind::Loop, loop ? 1.0f : 0.0f);
}

bool AudioSource::mayPlay() {
    if (isActiveAndEnabled()) return true;
    if (!reportedOff_)
        Log::warning("audio source on '" + StateDump::pathOf(gameObject()) +
                     "' is switched off or inactive; it cannot play");
    reportedOff_ = true;
    return false;
}

void AudioSource::start(double position) {
    state_ = State::Playing;
    position_ = position;
    ++startSerial_;
}

// The call is recorded even when the source may not play or has no clip; the state then stays as
// it was.
void AudioSource::play() {
    record(AudioCall::Kind::Play);
    if (!mayPlay() || !resolvedClip()) return;
    start(0);
}

void AudioSource::playDelayed(float seconds) {
    record(AudioCall::Kind::PlayDelayed, seconds);
    if (!mayPlay() || !resolvedClip()) return;
    // The negated comparison lets NaN start at once too.
    if (!(seconds > 0)) {
        start(0);
        record(AudioCall::Kind::Start);
        return;
    }
    state_ = State::Waiting;
    position_ = 0;
    delayLeft_ = seconds;
}

void AudioSource::playOneShot(std::string_view clip, float volumeScale) {
    const std::string_view name = clip.empty() ? std::string_view(clipName_) : clip;
    const float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 1.0f;
    record(AudioCall::Kind::PlayOneShot, scale, name);
    if (!mayPlay()) return;
    std::shared_ptr<const AudioClip> c =
        clip.empty() ? resolvedClip() : world().serviceOrDefault<AudioClipLibrary>().get(name);
    if (!c) return;
    if (oneShots_.capacity() == 0) oneShots_.reserve(kMaxOneShots);
    // With eight already held, a ninth pushes out the one at the front, which is the oldest
    // because new ones are appended.
    if (static_cast<int>(oneShots_.size()) >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
    OneShot s;
    s.clip = std::move(c);
    s.volumeScale = scale;
    // The serial gives each one-shot its own voice in the backend, so a clip can overlap itself.
    s.serial = ++oneShotSerial_;
    oneShots_.push_back(std::move(s));
    oneShotsPaused_ = false;
}

void AudioSource::stop() {
    record(AudioCall::Kind::Stop);
    state_ = State::Stopped;
    position_ = 0;
    oneShots_.clear();
    oneShotsPaused_ = false;
}

void AudioSource::pause() {
    record(AudioCall::Kind::Pause);
    if (!oneShots_.empty()) oneShotsPaused_ = true;
    if (state_ == State::Playing || state_ == State::Waiting) {
        // delayLeft_ is left alone, so a start paused with 0.3 s to go still has 0.3 s to go after
        // unPause.
        pausedFrom_ = state_;
        state_ = State::Paused;
    }
}

void AudioSource::unPause() {
    record(AudioCall::Kind::UnPause);
    oneShotsPaused_ = false;
    if (state_ == State::Paused) state_ = pausedFrom_;
}

void AudioSource::setTime(float seconds) {
    const float length = clipLength();
    position_ = std::clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, length);
    // Without a new serial the device backend would take this for the voice already running and
    // keep its own cursor, ignoring the seek.
    ++startSerial_;
    record(AudioCall::Kind::Seek, static_cast<float>(position_));
}

void AudioSource::advance(float dt) {
    if (!(dt > 0)) return;
    if (!oneShots_.empty() && !oneShotsPaused_) {
        // Finished one-shots drop out; the rest keep their order.
        size_t kept = 0;
        for (size_t i = 0; i < oneShots_.size(); ++i) {
            OneShot& s = oneShots_[i];
            s.position += static_cast<double>(dt) * pitch_;
            if (s.position < s.clip->length()) {
                if (kept != i) oneShots_[kept] = std::move(s);
                ++kept;
            }
        }
        oneShots_.resize(kept);
    }
    if (state_ == State::Waiting) {
        delayLeft_ -= dt;
        // A hair of slack: frame times summed in floats land just short of round delays.
        if (delayLeft_ > 1e-6) return;
        // The overshoot counts as play time: with 0.010 s left and a frame of 0.016 s, the clip
        // starts 0.006 s in, or 0.012 s in at pitch 2.
        start(std::max(0.0, -delayLeft_) * pitch_);
        record(AudioCall::Kind::Start);
    } else if (state_ == State::Playing) {
        position_ += static_cast<double>(dt) * pitch_;
    } else {
        return;
    }
    const double length = clipLength();
    if (position_ < length) return;
    // A clip of length 0 ends even when looping, because fmod by 0 gives NaN. With a length of 2
    // s, a position of 2.1 wraps to 0.1.
    if (loop_ && length > 0) {
        position_ = std::fmod(position_, length);
        return;
    }
    state_ = State::Stopped;
    position_ = 0;
    record(AudioCall::Kind::End);
}

float AudioSource::effectiveVolume() const {
    const AudioMixer* mixer = world().service<AudioMixer>();
    if (!mixer) return volume_;
    // The index is kept until setOutput puts it back to -2. With no mixer nothing is cached, so
    // one added later is still found.
    if (group_ == -2) {
        group_ = mixer->findGroup(output_.empty() ? std::string_view("Master") : std::string_view(output_));
        if (group_ < 0) {
            Log::warningOnce("audio-group:" + output_, "audio source on '" + StateDump::pathOf(gameObject()) +
                                                           "': no mixer group '" + output_ + "'; it plays through Master");
            group_ = mixer->findGroup("Master");
        }
    }
    return volume_ * mixer->groupGain(group_);
}

float AudioSource::distanceToListener() const {
    const AudioSystem* s = system();
    const Vector3 l = s ? s->listenerPosition() : Vector3(0, 0, 0);
    const Vector3 p = transform().position();
    return std::hypot(p.x - l.x, p.y - l.y);
}

} // namespace kestrune::engine
