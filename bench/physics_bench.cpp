// Cost of our physics layer over bare Box2D: a frame with 200 dynamic boxes, 10,000 ray casts
// against a 500-collider level, and heap allocations per steady step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <cstdio>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/math/Random.h"
#include "support/AllocationCounter.h"
#include "support/BenchMain.h"

using namespace kestrune::engine;

namespace {

constexpr float kStep = 0.02f;
constexpr int kBoxes = 200;

// Ground and a 10-wide stack of 200 boxes, in both worlds; box i sits at the same place in each.
Vector2 boxPlace(int i) { return Vector2(-2.75f + 0.6f * static_cast<float>(i % 10), 0.3f + 0.55f * static_cast<float>(i / 10)); }

void buildEngine(World& w) {
    Physics2D::setGravity(w, Vector2(0, -10));
    Object& ground = w.createObject("Ground");
    ground.transform().setPosition(Vector3(0, -0.5f, 0));
    ground.addComponent<BoxCollider2D>().setSize(Vector2(40, 1));
    for (int i = 0; i < kBoxes; ++i) {
        Object& o = w.createObject("Box" + std::to_string(i));
        const Vector2 p = boxPlace(i);
        o.transform().setPosition(Vector3(p.x, p.y, 0));
        o.addComponent<Rigidbody2D>();
        o.addComponent<BoxCollider2D>().setSize(Vector2(0.5f, 0.5f));
    }
}

void buildBare(b2World& w) {
    b2BodyDef gd;
    gd.position.Set(0, -0.5f);
    b2PolygonShape gs;
    gs.SetAsBox(20, 0.5f);
    w.CreateBody(&gd)->CreateFixture(&gs, 0);
    for (int i = 0; i < kBoxes; ++i) {
        b2BodyDef d;
        d.type = b2_dynamicBody;
        const Vector2 p = boxPlace(i);
        d.position.Set(p.x, p.y);
        b2Body* b = w.CreateBody(&d);
        b2PolygonShape s;
        s.SetAsBox(0.25f, 0.25f);
        b2FixtureDef fd;
        fd.shape = &s;
        fd.density = 1;
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
    }
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Both worlds step in lockstep so that they hold the same pile at each measurement; the ratio of
// the summed times is the overhead of components, transforms and events over the bare step.
void BM_FrameOf200BoxesVsBareBox2D(benchmark::State& state) {
    World world;
    buildEngine(world);
    b2World bare(b2Vec2(0, -10));
    buildBare(bare);
    double ours = 0, theirs = 0;
    long long frames = 0;
    std::vector<double> oursEach, theirsEach;
    oursEach.reserve(2000);
    theirsEach.reserve(2000);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        world.runFrame(kStep);
        const auto t1 = std::chrono::steady_clock::now();
        bare.Step(kStep, 8, 3);
        const auto t2 = std::chrono::steady_clock::now();
        ours += seconds(t1 - t0);
        theirs += seconds(t2 - t1);
        oursEach.push_back(seconds(t1 - t0));
        theirsEach.push_back(seconds(t2 - t1));
        ++frames;
        state.SetIterationTime(seconds(t1 - t0));
    }
    state.counters["engine_us"] = 1e6 * ours / static_cast<double>(frames);
    state.counters["bare_us"] = 1e6 * theirs / static_cast<double>(frames);
    state.counters["ratio"] = ours / theirs;
    // Medians shrug off frames where another process took the core.
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["median_ratio"] = median(oursEach) / median(theirsEach);
}
BENCHMARK(BM_FrameOf200BoxesVsBareBox2D)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1500);

// Heap allocations per frame once the pile is made and has run for a while.
void BM_AllocationsPerSteadyFrame(benchmark::State& state) {
    World world;
    buildEngine(world);
    for (int i = 0; i < 300; ++i) world.runFrame(kStep); // the pile settles; lists reach their size
    long long frames = 0;
    kestrune::bench::allocations = 0;
    kestrune::bench::counting = true;
    for (auto _ : state) {
        world.runFrame(kStep);
        ++frames;
    }
    kestrune::bench::counting = false;
    state.counters["allocs_per_frame"] =
        static_cast<double>(kestrune::bench::allocations.load()) / static_cast<double>(frames);
}
BENCHMARK(BM_AllocationsPerSteadyFrame)->Unit(benchmark::kMicrosecond)->Iterations(500);

