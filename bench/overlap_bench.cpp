// 1,000 bodies piled on one spot (every pair overlaps at the start): the step of our physics
// layer against a bare Box2D world of the same bodies, stepped in lockstep from the same start.
// Arg 0: solid dynamic boxes; 1: dynamic trigger boxes; 2: kinematic trigger boxes. Box2D makes
// no contacts between kinematic bodies, so for 2 the bare side also runs the overlap queries
// Box2D would need for them (a broad-phase query and an exact overlap test per box).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

using namespace kestrune::engine;

namespace {

constexpr float kStep = 0.02f;
constexpr int kBodies = 1000;

// Places repeat every ten columns and climb one row per ten bodies: body 437 goes to (0.007,
// 0.043). The whole grid spans 0.009 by 0.099, far less than the 1 by 1 boxes, so all 499,500
// pairs overlap at the start.
Vector2 place(int i) { return Vector2(0.001f * static_cast<float>(i % 10), 0.001f * static_cast<float>(i / 10)); }

void buildEngine(World& w, int kind) {
    Physics2D::setGravity(w, Vector2(0, -10));
    Object& ground = w.createObject("Ground");
    ground.transform().setPosition(Vector3(0, -5, 0));
    ground.addComponent<BoxCollider2D>().setSize(Vector2(100, 1));
    for (int i = 0; i < kBodies; ++i) {
        Object& o = w.createObject("Body" + std::to_string(i));
        const Vector2 p = place(i);
        o.transform().setPosition(Vector3(p.x, p.y, 0));
        auto& rb = o.addComponent<Rigidbody2D>();
        // Kinds 0 and 1 keep the body type the component starts with; only the trigger flag below
        // tells them apart.
        if (kind == 2) rb.setBodyType(RigidbodyType2D::Kinematic);
        auto& box = o.addComponent<BoxCollider2D>();
        box.setSize(Vector2(1, 1));
        box.setTrigger(kind != 0);
    }
}

// Must mirror buildEngine body for body, or the ratio compares different scenes. SetAsBox takes
// half extents, so 50 by 0.5 here is the 100 by 1 ground there. CreateFixture clones the shape,
// which is why shapes on the stack will do. The world owns the bodies; the vector only borrows
// them.
void buildBare(b2World& w, int kind, std::vector<b2Body*>& bodies) {
    b2BodyDef gd;
    gd.position.Set(0, -5);
    b2PolygonShape gs;
    gs.SetAsBox(50, 0.5f);
    w.CreateBody(&gd)->CreateFixture(&gs, 0);
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef d;
        d.type = kind == 2 ? b2_kinematicBody : b2_dynamicBody;
        const Vector2 p = place(i);
        d.position.Set(p.x, p.y);
        b2Body* b = w.CreateBody(&d);
        b2PolygonShape s;
        s.SetAsBox(0.5f, 0.5f);
        b2FixtureDef fd;
        fd.shape = &s;
        fd.density = 1;
        fd.friction = 0.4f;
        fd.isSensor = kind != 0;
        b->CreateFixture(&fd);
        bodies.push_back(b);
    }
}

// Counts the fixtures that really overlap self, which has to be set before the query runs. The
// broad phase works with enlarged boxes and also reports self, so each candidate needs the exact
// test. Returning true keeps the query going; false would end it at the first candidate.
struct Overlaps : b2QueryCallback {
    b2Fixture* self = nullptr;
    long long found = 0;
    bool ReportFixture(b2Fixture* f) override {
        if (f != self && b2TestOverlap(self->GetShape(), 0, f->GetShape(), 0, self->GetBody()->GetTransform(),
                                       f->GetBody()->GetTransform()))
            ++found;
        return true;
    }
};

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_ThousandOverlappingBodiesVsBareBox2D(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    // Both worlds live on the heap so that their destruction can be timed on its own after the
    // loop.
    auto owned = std::make_unique<World>();
    World& world = *owned;
    buildEngine(world, kind);
    auto bareOwned = std::make_unique<b2World>(b2Vec2(0, -10));
    b2World& bare = *bareOwned;
    std::vector<b2Body*> bodies;
    buildBare(bare, kind, bodies);
    double ours = 0, theirs = 0;
    long long steps = 0, overlaps = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        world.runFrame(kStep);
        const auto t1 = std::chrono::steady_clock::now();
        bare.Step(kStep, 8, 3);
        // Runs inside the bare side's timed span, so its cost counts towards bare_ms and the
        // ratio.
        if (kind == 2) {
            for (b2Body* b : bodies) {
                Overlaps q;
                q.self = b->GetFixtureList();
                bare.QueryAABB(&q, q.self->GetAABB(0));
                overlaps += q.found;
            }
        }
        const auto t2 = std::chrono::steady_clock::now();
        ours += seconds(t1 - t0);
        theirs += seconds(t2 - t1);
        ++steps;
        // Only the engine's step becomes the reported time; the bare step shows up in the counters
        // alone.
        state.SetIterationTime(seconds(t1 - t0));
    }
    state.counters["engine_ms"] = 1e3 * ours / static_cast<double>(steps);
    state.counters["bare_ms"] = 1e3 * theirs / static_cast<double>(steps);
    state.counters["ratio"] = ours / theirs;
    // Has to be read before the world is reset below, as do the bare world's contacts.
    state.counters["pairs"] = static_cast<double>(PhysicsSystem::of(world).livePairCount());
    state.counters["bare_contacts"] = bare.GetContactCount();
    // Taking the pile down: each collider's pairs end as it goes.
    const auto t0 = std::chrono::steady_clock::now();
    owned.reset();
    const auto t1 = std::chrono::steady_clock::now();
    bareOwned.reset();
    const auto t2 = std::chrono::steady_clock::now();
    state.counters["teardown_ms"] = 1e3 * seconds(t1 - t0);
    state.counters["bare_teardown_ms"] = 1e3 * seconds(t2 - t1);
}
// Fifteen steps of 0.02 s let a bare trigger box fall about 0.48 units, well short of the ground 4
// units below the pile.
BENCHMARK(BM_ThousandOverlappingBodiesVsBareBox2D)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

} // namespace

BENCHMARK_MAIN();
