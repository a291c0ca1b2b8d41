// A full level reset: the respawn chain from the check-point parent through a live level piece
// to its reset hubs and their mechanisms.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.h"
#include "frame/LevelCreater.h"
#include "frame/LevelPrefabCreater.h"
#include "frame/ResetPrefab.h"
#include "hazards/RefreshScript.h"
#include "hazards/ResetOrder.h"
#include "support/AllocationCounter.h"
#include "support/BenchMain.h"

using namespace kestrune::engine;
using namespace Kestrune_456;

namespace {

// A mechanism that puts a few values back, as the real ones do.
struct BenchMechanism : Component {
    float angle = 0;
    bool on = false;
    int step = 0;
    // Joined to three rows of the reset order in runReset through its member pointer, so its
    // signature must stay what join accepts.
    void ResetValue() {
        angle = 0;
        on = false;
        step = 0;
    }
};

// Builds one zone with one piece holding state.range(0) mechanisms, then times only the reset
// call; `respawn` picks which of the two LevelCreater entry points is measured.
void runReset(benchmark::State& state, bool respawn) {
    // The library may call this function several times, with growing iteration counts and both
    // arguments. The static initialiser runs once per process, so the shared ResetOrder gets each
    // join only once.
    static const bool joined = [] {
        auto& order = ResetOrder::instance();
        for (ResetRow r : {ResetRow::SlidDoor, ResetRow::Gear_And_Switch, ResetRow::KickPlatform})
            order.join<BenchMechanism>(r, &BenchMechanism::ResetValue, ResetOrder::row(r).callName);
        return true;
    }();
    (void)joined;

    const int mechanisms = static_cast<int>(state.range(0));
    World world;
    Object& checkPoints = world.createObject("Check Points");
    auto& creater = checkPoints.addComponent<LevelCreater>();
    Object& zoneObject = world.createObject("Zone");
    auto& zone = zoneObject.addComponent<LevelPrefabCreater>();
    creater.mainPrefabs.push_back(&zone);

    Object& piece = world.createObject("Piece");
    auto& resets = piece.addComponent<ResetPrefab>();
    for (int i = 0; i < mechanisms; ++i) {
        Object& o = world.createObject("Mechanism " + std::to_string(i), &piece.transform());
        o.transform().setPosition(Vector3(static_cast<float>(i), 1, 0));
        auto& m = o.addComponent<BenchMechanism>();
        // The hub is added and filled in while the object is inactive, so its fields are already
        // set when the object becomes active again.
        o.setActive(false);
        auto& hub = o.addComponent<RefreshScript>();
        hub.Access = true;
        hub.PositionForThisPosition = true;
        // Levels cycle through 0 to 3, so 100 hubs give 25 to each level.
        hub.thisLevel = i % 4;
        o.setActive(true);
        // Each hub gets one mechanism, in one of the three slots whose rows were joined above.
        // With 100 mechanisms the slots receive 34, 33 and 33.
        switch (i % 3) {
        case 0: hub.slidDoor_ = &m; break;
        case 1: hub.gear_And_Switch_ = &m; break;
        default: hub.kickPlatform_ = &m; break;
        }
        resets.RefreshScript_.push_back(&hub);
    }
    // The piece built above is assigned directly; this world has no walker or scene file.
    zone.storeTheCreation = &piece;
    creater.ChildLevel = 0;
    // One frame runs before counting starts, so its work stays out of the timed loop.
    world.runFrame(1.0f / 60);

    kestrune::bench::allocations = 0;
    kestrune::bench::counting = true;
    long long runs = 0;
    for (auto _ : state) {
        if (respawn)
            creater.Refresh_all();
        else
            creater.ResetAllStandingLevel();
        ++runs;
    }
    // Counting stops before the counter is stored, because adding an entry to state.counters can
    // itself allocate.
    kestrune::bench::counting = false;
    // An average over the iterations: 3000 allocations in 1000 resets would show as 3.
    state.counters["allocs_per_reset"] =
        benchmark::Counter(static_cast<double>(kestrune::bench::allocations.load()) / static_cast<double>(runs));
}

void BM_RespawnResetOfAPiece(benchmark::State& state) { runReset(state, true); }
void BM_FullResetOfAPiece(benchmark::State& state) { runReset(state, false); }
// Two sizes, ten times apart, show how the cost grows with the number of mechanisms.
BENCHMARK(BM_RespawnResetOfAPiece)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullResetOfAPiece)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

KESTRUNE_BENCHMARK_MAIN();
