// Cost of the camera rig and sound hub with every loop channel raised, and its allocations.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "frame/Camera_Zoom.h"
#include "support/AllocationCounter.h"
#include "support/AllocationsPerStep.h"
#include "support/BenchMain.h"

using namespace kestrune::engine;
using Kestrune_456::Camera_Zoom;

namespace {

using kestrune::bench::measureAllocations;

constexpr float kDt = 1.0f / 60;

// Every channel flag, raised again before each frame (some lower themselves).
void raiseAll(Camera_Zoom& h) {
    h.GearLoop = h.LittleStone = h.WoodSlid = h.MediamStoneMoveUpVolume = h.RoolorElevator = true;
    h.RoolerGear = h.DustVolume = h.Rooler = h.GearEffect = h.MetalFeri = h.DustFalling = true;
    h.ScorpionChasingSound = h.BigStoneLift = h.MediamStoneLift = h.SmollWoodLiftVolumeBool = true;
    h.SmollWoodLift = h.BigWheel = h.Gear = h.BassMove = h.Slide = h.RolerWall = h.LastMusic = true;
    h.ReturnPlatform = h.SoulAndHartbeat = h.Drums = h.Laser = h.EvilSpalle = h.ImageMagic = true;
    h.Sheild = h.Cry = h.MagicSpall = h.Vaibrete = h.wind = true;
    h.WheelVolume = 0.5f;
    h.BigWheelAndPlayerDistanceVolume = 0.5f;
    h.SmollWoodLiftVolume = 0.6f;
    h.clock = 0.5f; // and a shake running
}

struct HubWorld {
    World world;
    Camera_Zoom* hub = nullptr;

    explicit HubWorld(bool withHub) {
        world.serviceOrDefault<AudioMixer>();
        world.serviceOrDefault<AudioClipLibrary>();
        world.addSystem(std::make_unique<AudioSystem>(world, std::make_unique<AudioBackend>()));
        Object& rig = world.createObject("Rig");
        rig.transform().setPosition({20, 0, -10});
        rig.addComponent<Camera>();
        Object& holder = world.createObject("Sounds", &rig.transform());
        if (withHub) hub = &rig.addComponent<Camera_Zoom>();
        for (int n = 0; n < 285; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "sound-%03d", n);
            auto& s = world.createObject(name, &holder.transform()).addComponent<AudioSource>();
            s.setClip(name);
            if (hub) hub->SoundSources.emplace_back(&s);
        }
        if (hub) {
            hub->RoolerVolumrOb = {30, 0};
            hub->volumeObject = {25, 0};
            hub->dustFallingPos = 10;
            raiseAll(*hub);
        }
        // Past the roller's first wait, every ramp, and the first start of every pair (the longest
        // period is 41.3 s), so each clip has been made once before measuring.
        for (int i = 0; i < 60 * 90; ++i) frame();
    }
    void frame() {
        if (hub) raiseAll(*hub);
        world.runFrame(kDt);
    }
};

// The hub's own frame work: camera step and every loop channel, called as the loop calls them.
void BM_HubFrameEveryLoopChannelRaised(benchmark::State& state) {
    HubWorld w(true);
    Camera_Zoom& hub = *w.hub;
    int frames = 0;
    measureAllocations(state, [&] {
        raiseAll(hub);
        hub.onFrame();
        hub.onAfterFrame();
        // Keep the sources' clocks and the scheduled sequences moving now and then.
        if (++frames % 64 == 0) w.frame();
    });
}
BENCHMARK(BM_HubFrameEveryLoopChannelRaised)->Unit(benchmark::kMicrosecond);

// A whole frame of the rig's world (285 sources through the audio system), with and without the hub.
void BM_WorldFrameWithHub(benchmark::State& state) {
    HubWorld w(true);
    measureAllocations(state, [&] { w.frame(); });
}
BENCHMARK(BM_WorldFrameWithHub)->Unit(benchmark::kMicrosecond);

void BM_WorldFrameWithoutHub(benchmark::State& state) {
    HubWorld w(false);
    measureAllocations(state, [&] { w.frame(); });
}
BENCHMARK(BM_WorldFrameWithoutHub)->Unit(benchmark::kMicrosecond);

} // namespace

KESTRUNE_BENCHMARK_MAIN();
