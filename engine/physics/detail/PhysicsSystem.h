#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/detail/PairTable.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/SimulationMode2D.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;
class b2Joint;
class b2ContactFilter;

namespace kestrune::engine {

class Collider2D;
class Rigidbody2D;
class Joint2D;
class Object;
class World;
struct CastShape;
struct EngineSetup;

// The 2D physics of one world, on Box2D: keeps bodies and fixtures in step with the components
// and transforms, steps the simulation, tracks the live contact pairs and sends their events, and
// answers casts. Game code goes through the components and Physics2D, never through this class.
class PhysicsSystem : public WorldSystem {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    // The world's physics, installed on first use if the world has none yet.
    static PhysicsSystem& of(World& world);
    // Puts the system and its services into a new world (see EngineRegistry).
    static void install(World& world, const EngineSetup& setup);
    // The scene's "physics2D" section: an empty string, or the problem.
    static std::string readSection(World& world, const nlohmann::json& section);
    // The body's velocity in the state dump.
    static void dumpVelocity(const Object& object, nlohmann::json& out);

    // WorldSystem.
    void onPhysicsStep(World&, float fixedDeltaTime) override;
    void onAfterUpdate(World&, float deltaTime) override;
    void onComponentRemoved(Component& c) override;
    void onActiveChanged(Object& o) override;
    void onLayerChanged(Object& o) override;
    void onParentChanged(Object& o) override;

    // Steps by dt: synchronise, simulate, write poses back, send the contact events.
    void step(float dt);
    // Applies pending component changes and transform moves to the simulation.
    void sync();

    // Bodies in the simulation (lone colliders' static ones included).
    int bodyCount() const;

    // Settings.
    Vector2 gravity() const;
    void setGravity(Vector2 g);
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    SimulationMode2D simulationMode = SimulationMode2D::FixedUpdate;
    int layerMask(int layer) const { return layerMasks_[static_cast<size_t>(layer & 31)]; }
    void setLayerMask(int layer, int mask);
    void setIgnoreLayerCollision(int a, int b, bool ignore);

    // Queries (see Physics2D).
    int raycast(Vector2 origin, Vector2 dir, float distance, int mask, bool all, std::vector<RaycastHit2D>& out);
    // The nearest hit; with `all`, every hit goes there instead (nearest first) and the result is empty.
    RaycastHit2D raycastFirst(Vector2 origin, Vector2 dir, float distance, int mask, std::vector<RaycastHit2D>* all);
    int shapeCast(const CastShape& shape, Vector2 dir, float distance, int mask, bool all,
                  std::vector<RaycastHit2D>& out);
    int overlapPoint(Vector2 p, int mask, bool all, std::vector<Collider2D*>& out);
    int overlapShape(const CastShape& shape, int mask, bool all, std::vector<Collider2D*>& out);

    // Whether a query with this layer mask sees the collider.
    bool accepts(const Collider2D* c, int mask) const;

    // Used by the components.
    bool locked() const;
    void addBody(Rigidbody2D& rb);
    void addCollider(Collider2D& c);
    void addJoint(Joint2D& j);
    void colliderDirty(Collider2D& c);
    void bodyDirty(Rigidbody2D& rb);
    void jointDirty(Joint2D& j);
    // Takes the joint out of the simulation now, keeping its definition.
    void jointOff(Joint2D& j);
    void structureChanged() { structureDirty_ = true; }
    // Removes the collider from the simulation now; its live pairs end with exit events when sendExits.
    void takeOut(Collider2D& c, bool sendExits);
    void bodyLeaving(Rigidbody2D& rb);
    uint64_t stepCount() const { return stepCount_; }
    // A key for Log::warningOnce that is unique to this world and component.
    std::string onceKey(const char* what, const Component& c) const;
    // The contact points of a live pair, for a collision event (flipped for the pair's second side).
    void contactPoints(uint32_t slot, uint64_t pairId, bool flip, std::array<ContactPoint2D, Collision2D::kMaxContacts>& out,
                       int& count, Vector2& relativeVelocity) const;
    std::size_t livePairCount() const { return pairIndex_.size(); }

private:
    friend struct Box2DMirrorHook;
    using PairKey = ContactPairKey;
    struct Pair {
        PairKey key{};
        uint64_t id = 0; // 0 once the pair has ended
        uint64_t seenStep = 0;
        bool fresh = true;
        int contactCount = 0;
        int pointCount = 0;
        std::array<ContactPoint2D, Collision2D::kMaxContacts> points{}; // normal from b toward a
        Vector2 relVelocity;                                              // a's body relative to b's
        std::array<b2Contact*, 4> pending{};                              // contacts whose points are unread
        int pendingCount = 0;
    };
    static constexpr int kPendingContacts = 4;
    enum class EventKind { Enter, Stay, Exit };
    // Enter and stay events read their live pair; exits carry a copy of the pair that ended.
    struct Event {
        EventKind kind;
        uint32_t index; // slot of a live pair, or index into exits_
        uint64_t pairId;
    };

