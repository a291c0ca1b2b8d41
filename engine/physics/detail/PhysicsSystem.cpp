/*
 * Runs a Box2D world behind the engine's components and turns its contacts into enter, stay and
 * exit calls. Changes made by game code show up as dirty lists or as changed transform versions,
 * and sync() carries them into Box2D before a step or a query uses the world. A step runs in a
 * fixed order: sync, move requests and frozen axes, the Box2D step, poses written back to the
 * transforms, a second sync, pairs collected, events sent. Pairs live in numbered slots shared by
 * the hash index, the ordered list and the colliders' own lists, so a slot is reused only after
 * the ordered list has let go of it.
 */
#include "engine/physics/detail/PhysicsSystem.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/CastShape.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ShapeBuilder.h"

namespace kestrune::engine {
namespace {

// Transforms speak in degrees and Box2D in radians: divide by this on the way in, multiply on the
// way out. 90 / 57.29578 gives about 1.5708.
constexpr float kDegPerRad = 57.29577951308232f;
constexpr float kMaxCastDistance = 1.0e4f; // an infinite cast is this long: far beyond any level
// Solver passes per step: more of them make stacks and joints stiffer, at a matching cost in time.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Reads back the collider pointer that buildFixtures() stored in the fixture's user data; a
// fixture made without one gives null.
Collider2D* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

b2BodyType toBox2d(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}

bool finite2(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The part of a shape's radius that is real geometry (polygons carry a collision skin on top).
float coreRadius(const b2Shape& s) {
    // An edge is a line with no width, so a plain one comes out as 0 once the skin is taken off; a
    // circle's radius is all geometry. sweep() and overlaps() subtract the result from the
    // distance between cores.
    switch (s.GetType()) {
    case b2Shape::e_circle: return s.m_radius;
    case b2Shape::e_edge: return s.m_radius - b2_polygonRadius;
    default: return 0.0f;
    }
}

// Adds up the versions of the parents, leaving out t itself, so that one compare tells whether
// something above it has changed. Parents at 3 and 5 give 8; one more change to either gives 9.
uint64_t ancestorVersions(const Transform& t) {
    uint64_t sum = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) sum += p->version();
    return sum;
}

// Versions of t and its parents up to, not including, stop (the whole chain when stop is null).
uint64_t chainVersions(const Transform& t, const Transform* stop) {
    // Unlike ancestorVersions(), this starts at t itself: a collider must notice its own moves as
    // well as those of the objects between it and its body.
    uint64_t sum = 0;
    for (const Transform* p = &t; p && p != stop; p = p->parent()) sum += p->version();
    return sum;
}

// Numbers the systems so that once-only log keys from two worlds stay apart; atomic, so worlds
// built on different threads still get different numbers.
std::atomic<uint64_t> nextInstance{1};

} // namespace

// Builds a key such as physics:position:1:42 for the component with serial 42 in system 1. As the
// kind of problem is part of it, one component can still be reported for several different
// problems.
std::string PhysicsSystem::onceKey(const char* what, const Component& c) const {
    return std::string("physics:") + what + ":" + std::to_string(instance_) + ":" + std::to_string(c.serial());
}

namespace {

// Once per component: a broken transform would otherwise be reported at every synchronisation.
void warnPosition(const PhysicsSystem& sys, const Component& c) {
    const bool body = dynamic_cast<const Rigidbody2D*>(&c) != nullptr;
    Log::warningOnce(sys.onceKey("position", c),
                     std::string(body ? "Rigidbody2D" : "collider") + " on '" + c.gameObject().name() +
                         "': refused a non-finite position");
}

// Compares exactly, with no tolerance: scale is baked into the fixtures' geometry, so even a small
// change calls for new fixtures.
bool sameScale(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Layer matrix for Box2D: the fixtures' own filter bits only hold 16 layers.
class LayerFilter : public b2ContactFilter {
public:
    explicit LayerFilter(const std::array<int, 32>& masks) : masks_(masks) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider2D* ca = colliderOf(a);
        const Collider2D* cb = colliderOf(b);
        if (!ca || !cb) return true;
        // The & 31 keeps both numbers inside the 32 rows and bits of the matrix. With 0b101 in row
        // 0, layer 0 collides with layers 0 and 2 but not with layer 1.
        const int la = ca->gameObject().layer() & 31, lb = cb->gameObject().layer() & 31;
        return (static_cast<unsigned>(masks_[static_cast<size_t>(la)]) >> lb) & 1u;
    }

private:
    // A reference to the system's own table, so changes to the layer matrix count at once; the
    // table must outlive the filter.
    const std::array<int, 32>& masks_;
};

// Gathers the fixtures whose broad-phase boxes meet the query box. Box2D keeps those boxes a
// little larger than the shapes, so a caller that needs an exact answer must test each fixture
// afterwards.
class CollectAabb : public b2QueryCallback {
public:
    explicit CollectAabb(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        out_.push_back(f);
        // True tells Box2D to go on with the query; false would end it at the first fixture.
        return true;
    }

private:
    std::vector<b2Fixture*>& out_;
};

// A cast shape made ready for Box2D's distance routine: placement, core, and the radius around the
// core. The proxy points into the box or circle held in the same object, so a copy would still
// refer to the old one; build it in place and pass it by reference.
struct CasterProxy {
    b2PolygonShape box;
    b2CircleShape circle;
    b2DistanceProxy proxy;
    b2Transform xf;
    float radius = 0;
    b2AABB aabb{};

    explicit CasterProxy(const CastShape& s) {
        xf.Set(b2Vec2(s.center.x, s.center.y), s.kind == CastShape::Kind::Box ? s.angle / kDegPerRad : 0.0f);
        if (s.kind == CastShape::Kind::Box) {
            // Box2D takes half extents: size (2, 1) becomes 1 and 0.5. Negative sizes are cut to
            // zero.
            box.SetAsBox(std::max(s.size.x * 0.5f, 0.0f), std::max(s.size.y * 0.5f, 0.0f));
            proxy.Set(&box, 0);
            box.ComputeAABB(&aabb, xf, 0);
            aabb.lowerBound += b2Vec2(b2_polygonRadius, b2_polygonRadius); // ComputeAABB adds the skin
            aabb.upperBound -= b2Vec2(b2_polygonRadius, b2_polygonRadius);
        } else {
            circle.m_radius = std::max(s.radius, 0.0f);
            proxy.Set(&circle, 0);
            radius = circle.m_radius;
            circle.ComputeAABB(&aabb, xf, 0);
        }
    }
};

// Here t is a distance along the sweep, not a 0..1 fraction. startedInside means that the very
// first distance test already found contact.
struct CastResult {
    bool hit = false;
    bool startedInside = false;
    float t = 0;
    b2Vec2 point{0, 0};
    b2Vec2 normal{0, 0};
};

// Sweeps the caster along dir (unit) up to maxT against one fixture by conservative advancement
// on the exact core distance; convex shapes make the distance convex along the sweep, so a
// non-approaching step means a miss.
CastResult sweep(const CasterProxy& c, b2Vec2 dir, float maxT, const b2Fixture& f) {
    CastResult r;
    b2DistanceProxy target;
    target.Set(f.GetShape(), 0);
    const float rT = coreRadius(*f.GetShape());
    const b2Transform xfT = f.GetBody()->GetTransform();
    float t = 0;
    // Each pass moves the caster by the gap divided by its closing speed, which cannot carry it
    // past the surface. A circle of radius 0.5 at x = 0 moving right at a face at x = 5 has a gap
    // of 4.5 and approach 1, so t becomes 4.5 and the next pass finds contact. If 40 passes find
    // none, the result is a miss.
    for (int iter = 0; iter < 40; ++iter) {
        b2DistanceInput in;
        in.proxyA = target;
        in.proxyB = c.proxy;
        in.transformA = xfT;
        in.transformB = c.xf;
        in.transformB.p += t * dir;
        // Box2D's own radii would include the polygon skin, so bare cores are measured and the
        // real radii subtracted by hand.
        in.useRadii = false;
        b2SimplexCache cache;
        // A count of zero makes b2Distance start afresh; the field is read on entry, so it has to
        // be set.
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        const float gap = out.distance - rT - c.radius;
        // From the target toward the caster, the way a hit's normal has to point.
        b2Vec2 n = out.pointB - out.pointA;
        const float len = n.Normalize();
        if (gap <= 1e-5f) {
            r.hit = true;
            r.startedInside = (iter == 0);
            r.t = t;
            // Cores that touch or overlap give no direction between their closest points, so the
            // normal is set against the sweep.
            if (len < 1e-6f) n = -dir;
            r.normal = n;
            r.point = out.pointA + rT * n;
            return r;
        }
        const float approach = -b2Dot(dir, n);
        // A zero direction gives approach 0 and ends here as well, and the test keeps the division
        // below away from zero.
        if (approach <= 1e-7f) return r;
        t += gap / approach;
        if (t > maxT) return r;
    }
    return r;
}

// The same measure as the first pass of sweep(), taken where the caster stands. The small
// tolerance lets shapes that just touch count as overlapping.
bool overlaps(const CasterProxy& c, const b2Fixture& f) {
    b2DistanceProxy target;
    target.Set(f.GetShape(), 0);
    b2DistanceInput in;
    in.proxyA = target;
    in.proxyB = c.proxy;
    in.transformA = f.GetBody()->GetTransform();
    in.transformB = c.xf;
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance - coreRadius(*f.GetShape()) - c.radius <= 1e-6f;
}

} // namespace

PhysicsSystem::PhysicsSystem(World& world)
    : world_(world), instance_(nextInstance++), b2_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    // -1 sets all 32 bits, so at the start all layers collide with one another.
    layerMasks_.fill(-1);
    filter_ = std::make_unique<LayerFilter>(layerMasks_);
    // Box2D keeps just the bare pointer; filter_ owns the object.
    b2_->SetContactFilter(filter_.get());
    // The default definition is a static body at the origin. It gets no shapes; applyJoints() ties
    // joints without a connected body to it.
    b2BodyDef groundDef;
    ground_ = b2_->CreateBody(&groundDef);
    // Room set aside up front so that ordinary steps need not allocate; the lists still grow
    // beyond it when they must.
    pairs_.reserve(256);
    order_.reserve(256);
    events_.reserve(256);
    scratchFixtures_.reserve(64);
    exits_.reserve(64);
    freeSlots_.reserve(256);
}

