/*
 * Forwards static query and settings calls to the PhysicsSystem that belongs to the given world,
 * and loads that system's settings from a scene. A query builds a CastShape where it needs one,
 * looks up the system with PhysicsSystem::of and lets it do the search. The All forms fill the
 * caller's vector; single-result shape casts and overlaps fill a per-thread scratch vector and
 * return its first entry. Values that could upset the system, such as a bad time step or an
 * unknown mode, are refused here with a warning.
 */
#include "engine/physics/Physics2D.h"

#include "engine/scene/JsonNumber.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CastShape.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace kestrune::engine {
namespace {

// Scratch lists for the single-result queries, kept between calls so their capacity is reused.
// Being thread_local, they are not shared between threads, but the next query on the same thread
// may overwrite them, so a result has to be taken out before another query runs.
thread_local std::vector<RaycastHit2D> tHits;
thread_local std::vector<Collider2D*> tColliders;

// The query is written as the argument of this call, so it has finished and filled tHits by the
// time the body reads it. The returned count decides, because indexing an empty vector is
// undefined; a miss gives a default hit, which tests false.
RaycastHit2D first(int n) { return n > 0 ? tHits[0] : RaycastHit2D{}; }
Collider2D* firstCollider(int n) { return n > 0 ? tColliders[0] : nullptr; }

CastShape box(Vector2 c, Vector2 size, float angle) {
    CastShape s;
    s.kind = CastShape::Kind::Box;
    s.center = c;
    s.size = size;
    s.angle = angle;
    return s;
}

CastShape circle(Vector2 c, float r) {
    CastShape s;
    s.kind = CastShape::Kind::Circle;
    s.center = c;
    s.radius = r;
    return s;
}

} // namespace

// Scene section "physics2D": gravity, query flags, simulation mode and the layer collision matrix.
std::string PhysicsSystem::readSection(World& world, const nlohmann::json& j) {
    // The opening quote is left unclosed on purpose: each message adds the rest of the path and
    // closes it, as in "field 'physics2D.gravity': expected two numbers".
    const std::string where = "field 'physics2D";
    if (!j.is_object()) return where + "': expected an object";
    PhysicsSystem& s = PhysicsSystem::of(world);
    // Each setting takes effect as its key is visited, so an error return leaves the ones already
    // read in place. A key that is absent leaves the system's current value alone.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const nlohmann::json& v = it.value();
        if (k == "gravity") {
            // The size test has to come before v[0] and v[1]: indexing a const JSON array past its
            // end is undefined, and the || chain stops at the first failed check.
            if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
                return where + ".gravity': expected two numbers";
            Vector2 g;
            // Both components are converted into a local first, so a failure in y cannot leave
            // gravity half changed. A JSON number may be a double that toFloat cannot accept,
            // hence the second check.
            if (!JsonNumber::toFloat(v[0], g.x) || !JsonNumber::toFloat(v[1], g.y))
                return where + ".gravity': expected " + JsonNumber::floatRangeText;
            s.setGravity(g);
        } else if (k == "queriesHitTriggers" || k == "queriesStartInColliders") {
            // Both flags share this branch. The key supplies the name in the message, and below it
            // selects which member is assigned.
            if (!v.is_boolean()) return where + "." + k + "': expected true or false";
            (k == "queriesHitTriggers" ? s.queriesHitTriggers : s.queriesStartInColliders) = v.get<bool>();
        } else if (k == "simulationMode") {
            // The range is tested on 64 bits before narrowing to int. Narrowed first, 4294967297
            // would typically turn into 1 and pass as a valid mode. Fractions such as 1.5 fail the
            // integer test.
            if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 2)
                return where + ".simulationMode': expected 0 (fixed step), 1 (per frame) or 2 (script)";
            s.simulationMode = static_cast<SimulationMode2D>(v.get<int>());
        } else if (k == "ignoreLayerCollisions") {
            if (!v.is_array()) return where + ".ignoreLayerCollisions': expected an array of [layerA, layerB]";
            for (const auto& pair : v) {
                // Pairs only ever add ignored layers; a pair left out does not switch its
                // collision back on. [3, 3] is accepted and concerns contacts within layer 3.
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer())
                    return where + ".ignoreLayerCollisions': expected pairs of layer numbers";
                const int64_t a = pair[0].get<int64_t>(), b = pair[1].get<int64_t>();
                if (a < 0 || a > 31 || b < 0 || b > 31)
                    return where + ".ignoreLayerCollisions': layers are 0..31";
                s.setIgnoreLayerCollision(static_cast<int>(a), static_cast<int>(b), true);
            }
        } else {
            return where + "': unknown field '" + k + "'";
        }
    }
    return {};
}

