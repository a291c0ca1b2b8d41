// The whole demo world, played headlessly through the scene runner with the step driver running:
// the cost of one steady frame, its ratio to a bare Box2D step of the same bodies, heap
// allocations per steady frame, the time to load the world, and the peak memory of the program.
//
// The steady walk: after the demo's title tap the boy paces to and fro on the start floor, under the
// low ceiling's dust zone, with the camera following him and every sound source of the rig ticking.
// Frames are measured once a few laps have run, so that every pool, list and first start of the
// walk has happened before.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/physics/detail/Box2DMirrorHook.h"
#include "engine/scene/SceneRunner.h"
#include "frame/GameRegistry.h"
#include "frame/Shadow_Material.h"
#include "player/Play_Boy.h"
#include "support/AllocationCounter.h"
#include "support/DemoWorld.h"

using namespace kestrune::engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFirstLap = 240;   // the demo's first walking frame, after its title tap at 200
constexpr int kLapFrames = 100;  // right for 40 frames, a pause, left for 40, a pause
constexpr int kLaps = 300;       // the script's length; more than any run below uses
// Laps before anything is measured: past the first start of every loop of the sound hub (the
// longest period is 41.3 s), so that each clip has been made once.
constexpr int kWarmLaps = 26;

// Right first paces through the dust zone (x 3.5 to 4.5); left first paces the floor left of the
// start and never reaches it.
std::string pacingScript(bool rightFirst) {
    const char* first = rightFirst ? "right" : "left";
    const char* second = rightFirst ? "left" : "right";
    std::string s = "200 touch 640 360\n";
    char line[160];
    for (int lap = 0; lap < kLaps; ++lap) {
        const int f = kFirstLap + lap * kLapFrames;
        std::snprintf(line, sizeof line, "%d press %s\n%d release %s\n%d press %s\n%d release %s\n", f, first,
                      f + 40, first, f + 50, second, f + 90, second);
        s += line;
    }
    return s;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double peakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0; // kilobytes on Linux
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The demo world loaded with the pacing script, run up to its steady walk.
struct DemoWorld {
    EngineSetup setup;
    std::unique_ptr<SceneRunner> runner;
    int frame = 0;
    std::string error;

    explicit DemoWorld(bool throughDust = true) {
        setup.headless = true;
        setup.seed = 1;
        runner = std::make_unique<SceneRunner>(setup);
        if (!runner->setInputScript(pacingScript(throughDust), "pacing.txt", error)) return;
        if (!kestrune::bench::loadDemoWorld(*runner, error)) return;
        // The title starts the step driver 7 s after its tap, long before the warm-up ends.
        while (frame < kFirstLap + kWarmLaps * kLapFrames) step();
        const auto* driver = runner->world().findFirst<Kestrune_456::Shadow_Material>();
        if (!driver || !driver->RunShadowScript) error = "the demo world has no running step driver";
    }
    bool ok() const { return error.empty(); }
    void step() {
        runner->runFrame(kDt);
        ++frame;
    }
    World& world() { return runner->world(); }
};

// A bare Box2D world holding a copy of every body, fixture and joint of the engine's simulation as
// it stands, with the engine's gravity; nothing of ours steps it.
class BareMirror {
public:
    explicit BareMirror(b2World& from) : world_(from.GetGravity()) {
        std::unordered_map<const b2Body*, b2Body*> map;
        for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef d;
            d.type = b->GetType();
            d.position = b->GetPosition();
            d.angle = b->GetAngle();
            d.linearVelocity = b->GetLinearVelocity();
            d.angularVelocity = b->GetAngularVelocity();
            d.linearDamping = b->GetLinearDamping();
            d.angularDamping = b->GetAngularDamping();
            d.gravityScale = b->GetGravityScale();
            d.fixedRotation = b->IsFixedRotation();
            d.bullet = b->IsBullet();
            d.awake = b->IsAwake();
            d.allowSleep = b->IsSleepingAllowed();
            d.enabled = b->IsEnabled();
            b2Body* copy = world_.CreateBody(&d);
            map[b] = copy;
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.restitutionThreshold = f->GetRestitutionThreshold();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                copy->CreateFixture(&fd);
                ++fixtures;
            }
            // Keep the engine's own mass (set from the components) rather than Box2D's sum.
            if (b->GetType() == b2_dynamicBody) {
                b2MassData m;
                b->GetMassData(&m);
                copy->SetMassData(&m);
            }
            ++bodies;
        }
        for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
            if (copyJoint(*j, map[j->GetBodyA()], map[j->GetBodyB()])) ++joints;
            else ++jointsLeftOut;
        }
    }
    void step(float dt) { world_.Step(dt, 8, 3); }
    int bodies = 0, fixtures = 0, joints = 0, jointsLeftOut = 0;