PhysicsSystem::~PhysicsSystem() = default;

// Finds the world's physics system or makes it on first use, so callers need no set-up order.
// install() comes through here too and adds no second system if one is already there.
PhysicsSystem& PhysicsSystem::of(World& world) {
    if (PhysicsSystem* s = world.system<PhysicsSystem>()) return *s;
    return world.addSystem(std::make_unique<PhysicsSystem>(world));
}

void PhysicsSystem::install(World& world, const EngineSetup&) { of(world); }

// Box2D is locked while inside its own step, when bodies, fixtures and joints must not be created
// or destroyed. bodyDirty(), takeOut() and jointOff() then only list the work, and sync() does
// nothing.
bool PhysicsSystem::locked() const { return b2_->IsLocked(); }

int PhysicsSystem::bodyCount() const { return b2_->GetBodyCount(); }

Vector2 PhysicsSystem::gravity() const {
    const b2Vec2 g = b2_->GetGravity();
    return Vector2(g.x, g.y);
}

void PhysicsSystem::setGravity(Vector2 g) {
    if (!finite2(g)) {
        Log::warning("physics: refused a non-finite gravity");
        return;
    }
    b2_->SetGravity(b2Vec2(g.x, g.y));
    // A sleeping body would not feel the new gravity until something else woke it.
    for (Rigidbody2D* rb : bodies_)
        if (rb->body_) rb->body_->SetAwake(true);
}

void PhysicsSystem::setLayerMask(int layer, int mask) {
    if (layer < 0 || layer > 31) return;
    layerMasks_[static_cast<size_t>(layer)] = mask;
    // Keep the matrix symmetric.
    for (int other = 0; other < 32; ++other) {
        // Bit layer of each row is made to agree with the new mask. For layer 2 and mask 0b1, row
        // 0 gets its bit 2 set and the other rows have theirs cleared.
        int& m = layerMasks_[static_cast<size_t>(other)];
        if ((static_cast<unsigned>(mask) >> other) & 1u) m |= (1 << layer);
        else m &= ~(1 << layer);
    }
    // Contacts already made hold the old answer until their fixtures are filtered again.
    for (Collider2D* c : colliders_) refilter(*c);
}

// Changes one pair of layers in both rows, which keeps the matrix symmetric; with a equal to b it
// governs collisions within that one layer.
void PhysicsSystem::setIgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    int& ma = layerMasks_[static_cast<size_t>(a)];
    int& mb = layerMasks_[static_cast<size_t>(b)];
    if (ignore) {
        ma &= ~(1 << b);
        mb &= ~(1 << a);
    } else {
        ma |= (1 << b);
        mb |= (1 << a);
    }
    for (Collider2D* c : colliders_) refilter(*c);
}

void PhysicsSystem::refilter(Collider2D& c) {
    for (b2Fixture* f : c.fixtures_) f->Refilter();
    // A newly allowed contact is updated only if one of its bodies is awake. Static bodies do not
    // take part in sleeping, so they are left out.
    if (c.body_ && !c.fixtures_.empty() && c.body_->GetType() != b2_staticBody) c.body_->SetAwake(true);
}

// ---- registration -------------------------------------------------------------------------------

void PhysicsSystem::addBody(Rigidbody2D& rb) {
    bodies_.push_back(&rb);
    // Colliders already at or below this object may now belong to the new body, and joints may
    // have been waiting for it; the next sync looks at them all again.
    structureDirty_ = true;
    bodyDirty(rb);
}

void PhysicsSystem::addCollider(Collider2D& c) {
    colliders_.push_back(&c);
    colliderDirty(c);
}

// Marks a collider for a rebuild and lists it at most once: attach() clears listedDirty_, so many
// changes between two syncs cost one rebuild.
void PhysicsSystem::colliderDirty(Collider2D& c) {
    c.dirty_ = true;
    if (!c.listedDirty_ && c.system_ == this) {
        c.listedDirty_ = true;
        dirtyColliders_.push_back(&c);
    }
}

// Applies a body's settings at once, or after the Box2D step if the world is locked; step()
// empties the list. applyBody() reads all settings afresh, so one entry stands for any number of
// changes.
void PhysicsSystem::bodyDirty(Rigidbody2D& rb) {
    if (rb.system_ != this) return;
    if (locked()) {
        if (std::find(dirtyBodies_.begin(), dirtyBodies_.end(), &rb) == dirtyBodies_.end()) dirtyBodies_.push_back(&rb);
        return;
    }
    applyBody(rb);
}

// Makes the Box2D body the first time and brings it up to date after that. The pose is read from
// the transform just on creation; later moves are carried over by syncBodies().
void PhysicsSystem::applyBody(Rigidbody2D& rb) {
    beforeContactChange(); // a type or enable switch frees the body's contacts
    Transform& t = rb.transform();
    // A body that is off is disabled, not destroyed: it keeps its fixtures and pose while Box2D
    // leaves it out of the simulation.
    const bool on = rb.simulated_ && rb.gameObject().activeInHierarchy() && !rb.isDestroying();
    const bool fixedRotation = hasConstraint(rb.constraints_, RigidbodyConstraints2D::FreezeRotation);
    if (!rb.body_) {
        const Vector3 p = t.position();
        b2BodyDef def;
        def.type = toBox2d(rb.bodyType_);
        // Without a finite position the body stays at the definition's default, the origin, and a
        // warning is logged.
        if (std::isfinite(p.x) && std::isfinite(p.y)) def.position.Set(p.x, p.y);
        else warnPosition(*this, rb);
        def.angle = t.eulerAngles().z / kDegPerRad;
        if (!std::isfinite(def.angle)) def.angle = 0;
        def.linearVelocity.Set(rb.startVelocity_.x, rb.startVelocity_.y);
        def.angularVelocity = rb.startAngularVelocity_ / kDegPerRad;
        def.linearDamping = rb.linearDrag_;
        def.angularDamping = rb.angularDrag_;
        def.allowSleep = rb.sleepMode_ != RigidbodySleepMode2D::NeverSleep;
        def.awake = rb.sleepMode_ != RigidbodySleepMode2D::StartAsleep;
        // Remembered until the next step is over, so that attach() does not wake the body when it
        // adds its shapes.
        rb.startsAsleep_ = !def.awake;
        def.fixedRotation = fixedRotation;
        def.gravityScale = rb.gravityScale_;
        def.enabled = on;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
        rb.body_ = b2_->CreateBody(&def);
        // writeBack() compares against these to see whether a step moved the body, and
        // stopBroken() goes back to them. The versions below let syncBodies() tell later changes
        // by game code from what is already in Box2D.
        rb.writtenX_ = def.position.x;
        rb.writtenY_ = def.position.y;
        rb.writtenAngle_ = def.angle;
        rb.ownVersion_ = t.version();
        rb.chainVersion_ = ancestorVersions(t);
        // Colliders that found no body here before can now move over to this one.
        structureDirty_ = true;
    } else {
        b2Body& b = *rb.body_;
        const b2BodyType type = toBox2d(rb.bodyType_);
        if (b.GetType() != type) {
            b.SetType(type);
            if (type == b2_kinematicBody) { // a body made kinematic stops
                b.SetLinearVelocity(b2Vec2(0, 0));
                b.SetAngularVelocity(0);
            }
        }
        b.SetGravityScale(rb.gravityScale_);
        b.SetLinearDamping(rb.linearDrag_);
        b.SetAngularDamping(rb.angularDrag_);
        b.SetSleepingAllowed(rb.sleepMode_ != RigidbodySleepMode2D::NeverSleep);
        b.SetFixedRotation(fixedRotation);
        if (b.IsEnabled() != on) b.SetEnabled(on);
    }
    // SetType() and SetFixedRotation() make Box2D work the mass out again from the fixtures, so
    // the component's own mass is put on last.
    applyMass(rb);
}

