// Cost of the set pieces of levels 16-18 in the demo world, each section with its pieces running (the beam on the
// surfaces and the plate, the climb boxes' zone stepping, the lift, the roller machine, the wheel and the flies),
// and of a swarm of 30 flies; with the heap allocations of a steady frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneRunner.h"
#include "engine/scene/TemplateLibrary.h"
#include "frame/LevelCreater.h"
#include "frame/LevelPrefabCreater.h"
#include "frame/OpenGametitle.h"
#include "frame/Shadow_Material.h"
#include "frame/Ui_Manu.h"
#include "mechanisms/BIgVehicle.h"
#include "mechanisms/BridgeDistroyer.h"
#include "mechanisms/DistanceLift.h"
#include "mechanisms/DropBoxTriggerDoor.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/LiftBroken.h"
#include "mechanisms/LightReflect.h"
#include "mechanisms/LightTriggers.h"
#include "mechanisms/MovingClimbBox.h"
#include "mechanisms/PathFounding.h"
#include "mechanisms/RoolerEngin.h"
#include "mechanisms/StandedLightReflect.h"
#include "mechanisms/SunRefleckt.h"
#include "mechanisms/Tiny_Bugs.h"
#include "mechanisms/TriggerForRoller.h"
#include "mechanisms/TriggerForScriptRun.h"
#include "support/AllocationCounter.h"
#include "support/AllocationsPerStep.h"
#include "support/BenchMain.h"
#include "support/DemoWorld.h"
#include "tests/support/SkipTitle.h"

using namespace kestrune::engine;
using namespace Kestrune_456;

namespace {

using kestrune::bench::measureAllocations;

constexpr float kDt = 1.0f / 60;

// The demo world with a walker in one section, its piece made, and that piece's set pieces running.
struct Section {
    // Owns the world that the raw pointers below point into. They are collected once in the
    // constructor and not refreshed, so they are usable only while this runner lives and the piece
    // stays in place.
    SceneRunner runner;
    // Stays null when the scene fails to load or the zone has made no piece; the benchmarks test
    // it before they measure.
    Object* piece = nullptr;
    std::vector<SunRefleckt*> mirrors;
    std::vector<LightReflect*> surfaces;
    std::vector<StandedLightReflect*> stands;
    std::vector<LightTriggers*> plates;
    std::vector<BridgeDistroyer*> breakers;
    std::vector<TriggerForScriptRun*> zones;
    std::vector<DropBoxTriggerDoor*> doors;
    std::vector<MovingClimbBox*> boxes;
    std::vector<DistanceLift*> lifts;
    std::vector<LiftBroken*> collapses;
    std::vector<RoolerEngin*> drums;
    std::vector<PathFounding*> conveyors;
    std::vector<TriggerForRoller*> buckets;
    std::vector<Tiny_Bugs*> swarms;
    std::vector<BIgVehicle*> wheels;
    Shadow_Material* driver = nullptr;