private:
    // The bodies, the collision flag and the local anchors every anchored joint type shares.
    template <class Def, class Joint>
    static void copyAnchors(Def& d, Joint& r, b2Body* a, b2Body* b) {
        d.bodyA = a;
        d.bodyB = b;
        d.collideConnected = r.GetCollideConnected();
        d.localAnchorA = r.GetLocalAnchorA();
        d.localAnchorB = r.GetLocalAnchorB();
    }

    bool copyJoint(b2Joint& j, b2Body* a, b2Body* b) {
        switch (j.GetType()) {
        case e_revoluteJoint: {
            auto& r = static_cast<b2RevoluteJoint&>(j);
            b2RevoluteJointDef d;
            copyAnchors(d, r, a, b);
            d.referenceAngle = r.GetReferenceAngle();
            d.enableLimit = r.IsLimitEnabled();
            d.lowerAngle = r.GetLowerLimit();
            d.upperAngle = r.GetUpperLimit();
            d.enableMotor = r.IsMotorEnabled();
            d.motorSpeed = r.GetMotorSpeed();
            d.maxMotorTorque = r.GetMaxMotorTorque();
            world_.CreateJoint(&d);
            return true;
        }
        case e_distanceJoint: {
            auto& r = static_cast<b2DistanceJoint&>(j);
            b2DistanceJointDef d;
            copyAnchors(d, r, a, b);
            d.length = r.GetLength();
            d.minLength = r.GetMinLength();
            d.maxLength = r.GetMaxLength();
            d.stiffness = r.GetStiffness();
            d.damping = r.GetDamping();
            world_.CreateJoint(&d);
            return true;
        }
        case e_weldJoint: {
            auto& r = static_cast<b2WeldJoint&>(j);
            b2WeldJointDef d;
            copyAnchors(d, r, a, b);
            d.referenceAngle = r.GetReferenceAngle();
            d.stiffness = r.GetStiffness();
            d.damping = r.GetDamping();
            world_.CreateJoint(&d);
            return true;
        }
        default:
            return false;
        }
    }
    b2World world_;
};

// One steady frame of the whole world; beside it, the bare mirror steps whenever the engine's
// simulation stepped in that frame, so both cover the same simulated time.
void BM_DemoWorldSteadyFrameVsBareBox2D(benchmark::State& state) {
    DemoWorld demo;
    if (!demo.ok()) {
        state.SkipWithError(demo.error.c_str());
        return;
    }
    PhysicsSystem& physics = PhysicsSystem::of(demo.world());
    BareMirror bare(Box2DMirrorHook::simulation(physics));
    const float fixedDt = demo.world().time().fixedDeltaTime();
    double ours = 0, theirs = 0;
    long long frames = 0, steps = 0;
    std::vector<double> oursEach, theirsEach;
    oursEach.reserve(static_cast<size_t>(state.max_iterations));
    theirsEach.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const uint64_t before = physics.stepCount();
        const auto t0 = std::chrono::steady_clock::now();
        demo.step();
        const auto t1 = std::chrono::steady_clock::now();
        const auto stepped = static_cast<long long>(physics.stepCount() - before);
        for (long long i = 0; i < stepped; ++i) bare.step(fixedDt);
        const auto t2 = std::chrono::steady_clock::now();
        ours += seconds(t1 - t0);
        theirs += seconds(t2 - t1);
        oursEach.push_back(seconds(t1 - t0));
        if (stepped) theirsEach.push_back(seconds(t2 - t1) / static_cast<double>(stepped));
        steps += stepped;
        ++frames;
        state.SetIterationTime(seconds(t1 - t0));
    }
    const double stepsPerFrame = static_cast<double>(steps) / static_cast<double>(frames);
    state.counters["frame_us"] = 1e6 * ours / static_cast<double>(frames);
    state.counters["median_frame_us"] = 1e6 * median(oursEach);
    state.counters["bare_step_us"] = steps ? 1e6 * theirs / static_cast<double>(steps) : 0;
    state.counters["steps_per_frame"] = stepsPerFrame;
    // Over the same simulated time: the whole frame against the bare steps it contains.
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
    // One frame against one bare step, medians (shrug off frames where another process took the core).
    state.counters["median_frame_per_bare_step"] = median(theirsEach) > 0 ? median(oursEach) / median(theirsEach) : 0;
    state.counters["bodies"] = bare.bodies;
    state.counters["fixtures"] = bare.fixtures;
    state.counters["joints"] = bare.joints;
    state.counters["joints_left_out"] = bare.jointsLeftOut;
    state.counters["objects"] = static_cast<double>(demo.world().objects().size());
}
BENCHMARK(BM_DemoWorldSteadyFrameVsBareBox2D)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