void PhysicsSystem::applyMass(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // The body's mass is set, not derived: spread it over the solid shapes by area and let Box2D
    // work out the centre and inertia (no inertia arithmetic of ours to lose precision).
    float area = 0;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2MassData md;
        // With density 1 the mass equals the area. Shapes of area 2 and 1 on a body of mass 6 give
        // a density of 6 / 3 = 2, so they weigh 4 and 2.
        f->GetShape()->ComputeMass(&md, 1.0f);
        area += md.mass;
    }
    if (area > 0) {
        const float density = rb.mass_ / area;
        // SetDensity() alone leaves the body's mass as it was; ResetMassData() then sums it up.
        // Triggers get density 0 so that they add no weight.
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(f->IsSensor() ? 0.0f : density);
        b->ResetMassData();
    } else {
        // No solid area: no shapes, triggers alone, or edges, which weigh nothing. The mass then
        // sits at the body's origin with zero inertia, so torques and off-centre hits do not turn
        // the body.
        b2MassData md;
        md.mass = rb.mass_;
        md.center.SetZero();
        md.I = 0;
        b->SetMassData(&md);
    }
}

// ---- synchronisation ----------------------------------------------------------------------------

void PhysicsSystem::sync() {
    // The marks stay in place while Box2D is stepping, and a later sync picks them up.
    if (locked()) return;
    // The usual quick way out: with nothing listed and the world's transform epoch unchanged since
    // the last sync, repeated queries cost a few compares.
    if (!structureDirty_ && dirtyColliders_.empty() && dirtyJoints_.empty() && world_.transformEpoch() == syncedEpoch_)
        return;
    // A changed structure may have brought a waiting joint its missing body. This has to come
    // before resolveColliders(), which clears structureDirty_.
    if (structureDirty_ && !waitingJoints_.empty()) {
        for (Joint2D* j : waitingJoints_) jointDirty(*j);
        waitingJoints_.clear();
    }
    // The order matters: bodies take their poses first because fixtures are placed relative to
    // them, masses wait until the fixtures are there, and joints come last because they are made
    // from the bodies' final poses.
    syncBodies();
    resolveColliders();
    syncColliders();
    // A body may be listed more than once; setting its mass again gives the same result.
    for (Rigidbody2D* rb : massDirty_) applyMass(*rb);
    massDirty_.clear();
    applyJoints();
    // Read after the work, because syncBodies() may itself write transforms and so move the epoch
    // on.
    syncedEpoch_ = world_.transformEpoch();
}

void PhysicsSystem::syncBodies() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b) continue;
        Transform& t = rb->transform();
        const uint64_t own = t.version();
        const uint64_t chain = ancestorVersions(t);
        if (own == rb->ownVersion_ && chain == rb->chainVersion_) continue;
        if (rb->bodyType_ == RigidbodyType2D::Dynamic && own == rb->ownVersion_ && b->IsEnabled()) {
            // Only a parent moved: a dynamic body keeps its world pose, so its transform is put back.
            const b2Vec2 p = b->GetPosition();
            const Vector3 cur = t.position();
            t.setPosition(Vector3(p.x, p.y, cur.z));
            const Vector3 e = t.eulerAngles();
            // Physics owns the turn about z alone; the x and y angles go back as they were read.
            t.setRotation(Quaternion::Euler(e.x, e.y, b->GetAngle() * kDegPerRad));
        } else {
            const Vector3 p = t.position();
            float angle = t.eulerAngles().z / kDegPerRad;
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) {
                warnPosition(*this, *rb);
                // The body keeps its last finite pose, stopped. The versions noted below keep this
                // from being repeated until the transform changes again.
                b->SetLinearVelocity(b2Vec2(0, 0));
                b->SetAngularVelocity(0);
            } else {
                // Keep the body's own angle when the transform's reads the same (0..360 read-back).
                const float cur = b->GetAngle();
                // std::remainder gives the shortest turn, within plus or minus pi. For a body at
                // 370 degrees whose transform reads 10, the difference of -360 comes out as 0, so
                // the body keeps 370 and does not jump back a full turn.
                const float diff = std::remainder(angle - cur, 2.0f * b2_pi);
                if (std::fabs(diff) < 1e-6f) angle = cur;
                b->SetTransform(b2Vec2(p.x, p.y), angle);
                if (rb->bodyType_ != RigidbodyType2D::Static) b->SetAwake(true);
                else wakeAround(*b);
                // Noted as already written, so writeBack() does not take this pose for a result of
                // the step.
                rb->writtenX_ = p.x;
                rb->writtenY_ = p.y;
                rb->writtenAngle_ = angle;
            }
        }
        // Read again instead of using own and chain: putting a transform back above changes its
        // version.
        rb->ownVersion_ = t.version();
        rb->chainVersion_ = ancestorVersions(t);
    }
}

void PhysicsSystem::resolveColliders() {
    if (structureDirty_) {
        structureDirty_ = false;
        // A collider's body is looked up through its parents, so a change of hierarchy or activity
        // may concern any collider; all are listed.
        for (Collider2D* c : colliders_) colliderDirty(*c);
    }
    // Index loop: attaching never adds to the list, but keep it robust.
    for (size_t i = 0; i < dirtyColliders_.size(); ++i) attach(*dirtyColliders_[i]);
    dirtyColliders_.clear();
}

// Gives a collider its fixtures on the Rigidbody2D that getComponentInParent() finds, or else on a
// static body of its own. The versions and scale used are noted at the end, which is how
// syncColliders() later tells that the fixtures are out of date.
void PhysicsSystem::attach(Collider2D& c) {
    c.listedDirty_ = false;
    Object& o = c.gameObject();
    const bool live = c.enabled() && o.activeInHierarchy();
    if (!live) {
        if (!c.fixtures_.empty() || c.ownBody_) dropFixtures(c);
        c.dirty_ = false;
        return;
    }
    Rigidbody2D* rb = o.getComponentInParent<Rigidbody2D>();
    // A body that is not in this simulation yet counts as none. The collider gets a static body
    // for now and moves over once applyBody() creates the other and marks the structure dirty.
    if (rb && (!rb->body_ || rb->system_ != this)) rb = nullptr;
    b2Body* target = rb ? rb->body_ : c.ownBody_;
    if (!c.dirty_ && c.body_ && c.body_ == target && c.attachedRb_ == rb) return;
    dropFixtures(c);
    Transform& t = c.transform();
    if (!rb) {
        const Vector3 p = t.position();
        float angle = t.eulerAngles().z / kDegPerRad;
        b2BodyDef def;
        def.type = b2_staticBody;
        if (std::isfinite(p.x) && std::isfinite(p.y)) def.position.Set(p.x, p.y);
        else warnPosition(*this, c);
        def.angle = std::isfinite(angle) ? angle : 0.0f;
        c.ownBody_ = b2_->CreateBody(&def);
        target = c.ownBody_;
    }
    buildFixtures(c, target);
    c.attachedRb_ = rb;
    if (rb) {
        rb->attached_.push_back(&c);
        // The new solid fixtures carry density 1 until applyMass() spreads the body's mass over
        // the shapes again.
        massDirty_.push_back(rb);
        // A sleeping body would miss the new shape's contacts; one made asleep stays so until touched.
        if (rb->body_->GetType() != b2_staticBody && !rb->startsAsleep_) rb->body_->SetAwake(true);
        // The body's own motion is left out, as fixtures ride along with it. A change of scale at
        // the body or above it would then go unseen, so that scale is kept separately.
        c.chainVersion_ = chainVersions(t, &rb->transform());
        c.bakedScale_ = rb->transform().lossyScale();
    } else {
        c.chainVersion_ = chainVersions(t, nullptr);
        c.bakedScale_ = t.lossyScale();
    }
    c.dirty_ = false;
}

void PhysicsSystem::buildFixtures(Collider2D& c, b2Body* body) {
    const PhysicsMaterial2D m = c.material();
    b2FixtureDef def;
    def.friction = m.friction;
    def.restitution = m.bounciness;
    def.density = c.isTrigger_ ? 0.0f : 1.0f;
    def.isSensor = c.isTrigger_;
    // Each fixture made from this definition carries the pointer that colliderOf() reads back.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    ShapeBuilder builder(c.transform(), *body, def, c.fixtures_);
    c.buildShapes(builder);
    c.body_ = body;
    if (builder.outOfRange() > 0)
        Log::warningOnce(onceKey("extent", c),
                         "collider on '" + c.gameObject().name() + "': a shape reaching more than " +
                             std::to_string(static_cast<int>(ShapeBuilder::kMaxExtent)) +
                             " units from its body (size, offset or scale too large for the physics) was left out");
    if (builder.unbalanced() > 0)
        Log::warningOnce(onceKey("inertia", c),
                         "collider on '" + c.gameObject().name() +
                             "': a shape too far from its body's centre for its size (the body's turning inertia "
                             "cancels out) was left out");
    // What remains after the two reasons above is reported as too small or not finite: 3 skipped
    // with 1 out of range and 1 unbalanced leaves 1.
    if (builder.skipped() > builder.outOfRange() + builder.unbalanced())
        Log::warningOnce(onceKey("degenerate", c),
                         "collider on '" + c.gameObject().name() + "': a shape too small or not finite was left out");
}