// Adds the key only when the object itself has a body, so a missing "velocity" means no
// Rigidbody2D rather than zero speed. The braces make a two-element JSON array.
void PhysicsSystem::dumpVelocity(const Object& o, nlohmann::json& j) {
    if (const Rigidbody2D* rb = o.getComponent<Rigidbody2D>()) {
        const Vector2 v = rb->velocity();
        j["velocity"] = {v.x, v.y};
    }
}

RaycastHit2D Physics2D::Raycast(World& w, Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return PhysicsSystem::of(w).raycastFirst(origin, direction, distance, layerMask, nullptr);
}

int Physics2D::RaycastAll(World& w, Vector2 origin, Vector2 direction, float distance, int layerMask,
                          std::vector<RaycastHit2D>& out) {
    return PhysicsSystem::of(w).raycast(origin, direction, distance, layerMask, true, out);
}

// The line becomes a ray whose length stops it at the end point: from (1, 1) to (4, 5), d is (3,
// 4) and the distance is 5.
RaycastHit2D Physics2D::Linecast(World& w, Vector2 start, Vector2 end, int layerMask) {
    const Vector2 d = end - start;
    return PhysicsSystem::of(w).raycastFirst(start, d, d.magnitude(), layerMask, nullptr);
}

int Physics2D::LinecastAll(World& w, Vector2 start, Vector2 end, int layerMask, std::vector<RaycastHit2D>& out) {
    const Vector2 d = end - start;
    return PhysicsSystem::of(w).raycast(start, d, d.magnitude(), layerMask, true, out);
}

RaycastHit2D Physics2D::BoxCast(World& w, Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask) {
    // The false asks for one result and the All forms pass true; the rest of the query is the
    // same, so both forms need to stay in step when an argument changes.
    return first(PhysicsSystem::of(w).shapeCast(box(origin, size, angle), direction, distance, layerMask, false, tHits));
}

int Physics2D::BoxCastAll(World& w, Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                          int layerMask, std::vector<RaycastHit2D>& out) {
    return PhysicsSystem::of(w).shapeCast(box(origin, size, angle), direction, distance, layerMask, true, out);
}

RaycastHit2D Physics2D::CircleCast(World& w, Vector2 origin, float radius, Vector2 direction, float distance,
                                   int layerMask) {
    return first(PhysicsSystem::of(w).shapeCast(circle(origin, radius), direction, distance, layerMask, false, tHits));
}

int Physics2D::CircleCastAll(World& w, Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
                             std::vector<RaycastHit2D>& out) {
    return PhysicsSystem::of(w).shapeCast(circle(origin, radius), direction, distance, layerMask, true, out);
}

// Returns a plain pointer to a live collider, not a Ref as in RaycastHit2D, so it does not notice
// the collider being destroyed later.
Collider2D* Physics2D::OverlapPoint(World& w, Vector2 point, int layerMask) {
    return firstCollider(PhysicsSystem::of(w).overlapPoint(point, layerMask, false, tColliders));
}

Collider2D* Physics2D::OverlapBox(World& w, Vector2 point, Vector2 size, float angle, int layerMask) {
    return firstCollider(PhysicsSystem::of(w).overlapShape(box(point, size, angle), layerMask, false, tColliders));
}