    void resolveColliders();
    void attach(Collider2D& c);
    void dropFixtures(Collider2D& c);
    void buildFixtures(Collider2D& c, b2Body* body);
    void syncBodies();
    void syncColliders();
    void applyBody(Rigidbody2D& rb);
    void applyMass(Rigidbody2D& rb);
    // Writes moved bodies' poses to their transforms; true when one of them has children.
    bool writeBack();
    void stopBroken(Rigidbody2D& rb);
    static constexpr float kMaxAnchorReach = 1e6f;
    static bool anchorsUsable(b2Joint& joint);
    void wakeAround(b2Body& moved);
    void applyJoints();
    void collectPairs();
    void notePair(Collider2D* x, Collider2D* y, bool trigger, b2Contact* contact);
    void detectKinematicTriggers();
    void dispatch();
    void deliver(const Event& e);
    void deliverPair(const Pair& p, EventKind kind, uint32_t liveSlot);
    void deliverSide(Collider2D& self, Collider2D& other, bool trigger, EventKind kind, const Collision2D& col);
    void flushDeferredExits();
    bool live(uint32_t slot, uint64_t id) const { return pairs_[slot].id == id && id != 0; }
    void endPair(uint32_t slot, bool slotReusable = true);
    void listSlot(Collider2D& c, uint32_t slot);
    void resolvePoints(Pair& p) const;
    void beforeContactChange();
    void refilter(Collider2D& c);

    World& world_;
    uint64_t instance_;
    std::unique_ptr<b2World> b2_;
    std::unique_ptr<b2ContactFilter> filter_;
    std::array<int, 32> layerMasks_{};
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    std::vector<Collider2D*> dirtyColliders_;
    std::vector<Rigidbody2D*> dirtyBodies_;
    std::vector<Rigidbody2D*> massDirty_;
    std::vector<Joint2D*> dirtyJoints_;
    std::vector<Joint2D*> jointWork_; // applyJoints' list, kept for its buffer
    std::vector<Joint2D*> waitingJoints_; // their bodies are not all in the simulation yet
    b2Body* ground_ = nullptr; // the fixed point of joints without a connected body
    bool structureDirty_ = false;
    uint64_t syncedEpoch_ = ~0ull;
    uint64_t stepCount_ = 0;
    uint64_t nextPairId_ = 1;
    bool stepping_ = false;
    bool dispatching_ = false;
    bool pointsSettled_ = false;

    PairTable pairIndex_;
    mutable std::vector<Pair> pairs_; // slots; points are filled in on demand
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> order_;    // live slots, oldest first (and ended ones until the next dispatch)
    std::vector<uint32_t> unlistedSlots_; // ended outside a dispatch, still in order_
    std::vector<Event> events_;
    std::vector<Pair> exits_;
    std::vector<Pair> deferredExits_; // ended by handlers while events are being sent
    std::vector<b2Fixture*> scratchFixtures_;
    std::vector<RaycastHit2D> scratchHits_;
    std::vector<Collider2D*> scratchColliders_;
};

} // namespace kestrune::engine