void PhysicsSystem::dropFixtures(Collider2D& c) {
    // Destroying a fixture frees its contacts, while pairs still waiting to be sent may point to
    // them; their points are read first.
    beforeContactChange();
    if (c.body_)
        for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
    c.fixtures_.clear();
    c.body_ = nullptr;
    if (c.ownBody_) {
        b2_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
    // The body's mass has to be spread again over the shapes that are left.
    if (Rigidbody2D* rb = c.attachedRb_) {
        auto& list = rb->attached_;
        list.erase(std::remove(list.begin(), list.end(), &c), list.end());
        massDirty_.push_back(rb);
        c.attachedRb_ = nullptr;
    }
}

void PhysicsSystem::syncColliders() {
    for (Collider2D* cp : colliders_) {
        Collider2D& c = *cp;
        // Without fixtures there is nothing to keep up, and a dirty collider is already due for a
        // rebuild.
        if (!c.body_ || c.dirty_) continue;
        Transform& t = c.transform();
        if (Rigidbody2D* rb = c.attachedRb_) {
            const uint64_t chain = chainVersions(t, &rb->transform());
            // Offset and scale are baked into the shapes, so a change between collider and body,
            // or of the body's scale, means new fixtures.
            if (chain != c.chainVersion_ || !sameScale(rb->transform().lossyScale(), c.bakedScale_)) {
                c.dirty_ = true;
                attach(c);
            }
            continue;
        }
        const uint64_t chain = chainVersions(t, nullptr);
        if (chain == c.chainVersion_) continue;
        // A collider without a body that merely moved keeps its fixtures and has its static body
        // placed anew; a new scale means a rebuild.
        if (!sameScale(t.lossyScale(), c.bakedScale_)) {
            c.dirty_ = true;
            attach(c);
            continue;
        }
        const Vector3 p = t.position();
        const float angle = t.eulerAngles().z / kDegPerRad;
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(angle)) {
            c.ownBody_->SetTransform(b2Vec2(p.x, p.y), angle);
            wakeAround(*c.ownBody_);
        } else {
            warnPosition(*this, c);
        }
        // Noted even when the position was refused, so the same bad pose is not handled again
        // until something changes.
        c.chainVersion_ = chain;
    }
}

// Box2D updates a contact only when one of its bodies is awake: a static shape moved onto a
// sleeping body would never meet it, so the bodies under its new place are woken.
void PhysicsSystem::wakeAround(b2Body& moved) {
    for (b2Fixture* f = moved.GetFixtureList(); f; f = f->GetNext()) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, moved.GetTransform(), 0);
        scratchFixtures_.clear();
        CollectAabb collect(scratchFixtures_);
        b2_->QueryAABB(&collect, box);
        // Boxes alone decide here: waking a body that turns out not to touch costs little, while
        // one left out would sleep on.
        for (b2Fixture* g : scratchFixtures_)
            if (g->GetBody()->GetType() != b2_staticBody && !g->GetBody()->IsAwake()) g->GetBody()->SetAwake(true);
    }
}

// ---- removal ------------------------------------------------------------------------------------

void PhysicsSystem::takeOut(Collider2D& c, bool sendExits) {
    if (c.system_ != this) return;
    if (locked()) {
        // Nothing may be destroyed inside the Box2D step. The collider is listed, and the sync
        // after the step drops its fixtures if it is off by then.
        colliderDirty(c);
        return;
    }
    dropFixtures(c);
    // With no live pair, whatever the list still holds is stale.
    if (c.livePairs_ == 0) {
        c.pairSlots_.clear();
        return;
    }
    // The collider's own list of slots, not the whole pair list: taking a pile of n overlapping
    // colliders down cost n scans of n^2 / 2 pairs. Entries may be stale (the pair ended from
    // its other side, the slot taken again): only a live pair that names this collider counts.
    std::vector<Pair> ended;
    for (const uint32_t slot : c.pairSlots_) {
        Pair& p = pairs_[slot];
        if (p.id == 0 || (p.key.a != &c && p.key.b != &c)) continue;
        if (sendExits) {
            ended.push_back(p);
            // An exit carries no points, and dropFixtures() has already freed the contacts behind
            // the pending ones.
            ended.back().pointCount = 0;
            ended.back().pendingCount = 0;
        }
        // order_ still names this slot. If a new pair took it now, the slot would stand in order_
        // twice and the pair would be sent twice.
        endPair(slot, /*slotReusable=*/false);
    }
    c.pairSlots_.clear();
    // Oldest pair first, as the step's own exits go.
    std::sort(ended.begin(), ended.end(), [](const Pair& x, const Pair& y) { return x.id < y.id; });
    if (dispatching_) {
        // Inside a handler: the event being sent goes out whole first, then these exits.
        deferredExits_.insert(deferredExits_.end(), ended.begin(), ended.end());
        return;
    }
    // Outside a dispatch the exits go out at once; npos says that there is no live slot to read
    // points from.
    for (const Pair& p : ended) deliverPair(p, EventKind::Exit, PairTable::npos);
}

// Takes a pair out of the index and out of both colliders' counts, then marks its slot empty with
// id 0. The colliders' own slot lists are left alone, which is why their readers check both id and
// key.
void PhysicsSystem::endPair(uint32_t slot, bool slotReusable) {
    Pair& p = pairs_[slot];
    pairIndex_.erase(p.key);
    --p.key.a->livePairs_;
    --p.key.b->livePairs_;
    p.id = 0;
    p.pendingCount = 0;
    // A slot still listed in order_ is freed once the next dispatch has dropped it from there.
    (slotReusable ? freeSlots_ : unlistedSlots_).push_back(slot);
}

void PhysicsSystem::bodyLeaving(Rigidbody2D& rb) {
    beforeContactChange();
    // Box2D would free the body's joints with it; take them out first so no component keeps one.
    if (rb.body_)
        for (Joint2D* j : joints_)
            if (j->joint_ && (j->joint_->GetBodyA() == rb.body_ || j->joint_->GetBodyB() == rb.body_)) {
                b2_->DestroyJoint(j->joint_);
                j->joint_ = nullptr;
                // Listed again so that the next applyJoints() looks at it: it waits for its
                // missing body, or stays broken if its connected body is gone.
                jointDirty(*j);
            }
    // A copy, because dropFixtures() takes each collider out of rb.attached_ as the loop runs.
    std::vector<Collider2D*> attached = rb.attached_;
    for (Collider2D* c : attached) {
        dropFixtures(*c);
        // The next sync finds these colliders another body further up or gives them static ones of
        // their own.
        colliderDirty(*c);
    }
    if (rb.body_) b2_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    rb.attached_.clear();
    structureDirty_ = true;
}

void PhysicsSystem::onComponentRemoved(Component& comp) {
    if (auto* c = dynamic_cast<Collider2D*>(&comp)) {
        if (c->system_ != this) return;
        takeOut(*c, false);
        colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
        // The lists hold bare pointers, so the component must be off each of them before it is
        // freed. With system_ null, later calls such as colliderDirty() no longer list it.
        dirtyColliders_.erase(std::remove(dirtyColliders_.begin(), dirtyColliders_.end(), c), dirtyColliders_.end());
        c->system_ = nullptr;
    } else if (auto* j = dynamic_cast<Joint2D*>(&comp)) {
        if (j->system_ != this) return;
        if (j->joint_) b2_->DestroyJoint(j->joint_);
        j->joint_ = nullptr;
        joints_.erase(std::remove(joints_.begin(), joints_.end(), j), joints_.end());
        waitingJoints_.erase(std::remove(waitingJoints_.begin(), waitingJoints_.end(), j), waitingJoints_.end());
        dirtyJoints_.erase(std::remove(dirtyJoints_.begin(), dirtyJoints_.end(), j), dirtyJoints_.end());
        j->system_ = nullptr;
    } else if (auto* rb = dynamic_cast<Rigidbody2D*>(&comp)) {
        if (rb->system_ != this) return;
        bodyLeaving(*rb);
        bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), rb), bodies_.end());
        dirtyBodies_.erase(std::remove(dirtyBodies_.begin(), dirtyBodies_.end(), rb), dirtyBodies_.end());
        // bodyLeaving() itself puts the body on this list through dropFixtures(), so the erase has
        // to come after it.
        massDirty_.erase(std::remove(massDirty_.begin(), massDirty_.end(), rb), massDirty_.end());
        rb->system_ = nullptr;
    }
}

// Just a flag, so that many changes in a row cost one pass at the next sync.
void PhysicsSystem::onActiveChanged(Object&) { structureDirty_ = true; }
void PhysicsSystem::onParentChanged(Object&) { structureDirty_ = true; }

void PhysicsSystem::onLayerChanged(Object& o) {
    // The filter reads the layer through the collider's object, so contacts of this object's
    // colliders need a new answer.
    for (Collider2D* c : colliders_)
        if (&c->gameObject() == &o) refilter(*c);
}

// ---- joints -------------------------------------------------------------------------------------

void PhysicsSystem::addJoint(Joint2D& j) {
    joints_.push_back(&j);
    jointDirty(j);
}

