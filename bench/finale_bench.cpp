// The finale's busiest step: the beam burning from the stick to the boy (with its flicker), both souls
// travelling and the Queen's strike stage moving her and counting toward the souls, stepped by the real
// loop with one physics step a frame in an otherwise empty world, so the time is the components' own.
// The second case is the same frame with the beam's components idle, the third the level root and camera
// rig alone, for the differences.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/EngineSetup.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Light2D.h"
#include "engine/scene/SceneRunner.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "hazards/FinalBattle.h"
#include "hazards/Queen.h"
#include "hazards/SoleTransfar.h"
#include "support/AllocationsPerStep.h"
#include "support/BenchMain.h"

using namespace kestrune::engine;
using namespace Kestrune_456;

namespace {

constexpr float kDt = 0.02f;

Object& at(World& w, const std::string& name, Vector3 p, Object* parent = nullptr) {
    Object& o = w.createObject(name, parent ? &parent->transform() : nullptr);
    o.transform().setPosition(p);
    return o;
}

void BM_FinaleBeamSoulsStrikeFrame(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    EngineSetup setup;
    setup.headless = true;
    setup.seed = 1;
    SceneRunner runner(setup);
    World& w = runner.world();
    w.time().setFixedDeltaTime(kDt);
    Object& level = at(w, "Level", {0, 0, 0});
    auto& access = level.addComponent<AccessGetScript>();
    access.Camera_ = &level.addComponent<Camera_Zoom>();

    Object& laserObject = at(w, "Laser", {3015, -56, 0}, &level);
    for (const char* n : {"Beam", "StickPoint", "HitPoint", "LightRazer"}) at(w, n, {3015, -56, 0}, &laserObject);
    laserObject.transform().child(3)->gameObject().addComponent<Light2D>();
    auto& laser = laserObject.addComponent<FinalBattle>();
    laser.targetPoint = &at(w, "Target", {3010, -57, 0}, &level).transform();
    laser.CameraFollower = &at(w, "Follower", {3012, -57, 0}, &level).transform();
    laser.newLaser = &at(w, "Origin", {3015, -56, 0}, &level).transform();
    Object& ball = at(w, "Ball", {3015.5f, -56, 0}, &level);
    Object& body = at(w, "Body", {3010, -57.5f, 0}, &level);
    laser.stickBall = &ball.transform();
    laser.flashhitPoint = &body.transform();
    laser.Flash = busy;

    Object& queenObject = at(w, "Queen", {3016.6f, -58.53f, 0}, &level);
    auto& queen = queenObject.addComponent<Queen>();
    auto soul = [&](const char* name, Vector3 from, Vector3 to) {
        Object& o = at(w, name, from, &level);
        auto& s = o.addComponent<SoleTransfar>();
        s.Sole = &o.addComponent<Light2D>();
        s.OrginPoint = &at(w, std::string(name) + " Origin", from, &level).transform();
        s.CenterPoint = &at(w, std::string(name) + " Centre", {3013, 40, 0}, &level).transform();
        s.Target = &at(w, std::string(name) + " Target", to, &level).transform();
        s.brait = 31;
        s.Change = busy;
        return &s;
    };
    queen.SoleTransform1 = soul("Soul1", {3016, -57, 0}, {3010, -57, 0});
    queen.SoleTransform2 = soul("Soul2", {3010, -57, 0}, {3016, -57, 0});
    queen.finalBattle_ = &laser;
    queen.Level = busy ? 6 : 8;
    queen.Action = true;
    queen.StickFlashForce = true;
    queen.Changer = 6;
    for (int i = 0; i < 100; ++i) runner.runFrame(kDt);
    kestrune::bench::measureAllocations(state, [&] { runner.runFrame(kDt); });
}
BENCHMARK(BM_FinaleBeamSoulsStrikeFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// The same world's level root and camera rig alone: what a frame costs and allocates without the finale.
void BM_EmptyLevelFrame(benchmark::State& state) {
    EngineSetup setup;
    setup.headless = true;
    setup.seed = 1;
    SceneRunner runner(setup);
    World& w = runner.world();
    w.time().setFixedDeltaTime(kDt);
    Object& level = at(w, "Level", {0, 0, 0});
    level.addComponent<AccessGetScript>().Camera_ = &level.addComponent<Camera_Zoom>();
    for (int i = 0; i < 100; ++i) runner.runFrame(kDt);
    kestrune::bench::measureAllocations(state, [&] { runner.runFrame(kDt); });
}
BENCHMARK(BM_EmptyLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

} // namespace

KESTRUNE_BENCHMARK_MAIN();