// 500 static boxes scattered over a 200 x 40 level; the same rays through both.
struct Level {
    World world;
    b2World bare{b2Vec2(0, -10)};
    std::vector<Vector2> origins, directions;
    Level() {
        Random rnd(7);
        for (int i = 0; i < 500; ++i) {
            const Vector2 p(rnd.Range(0.0f, 200.0f), rnd.Range(0.0f, 40.0f));
            const Vector2 size(rnd.Range(0.3f, 3.0f), rnd.Range(0.3f, 3.0f));
            Object& o = world.createObject("Block" + std::to_string(i));
            o.setLayer(i % 3 == 0 ? 9 : 8);
            o.transform().setPosition(Vector3(p.x, p.y, 0));
            o.addComponent<BoxCollider2D>().setSize(size);
            b2BodyDef d;
            d.position.Set(p.x, p.y);
            b2PolygonShape s;
            s.SetAsBox(size.x * 0.5f, size.y * 0.5f);
            b2FixtureDef fd;
            fd.shape = &s;
            fd.filter.categoryBits = static_cast<uint16_t>(i % 3 == 0 ? 2 : 1);
            bare.CreateBody(&d)->CreateFixture(&fd);
        }
        for (int i = 0; i < 10000; ++i) {
            origins.emplace_back(rnd.Range(0.0f, 200.0f), rnd.Range(0.0f, 40.0f));
            const float a = rnd.Range(0.0f, 6.2831853f);
            directions.emplace_back(std::cos(a), std::sin(a));
        }
        Physics2D::SyncTransforms(world);
    }
};

class Closest : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2&, float fraction) override {
        if (!(f->GetFilterData().categoryBits & 1)) return -1;
        point = p;
        hit = true;
        return fraction;
    }
    b2Vec2 point{0, 0};
    bool hit = false;
};

// Rays of state.range(0) units (short ones like the boy's probes, long ones like crush tests).
void BM_10000RaysVsBareRayCast(benchmark::State& state) {
    static Level level;
    const float length = static_cast<float>(state.range(0));
    double ours = 0, theirs = 0;
    long long rounds = 0;
    int hitsOurs = 0, hitsBare = 0;
    for (auto _ : state) {
        hitsOurs = hitsBare = 0;
        const auto t0 = std::chrono::steady_clock::now();
        for (size_t i = 0; i < level.origins.size(); ++i)
            if (Physics2D::Raycast(level.world, level.origins[i], level.directions[i], length, 1 << 8)) ++hitsOurs;
        const auto t1 = std::chrono::steady_clock::now();
        for (size_t i = 0; i < level.origins.size(); ++i) {
            Closest cb;
            const b2Vec2 p1(level.origins[i].x, level.origins[i].y);
            level.bare.RayCast(&cb, p1, p1 + length * b2Vec2(level.directions[i].x, level.directions[i].y));
            if (cb.hit) ++hitsBare;
        }
        const auto t2 = std::chrono::steady_clock::now();
        ours += seconds(t1 - t0);
        theirs += seconds(t2 - t1);
        ++rounds;
        state.SetIterationTime(seconds(t1 - t0));
    }
    state.counters["engine_ms"] = 1e3 * ours / static_cast<double>(rounds);
    state.counters["bare_ms"] = 1e3 * theirs / static_cast<double>(rounds);
    state.counters["ratio"] = ours / theirs;
    // Ours also reports rays that start inside a block, which a bare ray cast misses.
    state.counters["hits"] = hitsOurs;
    state.counters["bare_hits"] = hitsBare;
}
BENCHMARK(BM_10000RaysVsBareRayCast)->Arg(2)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

KESTRUNE_BENCHMARK_MAIN();