void PhysicsSystem::jointDirty(Joint2D& j) {
    j.dirty_ = true;
    if (!j.listedDirty_ && j.system_ == this) {
        j.listedDirty_ = true;
        dirtyJoints_.push_back(&j);
    }
}

// Destroys the Box2D joint but leaves the component registered, so that jointDirty() can bring it
// back later.
void PhysicsSystem::jointOff(Joint2D& j) {
    if (j.system_ != this) return;
    if (locked()) {
        jointDirty(j);
        return;
    }
    if (j.joint_) b2_->DestroyJoint(j.joint_);
    j.joint_ = nullptr;
}

// Makes each listed joint from scratch instead of changing the Box2D joint in place. As the list
// is swapped out and listedDirty_ cleared, a joint marked again during the loop lands on the fresh
// list.
void PhysicsSystem::applyJoints() {
    // The two lists trade buffers, so a joint rebuilt every step (a winch's rope) costs no allocation.
    std::vector<Joint2D*>& work = jointWork_;
    work.clear();
    work.swap(dirtyJoints_);
    for (Joint2D* jp : work) {
        Joint2D& j = *jp;
        j.listedDirty_ = false;
        if (j.joint_) b2_->DestroyJoint(j.joint_);
        j.joint_ = nullptr;
        j.dirty_ = false;
        if (!j.enabled() || !j.gameObject().activeInHierarchy()) continue;
        Rigidbody2D* own = j.gameObject().getComponent<Rigidbody2D>();
        Rigidbody2D* other = j.connected_.get();
        if (!other && j.connected_.wasSet()) continue; // its connected body is gone: the joint is broken
        // Both pointers are null when there is no body at all, hence the extra test of own; that
        // case is handled further down.
        if (other == own && own) {
            Log::warningOnce(onceKey("joint-self", j),
                             "joint on '" + j.gameObject().name() + "': connected to its own body, left out");
            continue;
        }
        if (!own || !own->body_ || own->system_ != this || (other && (!other->body_ || other->system_ != this))) {
            if (!own)
                Log::warningOnce(onceKey("joint-body", j),
                                 "joint on '" + j.gameObject().name() + "': needs a Rigidbody2D on its object");
            // Made once both bodies are in the simulation (a body added or switched on retries it).
            if (std::find(waitingJoints_.begin(), waitingJoints_.end(), &j) == waitingJoints_.end())
                waitingJoints_.push_back(&j);
            continue;
        }
        // With no connected body set, the joint is tied to the fixed ground body, in effect to the
        // world.
        b2Body& a = other ? *other->body_ : *ground_;
        b2Body& b = *own->body_;
        // The angle between the bodies is taken once, when the joint is first made: 0.5 and 0.2
        // radians give 0.3. A rebuild keeps it, so the bend of the moment does not become the new
        // reference.
        if (!j.hasReference_) {
            j.hasReference_ = true;
            j.referenceAngle_ = b.GetAngle() - a.GetAngle();
        }
        j.joint_ = j.create(*b2_, a, b);
        // The anchors are read from the finished joint, so it is made first and destroyed again if
        // they will not do.
        if (j.joint_ && !anchorsUsable(*j.joint_)) {
            b2_->DestroyJoint(j.joint_);
            j.joint_ = nullptr;
            Log::warningOnce(onceKey("joint-anchor", j),
                             "joint on '" + j.gameObject().name() + "': an anchor is not finite or lies more than " +
                                 std::to_string(static_cast<long long>(kMaxAnchorReach)) +
                                 " units from its body, left out");
        }
    }
}

// Anchors far beyond any level (an anchor of 3e38 scaled by 2 is infinite) make the joint's
// solver produce NaN poses.
bool PhysicsSystem::anchorsUsable(b2Joint& joint) {
    // Measured from each body's position, so a joint far from the origin is judged by its reach
    // and not by its place. IsValid() is false for NaN and infinity.
    const b2Vec2 a = joint.GetAnchorA() - joint.GetBodyA()->GetPosition();
    const b2Vec2 b = joint.GetAnchorB() - joint.GetBodyB()->GetPosition();
    return a.IsValid() && b.IsValid() && std::fabs(a.x) <= kMaxAnchorReach && std::fabs(a.y) <= kMaxAnchorReach &&
           std::fabs(b.x) <= kMaxAnchorReach && std::fabs(b.y) <= kMaxAnchorReach;
}

// ---- stepping -----------------------------------------------------------------------------------

void PhysicsSystem::onPhysicsStep(World&, float fixedDeltaTime) {
    if (simulationMode == SimulationMode2D::FixedUpdate) step(fixedDeltaTime);
}

void PhysicsSystem::onAfterUpdate(World&, float deltaTime) {
    if (simulationMode == SimulationMode2D::Update && deltaTime > 0) step(deltaTime);
}

void PhysicsSystem::step(float dt) {
    // Handlers run while the event lists and pair slots are being walked; a nested step would
    // change them underneath.
    if (stepping_ || dispatching_) {
        Log::warning("physics: a step was asked for while one is running; ignored");
        return;
    }
    // Written as !(dt > 0) so that NaN is turned away too; dt <= 0 would be false for it.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    stepping_ = true;
    sync();
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b || !b->IsEnabled()) {
            // Move requests made to a disabled body are dropped, not kept for later.
            rb->hasMove_ = rb->hasMoveRotation_ = false;
            continue;
        }
        rb->moved_ = rb->hasMove_ || rb->hasMoveRotation_;
        if (rb->moved_ && b->GetType() != b2_staticBody) {
            // A move request becomes the velocity that would reach the target in this one step, so
            // the body still meets what is in its way. From x = 1 to 1.5 with dt 0.02 that is 0.5
            // / 0.02 = 25 units per second. The velocity before it is saved and put back after the
            // step.
            const b2Vec2 v = b->GetLinearVelocity();
            rb->savedVelocity_ = Vector2(v.x, v.y);
            rb->savedAngular_ = b->GetAngularVelocity();
            if (rb->hasMove_)
                b->SetLinearVelocity((1.0f / dt) * (b2Vec2(rb->moveTarget_.x, rb->moveTarget_.y) - b->GetPosition()));
            if (rb->hasMoveRotation_) {
                // The shortest way round: from 350 to 10 degrees the body turns by +20, not by
                // -340.
                const float d = std::remainder(rb->moveRotationTarget_ / kDegPerRad - b->GetAngle(), 2.0f * b2_pi);
                b->SetAngularVelocity(d / dt);
            }
            b->SetAwake(true);
        }
        rb->hasMove_ = rb->hasMoveRotation_ = false;
        const int bits = static_cast<int>(rb->constraints_);
        // Bits 1 and 2 freeze the x and y position. Frozen rotation is left to Box2D through the
        // fixed rotation set in applyBody().
        if (bits & 3) {
            // Contacts may still push the body along a frozen axis during the solve, so its place
            // is kept to go back to.
            rb->frozenX_ = b->GetPosition().x;
            rb->frozenY_ = b->GetPosition().y;
            b2Vec2 v = b->GetLinearVelocity();
            if (bits & 1) v.x = 0;
            if (bits & 2) v.y = 0;
            b->SetLinearVelocity(v);
        }
    }
    b2_->Step(dt, kVelocityIterations, kPositionIterations);
    // From now on a new shape may wake these bodies like any other.
    for (Rigidbody2D* rb : bodies_) rb->startsAsleep_ = false;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b || !b->IsEnabled()) continue;
        if (rb->moved_) {
            rb->moved_ = false;
            b->SetLinearVelocity(b2Vec2(rb->savedVelocity_.x, rb->savedVelocity_.y));
            b->SetAngularVelocity(rb->savedAngular_);
        }
        const int bits = static_cast<int>(rb->constraints_);
        if (bits & 3) {
            b2Vec2 p = b->GetPosition();
            b2Vec2 v = b->GetLinearVelocity();
            if (bits & 1) {
                p.x = rb->frozenX_;
                v.x = 0;
            }
            if (bits & 2) {
                p.y = rb->frozenY_;
                v.y = 0;
            }
            // Moved back only if it drifted, since SetTransform() also updates the broad phase.
            if (p.x != b->GetPosition().x || p.y != b->GetPosition().y) b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
    }
    // The stamp for pairs: those found touching now get this number, and a pair left with an older
    // one has ended.
    ++stepCount_;
    // Settings changed while Box2D was locked, put off by bodyDirty().
    for (Rigidbody2D* rb : dirtyBodies_) applyBody(*rb);
    dirtyBodies_.clear();
    // Asked before writeBack(), whose own writes move the epoch on: true means that nothing else
    // was waiting to be synced.
    const bool wasInStep = world_.transformEpoch() == syncedEpoch_ && !structureDirty_ && dirtyColliders_.empty() &&
                           dirtyJoints_.empty();
    if (!writeBack() && wasInStep) syncedEpoch_ = world_.transformEpoch(); // only leaf bodies moved: nothing follows them
    // Has to come before collectPairs(): a rebuild here frees contacts, and the pairs keep
    // pointers to the contacts they find.
    sync();
    collectPairs();
    stepping_ = false;
    dispatch();
}

