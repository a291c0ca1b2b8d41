// The hazards: a rope's physics step and frame at 35, 70 and 140 points; one scorpion step; a 10-arrow
// volley's step; and a whole demo-world frame with the boy standing in each hazard section. Each prints
// the heap allocations per step or frame (target zero: points and arrows are made at creation and reset).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/EngineSetup.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneRunner.h"
#include "engine/scene/TemplateLibrary.h"
#include "hazards/GrundTriggerSwitch.h"
#include "hazards/KillingArrows_.h"
#include "hazards/Scorpian.h"
#include "mechanisms/Rops_D.h"
#include "player/Play_Boy.h"
#include "support/AllocationCounter.h"
#include "support/BenchMain.h"
#include "support/DemoWorld.h"
#include "tests/support/SkipTitle.h"

using namespace kestrune::engine;
using namespace Kestrune_456;

namespace {

// Worlds that set this as their fixed step and run a frame of the same length get one physics step
// per frame. The demo-world case uses 1/60 frames instead.
constexpr float kDt = 0.02f;

// Counting is switched on just around the loop, so a caller must finish its setup and warm-up
// frames before calling this. The counter is global and is zeroed here, so one case does not carry
// over into the next. The division comes after the loop, when iterations() holds the number of
// passes made.
template <class F>
void counted(benchmark::State& state, F&& body) {
    kestrune::bench::allocations = 0;
    kestrune::bench::counting = true;
    for (auto _ : state) body();
    kestrune::bench::counting = false;
    state.counters["allocs_per_step"] = benchmark::Counter(
        static_cast<double>(kestrune::bench::allocations.load()) / static_cast<double>(state.iterations()));
}

Object& at(World& w, const std::string& name, Vector3 p, Object* parent = nullptr) {
    Object& o = w.createObject(name, parent ? &parent->transform() : nullptr);
    o.transform().setPosition(p);
    return o;
}

void BM_RopeStepAndFrame(benchmark::State& state) {
    SceneRunner runner;
    World& w = runner.world();
    w.time().setFixedDeltaTime(kDt);
    Object& rope = at(w, "Rope Holder", {0, 5, 0});
    // The rope stays inactive while it is assembled, so that activation finds the line, the joint
    // and segmentLength already set instead of default values.
    rope.setActive(false);
    rope.addComponent<LineRenderer>();
    Object& joint = at(w, "Joint", {0, 5, 0}, &rope);
    joint.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
    Object& weight = at(w, "Gravity", {0, 3, 0}, &rope);
    // The joint's body is kinematic and holds its place, while the weight hangs two units below it
    // as the connected body.
    joint.addComponent<DistanceJoint2D>().setConnectedBody(&weight.addComponent<Rigidbody2D>());
    auto& r = rope.addComponent<Rops_D>();
    r.segmentLength = static_cast<int>(state.range(0));
    r.its_Trigger = true;
    r.hoizantalMove = 0.3f;
    r.path = 3;
    rope.setActive(true);
    runner.runFrame(kDt);
    // Fifty uncounted passes move the rope away from its starting state, so what the first passes
    // set up is not charged to the measured ones.
    for (int i = 0; i < 50; ++i) {
        r.step();
        r.draw();
    }
    counted(state, [&] {
        r.step();
        r.draw();
    });
    // The point count is the N of the linear fit, which compares the times at 35, 70 and 140
    // points.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RopeStepAndFrame)->Arg(35)->Arg(70)->Arg(140)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

void BM_ScorpionStep(benchmark::State& state) {
    SceneRunner runner;
    World& w = runner.world();
    w.time().setFixedDeltaTime(kDt);
    // The box is one unit high and centred at y -1, so its top lies at -0.5, where the feet start.
    // The leg rays run from y 1 down to -3 and cross it. Its layer, 23, is the single bit set in
    // the scorpion's Mask; the two must change together.
    Object& floor = at(w, "Floor", {0, -1, 0});
    floor.setLayer(23);
    floor.addComponent<BoxCollider2D>().setSize({4000, 1});
    Object& walker = at(w, "Walker", {0, 0, 0});
    Object& body = at(w, "Scorpion", {0, 0, 0}, &walker);
    body.setActive(false);
    auto& s = body.addComponent<Scorpian>();
    s.Mask = 1 << 23;
    // The eight legs are spaced 0.4 apart, from x -1.5 to 1.3.
    for (int i = 0; i < 8; ++i) {
        const float x = -1.5f + 0.4f * static_cast<float>(i);
        Scorpian::Legs l;
        l.StartLegRay = &at(w, "Ray", {x, 1, 0}, &body).transform();
        l.EndRay = &at(w, "Ray End", {x, -3, 0}, &body).transform();
        // The foot has no parent, so moving the walker does not carry it along, unlike the two ray
        // points under the body.
        l.Ik = &at(w, "Foot", {x, -0.5f, 0}).transform();
        s.ScorpianLegs.push_back(l);
    }
    for (int i = 0; i < 8; ++i) {
        auto& src = at(w, "Source", {0, 0, 0}, &body).addComponent<AudioSource>();
        src.setClip("hiss");
        s.ScorpionSoundSource.emplace_back(&src);
    }
    // These children must exist before the find calls below, which look them up by the same names.
    for (const char* n : {"Body", "Front", "Back", "Ik", "Default"}) at(w, n, {0, 0.5f, 0}, &body);
    s.Body = &body.transform().find("Body")->gameObject().transform();
    s.FrontArme = body.transform().find("Front");
    s.BackArme = body.transform().find("Back");
    s.ArmeIk = body.transform().find("Ik");
    s.DefaltIkPosition = body.transform().find("Default");
    body.setActive(true);
    runner.runFrame(kDt);
    float x = 0;
    counted(state, [&] {
        // The walker advances 0.06 a step, so it wraps to 0 after about 25000 steps. The limit of
        // 1500 keeps it over the floor, which reaches x 2000.
        x += 3.0f * kDt;
        if (x > 1500) x = 0;
        walker.transform().setPosition({x, 0, 0});
        // No frame runs in the loop: the walker is moved by hand and only the scorpion's own step
        // is called.
        s.FixedUpdateMe();
    });
}
BENCHMARK(BM_ScorpionStep)->Unit(benchmark::kMicrosecond);

void BM_VolleyStep10Arrows(benchmark::State& state) {
    SceneRunner runner;
    World& w = runner.world();
    w.time().setFixedDeltaTime(kDt);
    auto templates = std::make_shared<TemplateLibrary>("/nonexistent-kestrune-templates");
    w.setTemplateSource(templates);
    // The name "arrow" is the one FlyArrows lists below. The template has to be registered before
    // the plate is activated and makes its arrows.
    templates->addFromText("arrow", R"({"objects":[
      {"id":1,"name":"Arrow","tag":"Trow Arrow","layer":25,"components":[
        {"type":"Rigidbody2D","fields":{"bodyType":1}},{"type":"BoxCollider2D","fields":{"size":[0.8,0.1],"isTrigger":true}},
        {"type":"SpriteRenderer","fields":{"size":[0.8,0.06]}},{"type":"KillingArrows_"}]},
      {"id":2,"name":"Tip","parent":1,"position":[-0.45,0,0],"components":[{"type":"SpriteRenderer"}]}]})");
    Object& o = at(w, "Plate", {0, 0, 0});
    o.setActive(false);
    auto& plate = o.addComponent<GrundTriggerSwitch>();
    plate.Arrows.FlyArrows = {"arrow"};
    plate.Arrows.howManyArrows = 10;
    plate.Arrows.setPosition = {10, 1};
    o.setActive(true);
    runner.runFrame(kDt);
    // This must follow the first frame, because it walks the arrows the plate has made by then.
    for (auto& a : plate.child) {
        auto* k = a->gameObject().getComponent<KillingArrows_>();
        k->Speed = 0.0f; // they fly in place: every step is a whole flight step with its cast
        k->iamTraval = true;
    }
    plate.arrowUpdate = true;
    counted(state, [&] {
        // Zeroing the clock before every step keeps time from building up over the run, so each
        // iteration starts from the same point of the volley.
        plate.arrowUpdateTime = 0.0f;
        plate.FixedUpdateMe();
    });
}
BENCHMARK(BM_VolleyStep10Arrows)->Unit(benchmark::kMicrosecond);