    // `level` counts from 1 and `x` is the walker's distance along x from the zone's parent
    // object. Both early returns leave the lists empty and `piece` null.
    Section(int level, float x) {
        std::string error;
        if (!kestrune::bench::loadDemoWorld(runner, error)) {
            Log::error(error);
            return;
        }
        World& w = runner.world();
        kestrune::test::skipTitle(w);
        // Levels count from 1 and mainPrefabs from 0, so level 16 reads index 15.
        LevelPrefabCreater& zone = *w.findFirst<LevelCreater>()->mainPrefabs[static_cast<std::size_t>(level - 1)].get();
        Object& walker = w.createObject("Walker");
        walker.setTag("Player");
        // With no gravity the walker does not fall away from the spot it is given below, one unit
        // above the parent's height.
        walker.addComponent<Rigidbody2D>().setGravityScale(0);
        walker.addComponent<BoxCollider2D>().setSize(Vector2(0.35f, 2.15f));
        walker.transform().setPosition(zone.ParentObject->position() + Vector3(x, 1, 0));
        // The piece is read only after these frames, since the zone makes it while the world runs
        // with the walker in place.
        runner.runFrames(3, kDt);
        piece = zone.livePiece();
        if (!piece) return;
        // A section need not hold every kind of set piece. A list that finds nothing stays empty
        // and its loops do nothing, which lets one struct serve all three levels.
        piece->getComponentsInChildren(mirrors);
        piece->getComponentsInChildren(surfaces);
        piece->getComponentsInChildren(stands);
        piece->getComponentsInChildren(plates);
        piece->getComponentsInChildren(breakers);
        piece->getComponentsInChildren(zones);
        piece->getComponentsInChildren(doors);
        piece->getComponentsInChildren(boxes);
        piece->getComponentsInChildren(lifts);
        piece->getComponentsInChildren(collapses);
        piece->getComponentsInChildren(drums);
        piece->getComponentsInChildren(conveyors);
        piece->getComponentsInChildren(buckets);
        piece->getComponentsInChildren(swarms);
        piece->getComponentsInChildren(wheels);
        driver = w.findFirst<Shadow_Material>();
        // Everything on: the boy at the mirror, the beam on every surface, the plate lit, the zone entered, the
        // drum's lever thrown, the swarm registered.
        for (auto* m : mirrors) m->trigger = true;
        for (auto* s : surfaces) s->LightFace = true;
        for (auto* s : stands) s->LightFace = true;
        for (auto* p : plates) p->trigger = true;
        for (auto* z : zones) z->hit = true;
        // A drum can come without a gear, so the pointer is tested before its lever is thrown.
        for (auto* d : drums)
            if (d->_gear) d->_gear->ON_OFF = true;
        for (auto* s : swarms) s->trigger = true;
        // 600 frames of 1/60 s are ten seconds of game time, all spent before measuring begins.
        for (int i = 0; i < 600; ++i) runner.runFrame(kDt); // past every start-up and rise
    }
    // Adds up the sizes of the fifteen lists for the "set_pieces" counter, so a timing can be read
    // against how many components it covers.
    int count() const {
        return static_cast<int>(mirrors.size() + surfaces.size() + stands.size() + plates.size() + breakers.size() +
                                zones.size() + doors.size() + boxes.size() + lifts.size() + collapses.size() +
                                drums.size() + conveyors.size() + buckets.size() + swarms.size() + wheels.size());
    }
    // The set pieces' own work of one frame, called as the loop calls them.
    void mechanisms() {
        // Each type is called through the hook it does its work in: onFrame, FixedUpdateMe,
        // onPhysicsStep or onAfterFrame. No runFrame happens in between, so the rest of the
        // world's frame stays out of the figure. A new list in the struct needs a loop here and a
        // term in count().
        for (auto* m : mirrors) m->onFrame();
        for (auto* s : surfaces) s->onFrame();
        for (auto* s : stands) s->onFrame();
        for (auto* p : plates) p->onFrame();
        for (auto* b : breakers) b->onFrame();
        for (auto* z : zones) z->FixedUpdateMe();
        for (auto* d : doors) d->FixedUpdateMe();
        for (auto* b : boxes) b->FixedUpdateMe();
        // Lifts work in two hooks, so each lift gets its physics step and then its frame call
        // before the next lift is touched.
        for (auto* l : lifts) {
            l->onPhysicsStep();
            l->onFrame();
        }
        for (auto* c : collapses) c->onFrame();
        for (auto* d : drums) d->onAfterFrame();
        for (auto* c : conveyors) c->onFrame();
        for (auto* b : buckets) b->onFrame();
        for (auto* s : swarms) s->FixedUpdateMe();
        for (auto* w : wheels) w->onPhysicsStep();
    }
};

// Times the set pieces alone. The section is built anew on each call, warm-up included, but
// outside the timed loop. A missing piece is reported as a skipped benchmark instead of a time for
// empty lists.
void sectionMechanisms(benchmark::State& state, int level, float x) {
    Section s(level, x);
    if (!s.piece) {
        state.SkipWithError("no piece");
        return;
    }
    // measureAllocations zeroes the global counter before it switches counting on, so allocations
    // from loading and warming up the section are not included.
    measureAllocations(state, [&] { s.mechanisms(); });
    state.counters["set_pieces"] = s.count();
}

// Same section and warm-up as sectionMechanisms, but each iteration is a complete runFrame. Set
// beside the other figure for the same level, it shows how large a part of the frame the set
// pieces take.
void sectionFrame(benchmark::State& state, int level, float x) {
    Section s(level, x);
    if (!s.piece) {
        state.SkipWithError("no piece");
        return;
    }
    measureAllocations(state, [&] { s.runner.runFrame(kDt); });
}

// Arguments are the level and the walker's x offset: 16 and 65 put him 65 units along x from the
// parent object of zone 16. The world-frame benchmark of a level must use the same pair, or the
// two figures describe different situations.
void BM_Section16SunLight(benchmark::State& state) { sectionMechanisms(state, 16, 65); }
void BM_Section17ClimbBoxes(benchmark::State& state) { sectionMechanisms(state, 17, 28); }
void BM_Section18LiftRollerWheel(benchmark::State& state) { sectionMechanisms(state, 18, 60); }
void BM_Section16WorldFrame(benchmark::State& state) { sectionFrame(state, 16, 65); }
void BM_Section17WorldFrame(benchmark::State& state) { sectionFrame(state, 17, 28); }
void BM_Section18WorldFrame(benchmark::State& state) { sectionFrame(state, 18, 60); }
BENCHMARK(BM_Section16SunLight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Section17ClimbBoxes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Section18LiftRollerWheel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Section16WorldFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Section17WorldFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Section18WorldFrame)->Unit(benchmark::kMicrosecond);

// One step of a swarm of 30 flies buzzing near the driver.
void BM_ThirtyFliesStep(benchmark::State& state) {
    // A bare runner without the demo scene, so the swarm is the only thing placed in this world by
    // hand.
    SceneRunner runner;
    World& w = runner.world();
    // The folder is a path not meant to exist; the fly comes from the text added on the next line,
    // which keeps the benchmark independent of content files.
    auto templates = std::make_shared<TemplateLibrary>("/nonexistent-kestrune-templates");
    templates->addFromText("fly", R"({"objects":[{"id":1,"name":"Fly","components":[{"type":"Little_Fly"}]}]})");
    w.setTemplateSource(templates);
    Object& o = w.createObject("Swarm");
    // Kept inactive until its fields are filled in, so the swarm does not become active with its
    // default image, count and area.
    o.setActive(false);
    auto& swarm = o.addComponent<Tiny_Bugs>();
    // Must match the name given to addFromText above, as the swarm refers to its fly by template
    // name.
    swarm.Defould_Fly_Image = {"fly"};
    swarm.unit_Flys = 30;
    swarm.Fly_Aera = {1.2f, 0.6f};
    o.setActive(true);
    // Two frames run before the trigger is set, giving the swarm its start-up in the world loop.
    runner.runFrames(2, kDt);
    swarm.trigger = true;
    // A hundred uncounted steps come first, so that allocations made only in early steps do not
    // raise the steady figure. The same point (2, 0) is passed here and in the measured step,
    // which keeps the situation unchanged between them.
    for (int i = 0; i < 100; ++i) swarm.FixedUpdateAt(2, 0);
    measureAllocations(state, [&] { swarm.FixedUpdateAt(2, 0); });
    // Reads the children really present under the swarm instead of repeating the 30 asked for, so
    // a result with fewer flies shows in the output.
    state.counters["flies"] = static_cast<double>(o.transform().childCount());
}
BENCHMARK(BM_ThirtyFliesStep)->Unit(benchmark::kMicrosecond);

} // namespace

// Expands to main, which runs the game's registration lists before the benchmarks and therefore
// before any world is loaded.
KESTRUNE_BENCHMARK_MAIN();