// Copies the poses that the step changed into the transforms. Returns true if a moved object has
// children, because bodies and colliders below it may then need another sync.
bool PhysicsSystem::writeBack() {
    bool movedParents = false;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        const b2Vec2 p = b->GetPosition();
        const float a = b->GetAngle();
        // Compared exactly with the last pose written, so a resting body leaves its transform and
        // the world's epoch alone.
        if (p.x == rb->writtenX_ && p.y == rb->writtenY_ && a == rb->writtenAngle_) continue;
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(a) || !b->GetLinearVelocity().IsValid() ||
            !std::isfinite(b->GetAngularVelocity())) {
            stopBroken(*rb);
            continue;
        }
        Transform& t = rb->transform();
        if (p.x != rb->writtenX_ || p.y != rb->writtenY_) {
            const Vector3 cur = t.position();
            t.setPosition(Vector3(p.x, p.y, cur.z));
        }
        if (a != rb->writtenAngle_) {
            const Quaternion q = t.rotation();
            // A quaternion holds half the angle: a body turned by pi / 2 gets z and w of about
            // 0.707.
            if (q.x == 0 && q.y == 0) {
                // Turned about z only (the usual case): one sine and cosine, no Euler read-back.
                t.setRotation(Quaternion(0, 0, std::sin(0.5f * a), std::cos(0.5f * a)));
            } else {
                const Vector3 e = t.eulerAngles();
                t.setRotation(Quaternion::Euler(e.x, e.y, a * kDegPerRad));
            }
        }
        rb->writtenX_ = p.x;
        rb->writtenY_ = p.y;
        rb->writtenAngle_ = a;
        // Noted after the writes, so that syncBodies() does not take them for moves by game code.
        // If a parent body is written later in this loop, the chain differs again and the next
        // sync puts a dynamic child back to its own pose.
        rb->ownVersion_ = t.version();
        rb->chainVersion_ = ancestorVersions(t);
        if (t.childCount() > 0) movedParents = true;
    }
    return movedParents;
}

// Appends a new pair's slot to a collider's list; a list grown well past the collider's live
// pairs (entries of pairs that ended from the other side) is pruned first.
void PhysicsSystem::listSlot(Collider2D& c, uint32_t slot) {
    auto& list = c.pairSlots_;
    // Waiting for 16 entries and more than twice the live count spreads the cost of pruning over
    // many appends. With 5 live pairs a list of 16 is pruned; with 8 it is not, as 16 > 16 is
    // false.
    if (list.size() >= 16 && list.size() > 2 * static_cast<size_t>(c.livePairs_)) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](uint32_t s) {
                                      const Pair& p = pairs_[s];
                                      return p.id == 0 || (p.key.a != &c && p.key.b != &c);
                                  }),
                   list.end());
    }
    list.push_back(slot);
}

// A pose or velocity that went non-finite in the step is never handed on: the body goes back to
// its last finite pose, stopped, and the transform keeps that pose.
void PhysicsSystem::stopBroken(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    // The written values were checked to be finite before they were stored, so there is a usable
    // pose to go back to.
    b->SetTransform(b2Vec2(rb.writtenX_, rb.writtenY_), rb.writtenAngle_);
    b->SetLinearVelocity(b2Vec2(0, 0));
    b->SetAngularVelocity(0);
    Log::warningOnce(onceKey("pose", rb), "Rigidbody2D on '" + rb.gameObject().name() +
                                              "': its pose became non-finite; the body is stopped at its last pose");
}

// ---- contact pairs and events -------------------------------------------------------------------

void PhysicsSystem::notePair(Collider2D* x, Collider2D* y, bool trigger, b2Contact* contact) {
    // Ordering by serial gives the same key whichever fixture Box2D names first: serials 9 and 4
    // make the collider with 4 the pair's a either way.
    const bool swap = y->serial() < x->serial();
    PairKey key{swap ? y : x, swap ? x : y, trigger};
    const uint32_t found = pairIndex_.find(key);
    Pair* p;
    if (found == PairTable::npos) {
        uint32_t slot;
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            slot = static_cast<uint32_t>(pairs_.size());
            pairs_.emplace_back();
        }
        // Taken after pairs_ may have grown, since growing moves the elements.
        p = &pairs_[slot];
        *p = Pair{};
        p->key = key;
        // Slots are used again but each new pair gets the next id, so slot and id together tell
        // whether a stored event still means this pair. Id 0 marks an empty slot.
        p->id = nextPairId_++;
        p->fresh = true;
        // Counted before listSlot(), which weighs the list's length against this number.
        ++key.a->livePairs_;
        ++key.b->livePairs_;
        listSlot(*key.a, slot);
        listSlot(*key.b, slot);
        pairIndex_.insert(key, slot);
        order_.push_back(slot);
    } else {
        p = &pairs_[found];
    }
    // The pair's first sighting in this step wipes the old counts; further contacts of the same
    // two colliders add up. Contacts with 2 and 1 points give a contactCount of 3.
    if (p->seenStep != stepCount_) {
        p->seenStep = stepCount_;
        p->contactCount = 0;
        p->pointCount = 0;
        p->pendingCount = 0;
    }
    if (!contact || trigger) return;
    const int n = contact->GetManifold()->pointCount;
    // Goes on counting past kPendingContacts, so contactCount can be higher than the number of
    // points handed out.
    p->contactCount += n;
    // The points are worked out only when the pair's event is sent (most pairs are stays nobody reads).
    if (n > 0 && p->pendingCount < kPendingContacts) p->pending[static_cast<size_t>(p->pendingCount++)] = contact;
}

// Turns the stored contacts into points, normals and separations. They must still exist at that
// time; afterwards pendingCount is 0, so a second call does nothing.
void PhysicsSystem::resolvePoints(Pair& p) const {
    for (int k = 0; k < p.pendingCount; ++k) {
        b2Contact* contact = p.pending[static_cast<size_t>(k)];
        const b2Manifold* m = contact->GetManifold();
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        // Box2D's normal points from fixture A to B; ours from the pair's b toward its a.
        const bool aIsFixtureA = colliderOf(contact->GetFixtureA()) == p.key.a;
        const b2Vec2 n = aIsFixtureA ? -wm.normal : wm.normal;
        for (int i = 0; i < m->pointCount && p.pointCount < Collision2D::kMaxContacts; ++i) {
            ContactPoint2D& cp = p.points[static_cast<size_t>(p.pointCount++)];
            cp.point = Vector2(wm.points[i].x, wm.points[i].y);
            cp.normal = Vector2(n.x, n.y);
            cp.separation = wm.separations[i];
        }
        // One relative velocity stands for the whole pair: that of a as seen from b, at the first
        // point of the first contact, with the velocities the bodies have when it is read.
        if (k == 0 && m->pointCount > 0) {
            const b2Vec2 va = p.key.a->body_->GetLinearVelocityFromWorldPoint(wm.points[0]);
            const b2Vec2 vb = p.key.b->body_->GetLinearVelocityFromWorldPoint(wm.points[0]);
            p.relVelocity = Vector2(va.x - vb.x, va.y - vb.y);
        }
    }
    p.pendingCount = 0;
}

void PhysicsSystem::beforeContactChange() {
    // A handler is about to let Box2D free contacts: read the points of the pairs still to be sent.
    if (!dispatching_ || pointsSettled_) return;
    // Once per dispatch is enough, as no step can add pending contacts meanwhile.
    pointsSettled_ = true;
    for (uint32_t slot : order_) resolvePoints(pairs_[slot]);
}

void PhysicsSystem::collectPairs() {
    for (b2Contact* c = b2_->GetContactList(); c; c = c->GetNext()) {
        // Box2D lists a contact as soon as the two boxes meet; it counts here only once the shapes
        // touch.
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        Collider2D* a = colliderOf(c->GetFixtureA());
        Collider2D* b = colliderOf(c->GetFixtureB());
        if (!a || !b || a == b) continue;
        notePair(a, b, c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor(), c);
    }
    detectKinematicTriggers();
}

// Box2D makes no contact unless a body is dynamic; trigger overlaps with a kinematic body on one
// side and a kinematic or static one on the other are found here.
void PhysicsSystem::detectKinematicTriggers() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (!body || !body->IsEnabled() || body->GetType() != b2_kinematicBody) continue;
        for (Collider2D* c : rb->attached_) {
            for (b2Fixture* f : c->fixtures_) {
                b2AABB box;
                f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
                scratchFixtures_.clear();
                CollectAabb collect(scratchFixtures_);
                b2_->QueryAABB(&collect, box);
                for (b2Fixture* g : scratchFixtures_) {
                    b2Body* other = g->GetBody();
                    // Pairs with a dynamic body have Box2D contacts and were noted by
                    // collectPairs().
                    if (other == body || other->GetType() == b2_dynamicBody) continue;
                    // Without a dynamic body there are no collisions to report, just overlaps with
                    // a trigger.
                    if (!f->IsSensor() && !g->IsSensor()) continue;
                    Collider2D* oc = colliderOf(g);
                    // QueryAABB() knows nothing of layers, so the filter is asked by hand.
                    if (!oc || oc == c || !filter_->ShouldCollide(f, g)) continue;
                    // Two kinematic sides would find the same overlap twice: the older collider tests it.
                    if (other->GetType() == b2_kinematicBody && oc->serial() < c->serial()) continue;
                    if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), other->GetTransform()))
                        continue;
                    // Several fixtures of the same two colliders may overlap; notePair() folds
                    // them into one pair.
                    notePair(c, oc, true, nullptr);
                }
            }
        }
    }
}

