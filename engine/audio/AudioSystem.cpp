/*
 * Drives the sources through each frame and turns their state into a list of voices for the
 * backend. At the frame's start every live source is advanced by unscaled time; at its end the
 * sources that sound are gathered into voices_ and rendered in one call. Sources and listeners are
 * held as plain pointers that this system does not own, so they must leave the lists when their
 * component is removed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/EngineSetup.h"
#include "engine/core/World.h"
#include "engine/core/SceneOrderList.h"

namespace kestrune::engine {

void AudioSystem::install(World& world, const EngineSetup& setup) {
    world.serviceOrDefault<AudioMixer>();
    world.serviceOrDefault<AudioClipLibrary>();
    std::unique_ptr<AudioBackend> backend;
    if (setup.headless) backend = std::make_unique<RecordingAudioBackend>();
    else backend = std::make_unique<SdlMixerAudioBackend>();
    world.addSystem(std::make_unique<AudioSystem>(world, std::move(backend)));
}

// The dump shows what each source plays, so scenario tests can assert on it.
void AudioSystem::dump(const Object& o, nlohmann::json& j) {
    nlohmann::json list = nlohmann::json::array();
    // Paused is tested first, and sounding before playing: isPlaying is also true for a sounding
    // source, so what reaches that last test as true can only be waiting.
    for (const auto& c : o.components())
        if (const auto* s = dynamic_cast<const AudioSource*>(c.get()))
            list.push_back({{"clip", s->clip()},
                            {"state", s->isPaused() ? "paused" : (s->isSounding() ? "playing" : (s->isPlaying() ? "waiting" : "stopped"))},
                            {"time", s->time()},
                            {"volume", s->volume()},
                            {"oneShots", s->oneShotCount()}});
    if (!list.empty()) j["sounds"] = std::move(list);
}

// A null backend is replaced by the recorder, so backend_ is always set and can be dereferenced
// without a check.
AudioSystem::AudioSystem(World& world, std::unique_ptr<AudioBackend> backend)
    : world_(world), backend_(backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>()) {}

void AudioSystem::add(AudioSource& source) { SceneOrderList::insert(sources_, source); }
void AudioSystem::add(AudioListener& listener) { SceneOrderList::insert(listeners_, listener); }

// Gets components of other kinds as well, so the one passed in may be in neither list.
void AudioSystem::onComponentRemoved(Component& component) {
    SceneOrderList::erase(sources_, component);
    SceneOrderList::erase(listeners_, component);
}

RecordingAudioBackend* AudioSystem::recording() { return dynamic_cast<RecordingAudioBackend*>(backend_.get()); }

Vector3 AudioSystem::listenerPosition() const {
    for (AudioListener* l : listeners_)
        if (l->isActiveAndEnabled() && !l->isDestroying()) return l->transform().position();
    if (const Object* camera = world_.findWithTag("MainCamera")) return camera->transform().position();
    return Vector3(0, 0, 0);
}

void AudioSystem::onFrameBegin(World& world) {
    // Advancing creates and removes nothing, so the list is stable here.
    const float dt = world.time().unscaledDeltaTime();
    for (AudioSource* s : sources_)
        if (!s->isDestroying()) s->advance(dt);
}

void AudioSystem::onFrameEnd(World&) {
    voices_.clear();
    for (AudioSource* s : sources_) {
        if (s->isDestroying()) continue;
        // Waiting and paused sources give no voice of their own, but one-shots may still sound on
        // a source whose own clip is stopped.
        const bool own = s->isSounding() && s->resolvedClip();
        if (!own && !s->oneShotsSounding()) continue;
        const float gain = s->effectiveVolume();
        if (own) {
            AudioVoice v;
            v.clip = s->resolvedClip();
            v.source = s->serial();
            v.position = s->time();
            v.gain = gain;
            v.pitch = s->pitch();
            v.loop = s->loop();
            v.startSerial = s->startSerial();
            voices_.push_back(std::move(v));
        }
        if (!s->oneShotsSounding()) continue;
        for (const AudioSource::OneShot& o : s->oneShots()) {
            AudioVoice v;
            v.clip = o.clip;
            v.source = s->serial();
            // Clip starts and one-shots are numbered by separate counters, so both can have serial
            // 3 at once; the channel keeps the backend from mixing them up.
            v.channel = 1;
            v.position = o.position;
            // A volume of 0.5 in a group with gain 0.8 and a scale of 0.5 gives 0.2. loop keeps
            // its default of false, so a one-shot ends even on a looping source.
            v.gain = gain * o.volumeScale;
            v.pitch = s->pitch();
            v.startSerial = o.serial;
            voices_.push_back(std::move(v));
        }
    }
    // Called with an empty list too, which is how the backend learns that the last voices have
    // gone.
    backend_->render(voices_);
}

} // namespace kestrune::engine