// Heap allocations per steady frame (target zero), over whole laps of the walk; argument 1 paces
// through the dust zone, whose entry instantiates its puffs from a template (and destroys them as
// they fade), 0 paces away from it.
void BM_DemoWorldAllocationsPerSteadyFrame(benchmark::State& state) {
    DemoWorld demo(state.range(0) != 0);
    if (!demo.ok()) {
        state.SkipWithError(demo.error.c_str());
        return;
    }
    long long frames = 0;
    kestrune::bench::allocations = 0;
    kestrune::bench::counting = true;
    for (auto _ : state) {
        demo.step();
        ++frames;
    }
    kestrune::bench::counting = false;
    state.counters["allocs_per_frame"] =
        static_cast<double>(kestrune::bench::allocations.load()) / static_cast<double>(frames);
    state.counters["allocs"] = static_cast<double>(kestrune::bench::allocations.load());
}
BENCHMARK(BM_DemoWorldAllocationsPerSteadyFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(kLapFrames * 20);

// A component that does nothing: what every such one costs the frame, with no hook to run.
struct InertComponent : Component {};

// The steady frame with extra objects that carry only an inert component each (argument: how many),
// against the same world without them, in the same run; prints the cost per inert component.
void BM_DemoWorldInertObjects(benchmark::State& state) {
    const int extra = static_cast<int>(state.range(0));
    auto measure = [](DemoWorld& demo, int frames) {
        std::vector<double> each;
        each.reserve(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            demo.step();
            each.push_back(seconds(std::chrono::steady_clock::now() - t0));
        }
        return median(each);
    };
    DemoWorld plain;
    DemoWorld padded;
    if (!plain.ok() || !padded.ok()) {
        state.SkipWithError(plain.ok() ? padded.error.c_str() : plain.error.c_str());
        return;
    }
    for (int i = 0; i < extra; ++i) padded.world().createObject("Inert").addComponent<InertComponent>();
    for (int i = 0; i < 60; ++i) padded.step();
    for (int i = 0; i < 60; ++i) plain.step();
    double with = 0, without = 0;
    for (auto _ : state) {
        without = measure(plain, 500);
        with = measure(padded, 500);
        state.SetIterationTime(with);
    }
    state.counters["frame_us"] = 1e6 * without;
    state.counters["with_extra_us"] = 1e6 * with;
    state.counters["extra_cost_us"] = 1e6 * (with - without);
    state.counters["ns_per_inert_component"] = extra > 0 ? 1e9 * (with - without) / extra : 0;
}
BENCHMARK(BM_DemoWorldInertObjects)->Arg(4000)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1);

// Loading the demo world: the runner with every service installed, then the scene read, checked
// and built. The manual time is the scene load alone.
void BM_LoadDemoWorld(benchmark::State& state) {
    double scene = 0, whole = 0;
    long long n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        EngineSetup setup;
        SceneRunner runner(setup);
        const auto t1 = std::chrono::steady_clock::now();
        std::string error;
        if (!kestrune::bench::loadDemoWorld(runner, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const auto t2 = std::chrono::steady_clock::now();
        scene += seconds(t2 - t1);
        whole += seconds(t2 - t0);
        ++n;
        state.SetIterationTime(seconds(t2 - t1));
    }
    state.counters["scene_ms"] = 1e3 * scene / static_cast<double>(n);
    state.counters["with_runner_ms"] = 1e3 * whole / static_cast<double>(n);
}
BENCHMARK(BM_LoadDemoWorld)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Peak memory of the program so far (the largest of the worlds above, plus the harness).
void BM_PeakMemory(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(peakRssMb());
    state.counters["max_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_PeakMemory)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    Kestrune_456::GameRegistry::registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("peak memory (max RSS): %.1f MB\n", peakRssMb());
    return 0;
}
