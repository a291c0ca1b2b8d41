// Cost of the platform mechanisms: the way-point and riding section of the demo world with everything
// moving, and one ray carrier of 8 rays; with the heap allocations of a steady frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneRunner.h"
#include "frame/AccessGetScript.h"
#include "frame/LevelCreater.h"
#include "frame/LevelPrefabCreater.h"
#include "frame/Shadow_Material.h"
#include "mechanisms/FallingSand.h"
#include "mechanisms/FlyAndSlidePlatform.h"
#include "mechanisms/MovingPlat.h"
#include "mechanisms/PlatformMoveController2D.h"
#include "support/AllocationCounter.h"
#include "support/AllocationsPerStep.h"
#include "support/BenchMain.h"
#include "support/DemoWorld.h"
#include "tests/support/SkipTitle.h"
#include "frame/OpenGametitle.h"
#include "frame/Ui_Manu.h"
#include "player/Play_Boy.h"

using namespace kestrune::engine;
using namespace Kestrune_456;

namespace {

using kestrune::bench::measureAllocations;

constexpr float kDt = 1.0f / 60;

// The demo world with a walker standing in section 12, its piece made and every mechanism in it moving.
struct Section12 {
    SceneRunner runner;
    Object* piece = nullptr;
    std::vector<PlatformMoveController2D*> lifts;
    std::vector<MovingPlat*> carriers;
    std::vector<FallingSand*> sand;
    FlyAndSlidePlatform* fly = nullptr;
    int frames = 0;

    Section12() {
        std::string error;
        if (!kestrune::bench::loadDemoWorld(runner, error)) {
            Log::error(error);
            return;
        }
        World& w = runner.world();
        kestrune::test::skipTitle(w);
        auto* creater = w.findFirst<LevelCreater>();
        LevelPrefabCreater& zone = *creater->mainPrefabs[11].get();
        Object& walker = w.createObject("Walker");
        walker.setTag("Player");
        walker.addComponent<Rigidbody2D>().setGravityScale(0);
        walker.addComponent<BoxCollider2D>().setSize(Vector2(0.35f, 2.15f));
        walker.transform().setPosition(zone.ParentObject->position() + Vector3(20, 5, 0));
        runner.runFrames(3, kDt);
        piece = zone.livePiece();
        if (!piece) return;
        piece->getComponentsInChildren(lifts);
        piece->getComponentsInChildren(carriers);
        piece->getComponentsInChildren(sand);
        fly = piece->getComponentInChildren<FlyAndSlidePlatform>();
        for (auto* l : lifts) {
            l->trigger = true;
            l->AutoCircle = true;
            l->Circle = true;
            l->Switch = true;
        }
        if (fly) w.findFirst<AccessGetScript>()->shadow_Material_->SetSlot(Shadow_Material::Slot::FlyAndSlidePlatform, fly);
        for (int i = 0; i < 600; ++i) step(); // every mechanism past its first start
    }
    // The slide-out runs its way again and again.
    void keepSliding() {
        if (!fly || ++frames % 300 != 0) return;
        fly->ResetValue();
        fly->Click = true;
    }
    void step() {
        keepSliding();
        runner.runFrame(kDt);
    }
    // The section's mechanisms' own work of one frame, called as the loop calls them.
    void mechanisms() {
        keepSliding();
        for (auto* l : lifts) l->onFrame();
        for (auto* c : carriers) c->onFrame();
        for (auto* s : sand) s->onPhysicsStep();
        if (fly) fly->FixedUpdateMe();
    }
};

void BM_Section12MechanismsEverythingMoving(benchmark::State& state) {
    Section12 s;
    if (!s.piece) {
        state.SkipWithError("no piece in section 12");
        return;
    }
    measureAllocations(state, [&] { s.mechanisms(); });
    state.counters["mechanisms"] = static_cast<double>(s.lifts.size() + s.carriers.size() + s.sand.size() + 1);
}
BENCHMARK(BM_Section12MechanismsEverythingMoving)->Unit(benchmark::kMicrosecond);

// The whole world's frame while the boy's section is 12 and all of it moves.
void BM_Section12WorldFrame(benchmark::State& state) {
    Section12 s;
    if (!s.piece) {
        state.SkipWithError("no piece in section 12");
        return;
    }
    measureAllocations(state, [&] { s.step(); });
}
BENCHMARK(BM_Section12WorldFrame)->Unit(benchmark::kMicrosecond);

// One ray carrier of 8 rays moving up and down under a box it carries.
void BM_Carrier8Rays(benchmark::State& state) {
    SceneRunner runner;
    World& w = runner.world();
    Object& plat = w.createObject("Carrier");
    plat.addComponent<BoxCollider2D>().setSize({2, 0.5f});
    auto& carrier = plat.addComponent<MovingPlat>();
    carrier.collisionMask = 1 << 9;
    carrier.verticalRayCount = 8;
    Object& box = w.createObject("Box");
    box.setLayer(9);
    box.transform().setPosition({0, 0.26f, 0});
    box.addComponent<BoxCollider2D>().setSize({0.5f, 0.5f});
    runner.runFrames(2, kDt);
    int i = 0;
    measureAllocations(state, [&] {
        plat.transform().translate({0, (++i / 30) % 2 ? -0.01f : 0.01f, 0});
        carrier.onFrame();
    });
}
BENCHMARK(BM_Carrier8Rays)->Unit(benchmark::kMicrosecond);

} // namespace

KESTRUNE_BENCHMARK_MAIN();