// A whole demo-world frame (boy, camera, hub, every active mechanism, drawing to the null backend) with the boy
// standing in a hazard section; the section's piece and its activation fields are live.
void BM_DemoWorldFrameInSection(benchmark::State& state) {
    EngineSetup setup;
    setup.headless = true;
    setup.seed = 1;
    SceneRunner runner(setup);
    std::string error;
    if (!kestrune::bench::loadDemoWorld(runner, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    World& w = runner.world();
    // Until the title is passed the world stays at time scale 0 and no physics step runs, so the
    // hazards would stand still.
    kestrune::test::skipTitle(w);
    auto* boy = w.findFirst<Play_Boy>();
    // Argument 0 is the baseline: the boy in level 2, whose section holds only the walk, away from every hazard.
    const int level = state.range(0) ? static_cast<int>(state.range(0)) : 2;
    Object* section = w.find("World/Level Section " + std::to_string(level));
    if (!section || !boy) {
        state.SkipWithError("no level section or no boy in the demo world");
        return;
    }
    const Vector3 o = section->transform().position();
    // The offset is measured from the section's own position: 20 for level 8, 12 for level 9, 26
    // for level 10, and 10 for the baseline in level 2.
    const float x = level == 8 ? 20.0f : level == 9 ? 12.0f : level == 10 ? 26.0f : 10.0f;
    // Ten seconds of game time at 60 frames a second. The boy is put back before every frame, so
    // nothing can carry him off while the section comes to life. The measured frames no longer
    // hold him.
    for (int i = 0; i < 600; ++i) {
        boy->transform().setPosition({o.x + x, o.y + 0.05f, 0});
        runner.runFrame(1.0f / 60);
    }
    counted(state, [&] { runner.runFrame(1.0f / 60); });
}
// The fixed count makes each section cover the same 2000 frames, about 33 seconds of game time, so
// their averages span equal stretches of play.
BENCHMARK(BM_DemoWorldFrameInSection)->Arg(0)->Arg(8)->Arg(9)->Arg(10)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

KESTRUNE_BENCHMARK_MAIN();
