#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/detail/AudioVoice.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Vector3.h"

namespace kestrune::engine {

class AudioSource;
class AudioListener;
class RecordingAudioBackend;
class Object;
struct EngineSetup;

// Runs the sound sources: advances their play positions at the start of each frame by the real
// frame time, and hands the backend what should sound at the end of it. Headless worlds get
// the recording backend; windowed ones the SDL_mixer device (silent when there is none).
class AudioSystem : public WorldSystem {
public:
    // Puts the system and its services into a new world (see EngineRegistry).
    static void install(World& world, const EngineSetup& setup);
    // This service's facts about one object in the state dump.
    static void dump(const Object& object, nlohmann::json& out);

    AudioSystem(World& world, std::unique_ptr<AudioBackend> backend);

    void onFrameBegin(World& world) override;
    void onFrameEnd(World& world) override;
    void onComponentRemoved(Component& component) override;

    void add(AudioSource& source);
    void add(AudioListener& listener);

    AudioBackend& backend() { return *backend_; }
    // The recording backend, or nullptr when the world plays on a device.
    RecordingAudioBackend* recording();
    // The first active listener's position, else the object tagged "MainCamera", else the origin.
    Vector3 listenerPosition() const;
    const std::vector<AudioSource*>& sources() const { return sources_; }

private:
    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_; // in creation order
    std::vector<AudioListener*> listeners_;
    std::vector<AudioVoice> voices_;    // reused every frame
};

} // namespace kestrune::engine