// Sorts all pairs into events first and sends them afterwards. order_ keeps pairs in the order
// they began, so events go out in that order, and it is closed up in place as ended pairs drop
// out.
void PhysicsSystem::dispatch() {
    dispatching_ = true;
    pointsSettled_ = false;
    events_.clear();
    exits_.clear();
    size_t keep = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
        const uint32_t slot = order_[i];
        Pair& p = pairs_[slot];
        if (p.id == 0) continue; // ended by a collider taken out; its exit went out then
        if (p.seenStep == stepCount_) {
            events_.push_back(Event{p.fresh ? EventKind::Enter : EventKind::Stay, slot, p.id});
            p.fresh = false;
            order_[keep++] = slot;
        } else {
            // An exit's index points into exits_, not pairs_: the slot is given up at once, and
            // the pair's data lives on in this copy.
            events_.push_back(Event{EventKind::Exit, static_cast<uint32_t>(exits_.size()), p.id});
            exits_.push_back(p);
            exits_.back().pointCount = 0; // no points on leaving, only the last contact count
            exits_.back().pendingCount = 0;
            endPair(slot);
        }
    }
    order_.resize(keep);
    // order_ no longer names these slots, so new pairs may take them.
    freeSlots_.insert(freeSlots_.end(), unlistedSlots_.begin(), unlistedSlots_.end());
    unlistedSlots_.clear();
    // Handlers cannot start a step here, so these lists stay as they are while they run; no object
    // or component is freed before the end of the frame, so the pairs' colliders stay valid.
    for (size_t i = 0; i < events_.size(); ++i) {
        deliver(events_[i]);
        // Exits caused by one event's handlers go out before the next event starts.
        flushDeferredExits();
    }
    dispatching_ = false;
}

void PhysicsSystem::flushDeferredExits() {
    // Index loop: an exit's handler may end more pairs.
    for (size_t k = 0; k < deferredExits_.size(); ++k) {
        // A copy, because a handler may add to the list and so move its storage.
        const Pair p = deferredExits_[k];
        deliverPair(p, EventKind::Exit, PairTable::npos);
    }
    deferredExits_.clear();
}

void PhysicsSystem::deliver(const Event& e) {
    if (e.kind == EventKind::Exit) {
        deliverPair(exits_[e.index], EventKind::Exit, PairTable::npos);
        return;
    }
    if (!live(e.index, e.pairId)) return; // ended by an earlier handler
    deliverPair(pairs_[e.index], e.kind, e.index);
}

// Sends one event to both sides, a first. For an enter or stay the collision gets the slot and id,
// by which its points can be fetched on demand through contactPoints(); an exit comes with npos
// and has none.
void PhysicsSystem::deliverPair(const Pair& p, EventKind kind, uint32_t liveSlot) {
    // Read everything first: a handler may end the pair. Its exit then waits until this event has
    // reached both sides, so every side hears enter before exit.
    Collider2D& a = *p.key.a;
    Collider2D& b = *p.key.b;
    const uint64_t id = p.id;
    const bool trigger = p.key.trigger;
    Collision2D col;
    if (!trigger) {
        col.collider = &b;
        col.otherCollider = &a;
        col.contactCount = p.contactCount;
        if (liveSlot != PairTable::npos) {
            col.system_ = this;
            col.slot_ = liveSlot;
            col.pairId_ = id;
            col.resolved_ = false;
        }
    }
    deliverSide(a, b, trigger, kind, col);
    if (!trigger) {
        // The second side sees the same collision from its own end. Clearing resolved_ has the
        // points of a live pair fetched again, this time with flip_ set.
        std::swap(col.collider, col.otherCollider);
        col.flip_ = true;
        col.resolved_ = liveSlot == PairTable::npos;
        if (liveSlot != PairTable::npos && !live(liveSlot, id)) {
            // Ended by the first side's handler: its points were read before Box2D let go of them.
            const Pair& ended = pairs_[liveSlot];
            col.resolved_ = true;
            col.points_ = std::min(ended.pointCount, Collision2D::kMaxContacts);
            for (int i = 0; i < col.points_; ++i) {
                ContactPoint2D cp = ended.points[static_cast<size_t>(i)];
                cp.normal = Vector2(-cp.normal.x, -cp.normal.y);
                col.contacts_[static_cast<size_t>(i)] = cp;
            }
            col.relativeVelocity_ = Vector2(-ended.relVelocity.x, -ended.relVelocity.y);
        }
    }
    deliverSide(b, a, trigger, kind, col);
}

void PhysicsSystem::contactPoints(uint32_t slot, uint64_t pairId, bool flip,
                                  std::array<ContactPoint2D, Collision2D::kMaxContacts>& out, int& count,
                                  Vector2& relativeVelocity) const {
    // Cleared first, so a collision kept and asked after the dispatch gets no points and zero
    // velocity.
    count = 0;
    relativeVelocity = Vector2();
    // Only while the step's events are being sent: later the contacts may be gone.
    if (!dispatching_ || slot >= pairs_.size() || !live(slot, pairId)) return;
    Pair& p = pairs_[slot];
    resolvePoints(p);
    count = std::min(p.pointCount, Collision2D::kMaxContacts);
    for (int i = 0; i < count; ++i) {
        ContactPoint2D cp = p.points[static_cast<size_t>(i)];
        // Points are stored as seen from a; for b the normals and the velocity are turned round.
        if (flip) cp.normal = Vector2(-cp.normal.x, -cp.normal.y);
        out[static_cast<size_t>(i)] = cp;
    }
    relativeVelocity = flip ? Vector2(-p.relVelocity.x, -p.relVelocity.y) : p.relVelocity;
}

// Calls the handlers on the collider's object and, if the body sits on another object, on that one
// too. When both are the same object the second target stays null, so it does not hear the event
// twice.
void PhysicsSystem::deliverSide(Collider2D& self, Collider2D& other, bool trigger, EventKind kind,
                                const Collision2D& col) {
    Object* targets[2] = {&self.gameObject(), nullptr};
    if (Rigidbody2D* rb = self.attachedRigidbody())
        if (&rb->gameObject() != targets[0]) targets[1] = &rb->gameObject();
    for (Object* o : targets) {
        // Tested as each target's turn comes, since a handler on the first may have switched off
        // the second.
        if (!o || !o->activeInHierarchy() || o->isDestroying()) continue;
        // Index loop: a handler may add components.
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            if (trigger) {
                switch (kind) {
                case EventKind::Enter: c.onTriggerEnter(other); break;
                case EventKind::Stay: c.onTriggerStay(other); break;
                case EventKind::Exit: c.onTriggerExit(other); break;
                }
            } else {
                switch (kind) {
                case EventKind::Enter: c.onCollisionEnter(col); break;
                case EventKind::Stay: c.onCollisionStay(col); break;
                case EventKind::Exit: c.onCollisionExit(col); break;
                }
            }
        }
    }
}

// ---- queries ------------------------------------------------------------------------------------

namespace {

// Keeps the nearest hit of each collider, nearest first (stable for equal distances).
void nearestPerCollider(std::vector<RaycastHit2D>& hits) {
    // Once sorted, the first hit of a collider is its nearest and later ones are dropped: A at 2,
    // B at 3 and A at 5 leave A at 2 and B at 3.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    size_t keep = 0;
    for (size_t i = 0; i < hits.size(); ++i) {
        bool seen = false;
        for (size_t k = 0; k < keep && !seen; ++k) seen = hits[k].collider.get() == hits[i].collider.get();
        if (!seen) hits[keep++] = hits[i];
    }
    hits.resize(keep);
}

} // namespace

// The test that point, ray and shape queries share. A mask of 0b100 lets through layer 2 alone,
// and triggers pass only while queriesHitTriggers is on.
bool PhysicsSystem::accepts(const Collider2D* c, int mask) const {
    if (!c || c->system_ != this) return false;
    if (!((static_cast<unsigned>(mask) >> (c->gameObject().layer() & 31)) & 1u)) return false;
    return queriesHitTriggers || !c->isTrigger_;
}

int PhysicsSystem::overlapPoint(Vector2 p, int mask, bool all, std::vector<Collider2D*>& out) {
    out.clear();
    if (!finite2(p)) {
        Log::warning("physics: refused a point query at a non-finite point");
        return 0;
    }
    // Changes made since the last sync would otherwise be missing from the answer.
    sync();
    b2AABB box;
    // The broad phase wants a box, so the point gets 0.0001 on each side; TestPoint() then decides
    // exactly.
    box.lowerBound.Set(p.x - 1e-4f, p.y - 1e-4f);
    box.upperBound.Set(p.x + 1e-4f, p.y + 1e-4f);
    scratchFixtures_.clear();
    CollectAabb collect(scratchFixtures_);
    b2_->QueryAABB(&collect, box);
    for (b2Fixture* f : scratchFixtures_) {
        Collider2D* c = colliderOf(f);
        if (!accepts(c, mask) || !f->TestPoint(b2Vec2(p.x, p.y))) continue;
        // A collider with several fixtures around the point is reported once.
        if (std::find(out.begin(), out.end(), c) != out.end()) continue;
        out.push_back(c);
        if (!all) break;
    }
    return static_cast<int>(out.size());
}