Collider2D* Physics2D::OverlapCircle(World& w, Vector2 point, float radius, int layerMask) {
    return firstCollider(PhysicsSystem::of(w).overlapShape(circle(point, radius), layerMask, false, tColliders));
}

int Physics2D::OverlapPointAll(World& w, Vector2 point, int layerMask, std::vector<Collider2D*>& out) {
    return PhysicsSystem::of(w).overlapPoint(point, layerMask, true, out);
}

int Physics2D::OverlapBoxAll(World& w, Vector2 point, Vector2 size, float angle, int layerMask,
                             std::vector<Collider2D*>& out) {
    return PhysicsSystem::of(w).overlapShape(box(point, size, angle), layerMask, true, out);
}

int Physics2D::OverlapCircleAll(World& w, Vector2 point, float radius, int layerMask, std::vector<Collider2D*>& out) {
    return PhysicsSystem::of(w).overlapShape(circle(point, radius), layerMask, true, out);
}

int Physics2D::bodyCount(World& w) { return PhysicsSystem::of(w).bodyCount(); }
Vector2 Physics2D::gravity(World& w) { return PhysicsSystem::of(w).gravity(); }
void Physics2D::setGravity(World& w, Vector2 g) { PhysicsSystem::of(w).setGravity(g); }
bool Physics2D::queriesHitTriggers(World& w) { return PhysicsSystem::of(w).queriesHitTriggers; }
// The two query flags and the mode are plain members written directly, whereas gravity goes
// through a setter of the system.
void Physics2D::setQueriesHitTriggers(World& w, bool on) { PhysicsSystem::of(w).queriesHitTriggers = on; }
bool Physics2D::queriesStartInColliders(World& w) { return PhysicsSystem::of(w).queriesStartInColliders; }
void Physics2D::setQueriesStartInColliders(World& w, bool on) { PhysicsSystem::of(w).queriesStartInColliders = on; }
SimulationMode2D Physics2D::simulationMode(World& w) { return PhysicsSystem::of(w).simulationMode; }

void Physics2D::setSimulationMode(World& w, SimulationMode2D mode) {
    // An enum can hold any integer cast to it, so the value is checked against the same 0..2 range
    // as in readSection. A refused mode leaves the current one running.
    const int m = static_cast<int>(mode);
    if (m < 0 || m > 2) {
        Log::warning("physics: refused an unknown simulation mode");
        return;
    }
    PhysicsSystem::of(w).simulationMode = mode;
}

void Physics2D::Simulate(World& w, float dt) {
    // The finite test is needed besides the sign test: NaN compares false with everything, so dt
    // <= 0 alone would let it through.
    if (!std::isfinite(dt) || dt <= 0) {
        Log::warning("physics: Simulate needs a positive finite time step");
        return;
    }
    PhysicsSystem::of(w).step(dt);
}

void Physics2D::SyncTransforms(World& w) { PhysicsSystem::of(w).sync(); }

void Physics2D::IgnoreLayerCollision(World& w, int a, int b, bool ignore) {
    PhysicsSystem::of(w).setIgnoreLayerCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(World& w, int a, int b) {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so bad layers
    // leave early and count as not ignored.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    // A set bit means the layers collide, hence the negation. If layer a has every bit set but bit
    // 3, shifting by b = 3 brings a 0 to the bottom and the result is true.
    return !((static_cast<unsigned>(PhysicsSystem::of(w).layerMask(a)) >> b) & 1u);
}

int Physics2D::GetLayerCollisionMask(World& w, int layer) {
    // 0 is also the mask of a layer that collides with nothing, so a caller cannot tell a bad
    // layer number from that.
    if (layer < 0 || layer > 31) return 0;
    return PhysicsSystem::of(w).layerMask(layer);
}

void Physics2D::SetLayerCollisionMask(World& w, int layer, int mask) { PhysicsSystem::of(w).setLayerMask(layer, mask); }

} // namespace kestrune::engine
