#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRunner.h"
#include "frame/Camera_Zoom.h"

namespace kestrune::test {

// A headless world with the camera rig and its 285 numbered sources (the demo world's clips),
// driven by the real loop at a frame time that is exact in binary.
struct HubRig {
    static constexpr float kDt = 1.0f / 64;
    static constexpr int kSounds = 285;

    engine::SceneRunner runner;
    engine::RecordingAudioBackend* record = nullptr;
    engine::Object* rig = nullptr;
    engine::Camera* camera = nullptr;
    Kestrune_456::Camera_Zoom* hub = nullptr;
    std::vector<engine::AudioSource*> sources;

    static std::string clip(int n) {
        char b[16];
        std::snprintf(b, sizeof b, "sound-%03d", n);
        return b;
    }

    HubRig() {
        engine::Log::resetOnce();
        auto& w = runner.world();
        auto* audio = w.system<engine::AudioSystem>();
        EXPECT_NE(audio, nullptr);
        record = audio ? audio->recording() : nullptr;
        EXPECT_NE(record, nullptr);
        rig = &w.createObject("Rig");
        camera = &rig->addComponent<engine::Camera>();
        engine::Object& holder = w.createObject("Sounds", &rig->transform());
        hub = &rig->addComponent<Kestrune_456::Camera_Zoom>();
        for (int n = 0; n < kSounds; ++n) {
            auto& s = w.createObject(clip(n), &holder.transform()).addComponent<engine::AudioSource>();
            s.setClip(clip(n));
            sources.push_back(&s);
            hub->SoundSources.emplace_back(&s);
        }
        frames(1);
        record->clear();
    }

    void frames(int n) { runner.runFrames(n, kDt); }
    double now() { return runner.world().time().time(); }
    // Runs frames until the scaled time reaches t (within half a frame).
    void until(double t) {
        while (now() + kDt / 2 < t) frames(1);
    }

    using Kind = engine::AudioCall::Kind;
    // Scaled times of every call of a kind on a sound number.
    std::vector<double> times(Kind kind, int n) const {
        std::vector<double> out;
        const std::string c = clip(n);
        for (const auto& e : record->calls())
            if (e.kind == kind && e.clip == c) out.push_back(e.time);
        return out;
    }
    int count(Kind kind, int n) const { return record->count(kind, clip(n)); }
    int plays(int n) const { return count(Kind::Play, n); }
    int stops(int n) const { return count(Kind::Stop, n); }
    float volume(int n) const { return sources[static_cast<size_t>(n)]->volume(); }
    bool playing(int n) const { return sources[static_cast<size_t>(n)]->isPlaying(); }
};

} // namespace kestrune::test