namespace {

// One walk of the broad phase per ray: the layer filter runs before any shape test, and the
// start-inside test rides along (a collider holding the origin always has a leaf on the ray).
struct RayWalker {
    const PhysicsSystem& sys;
    const b2BroadPhase& broadPhase;
    int mask;
    bool all;
    bool startInside;
    b2Vec2 origin;
    b2Vec2 dir;
    float length;
    // Used when all is set; otherwise it may be null and the hit goes to best.
    std::vector<RaycastHit2D>* out;
    RaycastHit2D best;
    bool found = false;

    void record(Collider2D* c, b2Vec2 point, b2Vec2 normal, float fraction) {
        RaycastHit2D h;
        h.collider = c;
        h.point = Vector2(point.x, point.y);
        h.centroid = h.point;
        h.normal = Vector2(normal.x, normal.y);
        h.fraction = fraction;
        h.distance = fraction * length;
        if (all) {
            out->push_back(h);
        } else {
            best = h;
            found = true;
        }
    }

    // Called by Box2D's tree for each leaf the ray may cross. The return value steers the walk: 0
    // ends it, a smaller fraction shortens the ray, and input.maxFraction leaves it as it is.
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        b2Fixture* f = proxy->fixture;
        Collider2D* c = colliderOf(f);
        if (!sys.accepts(c, mask)) return input.maxFraction;
        if (startInside && f->TestPoint(origin)) {
            // There is no surface point for a ray that starts inside, so the origin is reported,
            // with the normal facing back along the ray.
            record(c, origin, -dir, 0.0f);
            return all ? input.maxFraction : 0.0f; // nothing is nearer than the start
        }
        b2RayCastOutput o;
        if (!f->RayCast(&o, input, proxy->childIndex)) return input.maxFraction;
        record(c, input.p1 + o.fraction * (input.p2 - input.p1), o.normal, o.fraction);
        // For a nearest hit the ray is cut at each hit, so a later one replaces best without a
        // compare. On a ray of length 10, a hit at 0.4 leaves 4 units to search.
        return all ? input.maxFraction : o.fraction;
    }
};

} // namespace

int PhysicsSystem::raycast(Vector2 origin, Vector2 dir, float distance, int mask, bool all,
                           std::vector<RaycastHit2D>& out) {
    out.clear();
    // With all set, the hits are written straight into out and the returned hit is empty.
    RaycastHit2D first = raycastFirst(origin, dir, distance, mask, all ? &out : nullptr);
    if (!all && first) out.push_back(first);
    return static_cast<int>(out.size());
}

RaycastHit2D PhysicsSystem::raycastFirst(Vector2 origin, Vector2 dir, float distance, int mask,
                                         std::vector<RaycastHit2D>* all) {
    if (!finite2(origin) || !finite2(dir) || std::isnan(distance)) {
        Log::warning("physics: refused a ray cast with a non-finite origin, direction or distance");
        return {};
    }
    sync();
    const Vector2 d = dir.normalized();
    // A negative distance becomes 0 and an infinite one kMaxCastDistance, which keeps the ray's
    // end point finite.
    float len = std::min(std::max(distance, 0.0f), kMaxCastDistance);
    if (d.x == 0 && d.y == 0) len = 0;
    if (len <= 0) {
        // No segment to walk: only what holds the start point.
        if (!queriesStartInColliders) return {};
        overlapPoint(origin, mask, all != nullptr, scratchColliders_);
        RaycastHit2D h;
        for (Collider2D* c : scratchColliders_) {
            h.collider = c;
            h.point = h.centroid = origin;
            h.normal = Vector2(-d.x, -d.y);
            if (!all) return h;
            all->push_back(h);
        }
        return {};
    }
    RayWalker walker{*this, b2_->GetContactManager().m_broadPhase, mask, all != nullptr, queriesStartInColliders,
                     b2Vec2(origin.x, origin.y), b2Vec2(d.x, d.y), len, all, RaycastHit2D{}};
    b2RayCastInput input;
    input.p1 = walker.origin;
    input.p2 = walker.origin + len * walker.dir;
    input.maxFraction = 1.0f;
    walker.broadPhase.RayCast(&walker, input);
    if (all) {
        // The tree reports hits in its own order and one for each fixture, so they are sorted and
        // thinned here.
        nearestPerCollider(*all);
        return {};
    }
    return walker.found ? walker.best : RaycastHit2D{};
}

int PhysicsSystem::shapeCast(const CastShape& shape, Vector2 dir, float distance, int mask, bool all,
                             std::vector<RaycastHit2D>& out) {
    out.clear();
    if (!finite2(shape.center) || !finite2(shape.size) || !std::isfinite(shape.angle) || !std::isfinite(shape.radius) ||
        !finite2(dir) || std::isnan(distance)) {
        Log::warning("physics: refused a shape cast with a non-finite value");
        return 0;
    }
    sync();
    const Vector2 dn = dir.normalized();
    float len = std::min(std::max(distance, 0.0f), kMaxCastDistance);
    if (dn.x == 0 && dn.y == 0) len = 0;
    const b2Vec2 d(dn.x, dn.y);
    CasterProxy caster(shape);
    // One box around the start and end poses finds what the sweep could touch, and sweep() then
    // tests each fixture. A caster spanning 0 to 1 and cast 5 to the right searches 0 to 6, plus a
    // small margin.
    b2AABB sweptBox = caster.aabb;
    b2AABB endBox = caster.aabb;
    endBox.lowerBound += len * d;
    endBox.upperBound += len * d;
    sweptBox.Combine(endBox);
    sweptBox.lowerBound -= b2Vec2(1e-3f, 1e-3f);
    sweptBox.upperBound += b2Vec2(1e-3f, 1e-3f);
    scratchFixtures_.clear();
    CollectAabb collect(scratchFixtures_);
    b2_->QueryAABB(&collect, sweptBox);
    for (b2Fixture* f : scratchFixtures_) {
        Collider2D* c = colliderOf(f);
        if (!accepts(c, mask)) continue;
        const CastResult r = sweep(caster, d, len, *f);
        // With queriesStartInColliders off, a fixture that the caster already touches at the start
        // is passed over altogether.
        if (!r.hit || (r.startedInside && !queriesStartInColliders)) continue;
        RaycastHit2D h;
        h.collider = c;
        h.distance = r.startedInside ? 0.0f : r.t;
        // A cast of length 0 reports just what it touches at the start, and must not divide by its
        // length.
        h.fraction = len > 0 ? h.distance / len : 0.0f;
        // Where the caster's centre is at the moment of contact, as opposed to the point touched.
        const b2Vec2 centre = caster.xf.p + h.distance * d;
        h.centroid = Vector2(centre.x, centre.y);
        if (r.startedInside) {
            h.point = shape.center;
            h.normal = Vector2(-d.x, -d.y);
        } else {
            h.point = Vector2(r.point.x, r.point.y);
            h.normal = Vector2(r.normal.x, r.normal.y);
        }
        if (all) {
            out.push_back(h);
        } else if (out.empty()) {
            out.push_back(h);
        } else if (h.distance < out[0].distance) {
            // Reached for a strictly nearer hit, so of two at equal distance the first found
            // stays.
            out[0] = h;
        }
    }
    if (all) nearestPerCollider(out);
    return static_cast<int>(out.size());
}

int PhysicsSystem::overlapShape(const CastShape& shape, int mask, bool all, std::vector<Collider2D*>& out) {
    out.clear();
    if (!finite2(shape.center) || !finite2(shape.size) || !std::isfinite(shape.angle) || !std::isfinite(shape.radius)) {
        Log::warning("physics: refused an overlap test with a non-finite value");
        return 0;
    }
    sync();
    CasterProxy caster(shape);
    b2AABB box = caster.aabb;
    // A little slack, so that rounding does not lose a shape that just touches; overlaps() has the
    // final say.
    box.lowerBound -= b2Vec2(1e-4f, 1e-4f);
    box.upperBound += b2Vec2(1e-4f, 1e-4f);
    scratchFixtures_.clear();
    CollectAabb collect(scratchFixtures_);
    b2_->QueryAABB(&collect, box);
    for (b2Fixture* f : scratchFixtures_) {
        Collider2D* c = colliderOf(f);
        if (!accepts(c, mask) || !overlaps(caster, *f)) continue;
        if (std::find(out.begin(), out.end(), c) != out.end()) continue;
        out.push_back(c);
        // Without all, whichever match the tree yields first is returned, not the nearest.
        if (!all) break;
    }
    return static_cast<int>(out.size());
}

} // namespace kestrune::engine
