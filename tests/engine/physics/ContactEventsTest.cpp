/*
 * Runs small worlds frame by frame and checks which enter, stay and exit events arrive, how often
 * and in what order. In most tests makeBox builds the objects and gives each a recorder that
 * writes strings such as "A:TriggerEnter:B", receiver first, into one journal shared by the world.
 * A test sets up a situation, runs frames, clears the journal, makes one change, runs again and
 * counts strings, so the clearing decides which phase a count covers. Where the journal is not
 * enough, small local components act or read contact data inside the handlers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/ContactRecorder.h"

using namespace kestrune::engine;
using kestrune::test::ContactRecorder;

namespace {

// Counts such as five stays for five frames rely on a frame of this length running one physics
// step.
constexpr float kStep = 0.02f;

// Matches whole strings, so receiver, event and other object must all agree.
int count(const std::vector<std::string>& j, const std::string& s) {
    return static_cast<int>(std::count(j.begin(), j.end(), s));
}

// A box object, with a body of the given type unless `none`.
struct Thing {
    Object* object;
    // Null when the box was made without a body.
    Rigidbody2D* body;
    BoxCollider2D* box;
};

// Places the object before adding anything to it, then adds the body, the collider and the
// recorder in that order. The type number is cast straight to RigidbodyType2D, and anything below
// zero means no body.
Thing makeBox(World& w, const std::string& name, Vector2 at, bool trigger, int type /* -1 none */,
              std::vector<std::string>& journal) {
    Object& o = w.createObject(name);
    o.transform().setPosition(Vector3(at.x, at.y, 0));
    Rigidbody2D* rb = nullptr;
    if (type >= 0) {
        rb = &o.addComponent<Rigidbody2D>();
        rb->setBodyType(static_cast<RigidbodyType2D>(type));
        // Without gravity a dynamic box stays where it is put; tests that need it to fall or rest
        // set the scale back to 1.
        rb->setGravityScale(0);
    }
    auto& box = o.addComponent<BoxCollider2D>();
    box.setTrigger(trigger);
    o.addComponent<ContactRecorder>(journal, name);
    return {&o, rb, &box};
}

// The ways a touching pair can come to an end, each applied to object A only.
enum class Ending { Disable, Destroy, Deactivate, LayerChange, TeleportOut, BodyOff };

const char* name(Ending e) {
    switch (e) {
    case Ending::Disable: return "disable";
    case Ending::Destroy: return "destroy";
    case Ending::Deactivate: return "deactivate";
    case Ending::LayerChange: return "layer";
    case Ending::TeleportOut: return "teleport";
    case Ending::BodyOff: return "simulated-off";
    }
    return "?";
}

} // namespace

// Every pair of body kinds (dynamic, kinematic, static, no body) times trigger or solid: the pair
// reports enter once, stays while overlapping, and exit exactly once however it ends.
TEST(ContactEvents, TableOfBodyKindsTriggersAndEndings) {
    // The value -1 has no entry in `kindName`, so the label lambda handles it before indexing.
    const int kinds[] = {0, 1, 2, -1};
    const char* kindName[] = {"dynamic", "kinematic", "static"};
    const Ending endings[] = {Ending::Disable, Ending::Destroy, Ending::Deactivate, Ending::LayerChange,
                              Ending::TeleportOut, Ending::BodyOff};
    for (int ka : kinds)
        for (int kb : kinds)
            for (bool trigger : {false, true})
                for (Ending ending : endings) {
                    auto label = [&](int k) { return k < 0 ? std::string("none") : std::string(kindName[k]); };
                    SCOPED_TRACE(label(ka) + " vs " + label(kb) + (trigger ? " trigger" : " solid") + ", " + name(ending));
                    World w;
                    std::vector<std::string> j;
                    // Both boxes start on layer 0, so this changes nothing until the LayerChange
                    // ending moves A to layer 9.
                    Physics2D::IgnoreLayerCollision(w, 0, 9);
                    // Overlapping by a quarter: a solid pair pushes apart only when something is dynamic.
                    Thing a = makeBox(w, "A", Vector2(0, 0), trigger, ka, j);
                    Thing b = makeBox(w, "B", Vector2(0.75f, 0), false, kb, j);
                    // Two dynamic boxes could both move; freezing B leaves only A free to give
                    // way.
                    if (b.body && b.body->bodyType() == RigidbodyType2D::Dynamic && a.body &&
                        a.body->bodyType() == RigidbodyType2D::Dynamic)
                        b.body->setConstraints(RigidbodyConstraints2D::FreezeAll);
                    for (int i = 0; i < 3; ++i) w.runFrame(kStep);
                    const bool aDynamic = ka == 0, bDynamic = kb == 0;
                    const bool aKinematic = ka == 1, bKinematic = kb == 1;
                    // A trigger pair needs a dynamic or kinematic body on at least one side, a
                    // solid pair needs a dynamic one. Kinematic against static, for example,
                    // reports as a trigger but stays silent when solid.
                    bool expected;
                    if (trigger) expected = aDynamic || bDynamic || aKinematic || bKinematic;
                    else expected = aDynamic || bDynamic;
                    const std::string kind = trigger ? "Trigger" : "Collision";
                    if (!expected) {
                        // The message is evaluated only if the check fails, so `front()` is not
                        // called on an empty journal.
                        EXPECT_TRUE(j.empty()) << j.front();
                        continue;
                    }
                    EXPECT_EQ(count(j, "A:" + kind + "Enter:B"), 1);
                    EXPECT_EQ(count(j, "B:" + kind + "Enter:A"), 1);
                    EXPECT_GE(count(j, "A:" + kind + "Stay:B"), 1);
                    // From here the journal holds only what the ending causes.
                    j.clear();
                    switch (ending) {
                    case Ending::Disable: a.box->setEnabled(false); break;
                    case Ending::Destroy: w.destroy(a.object); break;
                    case Ending::Deactivate: a.object->setActive(false); break;
                    case Ending::LayerChange: a.object->setLayer(9); break;
                    case Ending::TeleportOut: a.object->transform().setPosition(Vector3(50, 0, 0)); break;
                    // Without a body there is nothing to stop simulating, so this case switches
                    // the collider off instead.
                    case Ending::BodyOff:
                        if (a.body) a.body->setSimulated(false);
                        else a.box->setEnabled(false);
                        break;
                    }
                    for (int i = 0; i < 3; ++i) w.runFrame(kStep);
                    // A switched-off or destroyed object hears nothing; the other side always hears the exit once.
                    EXPECT_EQ(count(j, "B:" + kind + "Exit:A"), 1);
                    const bool aHears = ending != Ending::Deactivate && ending != Ending::Destroy;
                    EXPECT_EQ(count(j, "A:" + kind + "Exit:B"), aHears ? 1 : 0);
                    // Destruction is deferred to the end of the frame: that frame's step still sees the pair.
                    EXPECT_EQ(count(j, "B:" + kind + "Stay:A"), ending == Ending::Destroy ? 1 : 0);
                    // The ended pair must not start again during the frames that follow.
                    EXPECT_EQ(count(j, "B:" + kind + "Enter:A"), 0);
                }
}

TEST(ContactEvents, OrderWithinAFrameIsStepsThenEventsThenFrameUpdate) {
    World w;
    std::vector<std::string> j;
    // Writes bare words into the same journal as the recorders, so one list shows how steps,
    // events and frame updates interleave.
    struct Marker : Component {
        std::vector<std::string>* j;
        void onPhysicsStep() override { j->push_back("step"); }
        void onFrame() override { j->push_back("frame"); }
        void onTriggerEnter(Collider2D&) override { j->push_back("enter"); }
    };
    makeBox(w, "Zone", Vector2(0, 0), true, -1, j);
    Thing mover = makeBox(w, "Mover", Vector2(5, 0), false, 1, j);
    auto& m = mover.object->addComponent<Marker>();
    // Must be set before the first frame, because the callbacks push through this pointer and it
    // has no initial value.
    m.j = &j;
    // The first frame runs with the boxes 5 apart; clearing afterwards leaves just the frame in
    // which they meet.
    w.runFrame(kStep);
    j.clear();
    mover.object->transform().setPosition(Vector3(0.2f, 0, 0));
    w.runFrame(kStep);
    // Zone was made first and its side comes first. On Mover the recorder was added before Marker,
    // so its entry precedes "enter".
    EXPECT_EQ(j, (std::vector<std::string>{"step", "Zone:TriggerEnter:Mover", "Mover:TriggerEnter:Zone", "enter", "frame"}));
}

// The sensor is a child with a collider but no body of its own, so its trigger belongs to the
// parent's body. One overlap therefore reports to both objects, and the parent's recorder hears it
// although it is disabled.
TEST(ContactEvents, EventsReachDisabledComponentsAndTheBodysObject) {
    World w;
    std::vector<std::string> j;
    Object& body = w.createObject("Body");
    auto& rb = body.addComponent<Rigidbody2D>();
    rb.setBodyType(RigidbodyType2D::Kinematic);
    auto& bodyRec = body.addComponent<ContactRecorder>(j, "body");
    bodyRec.setEnabled(false);
    Object& sensor = w.createObject("Sensor", &body.transform());
    sensor.transform().setLocalPosition(Vector3(2, 0, 0));
    sensor.addComponent<CircleCollider2D>().setTrigger(true);
    sensor.addComponent<ContactRecorder>(j, "sensor");
    Object& wall = w.createObject("Wall");
    wall.transform().setPosition(Vector3(2.5f, 0, 0));
    wall.addComponent<BoxCollider2D>();
    w.runFrame(kStep);
    EXPECT_EQ(count(j, "sensor:TriggerEnter:Wall"), 1);
    EXPECT_EQ(count(j, "body:TriggerEnter:Wall"), 1);
}

TEST(ContactEvents, CollisionCarriesContactCountAndDestroyInsideAHandlerIsSafe) {
    World w;
    std::vector<std::string> j;
    Physics2D::setGravity(w, Vector2(0, -10));
    Object& ground = w.createObject("Ground");
    ground.addComponent<BoxCollider2D>().setSize(Vector2(10, 1));
    // Does the most disruptive things a handler can do to its own contact: destroys the other
    // object, changes the body type and moves the body, all during event delivery.
    struct Breaker : Component {
        int enters = 0;
        void onCollisionEnter(const Collision2D& c) override {
            ++enters;
            // Kept in a member because the test reads it after the frames have run.
            contactCount = c.contactCount;
            world().destroy(&c.gameObject());                        // the ground
            gameObject().getComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);
            gameObject().transform().setPosition(Vector3(0, 3, 0)); // teleport inside the handler
        }
        int contactCount = 0;
    };
    Object& crate = w.createObject("Crate");
    // The crate's underside is at 0.7 and the ground's top at 0.5, so it falls 0.2 before the
    // handler runs.
    crate.transform().setPosition(Vector3(0, 1.2f, 0));
    crate.addComponent<Rigidbody2D>();
    crate.addComponent<BoxCollider2D>();
    auto& br = crate.addComponent<Breaker>();
    for (int i = 0; i < 30; ++i) w.runFrame(kStep);
    // With the ground gone and the crate static at y=3 there is nothing left to fall or touch, so
    // a second enter would mean a stale contact was reported.
    EXPECT_EQ(br.enters, 1);
    EXPECT_EQ(br.contactCount, 2); // a box flat on the ground touches at two points
    EXPECT_EQ(w.find("Ground"), nullptr);
    EXPECT_NEAR(crate.transform().position().y, 3.0f, 1e-5f);
    EXPECT_EQ(crate.getComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
}

// Contact points and normals read inside the handler, also after the handler changed the body.
TEST(ContactEvents, ContactPointsAndNormalsFaceTheReceiver) {
    World w;
    Physics2D::setGravity(w, Vector2(0, -10));
    Object& ground = w.createObject("Ground");
    ground.addComponent<BoxCollider2D>().setSize(Vector2(10, 1));
    struct Reader : Component {
        // Stays at -1 until the handler has run, which is what the frame loop below waits for.
        int points = -1;
        Vector2 normal, point;
        Rigidbody2D* changeFirst = nullptr;
        void onCollisionEnter(const Collision2D& c) override {
            // Done before the contact is read, so the points and normals must still be available
            // after the body has changed.
            if (changeFirst) changeFirst->setBodyType(RigidbodyType2D::Kinematic);
            points = c.pointCount();
            normal = c.getContact(0).normal;
            point = c.getContact(0).point;
        }
    };
    auto& groundReader = ground.addComponent<Reader>();
    Object& crate = w.createObject("Crate");
    crate.transform().setPosition(Vector3(0, 1.5f, 0));
    auto& crateBody = crate.addComponent<Rigidbody2D>();
    crate.addComponent<BoxCollider2D>();
    auto& crateReader = crate.addComponent<Reader>();
    groundReader.changeFirst = &crateBody; // the first handler frees Box2D's contact before any point is read
    // The crate drops 0.5, about 0.32 seconds or 16 frames at this gravity, so 60 frames leave
    // ample room; the loop ends at the first contact.
    for (int i = 0; i < 60 && crateReader.points < 0; ++i) w.runFrame(kStep);
    EXPECT_EQ(crateReader.points, 2);
    EXPECT_NEAR(crateReader.normal.y, 1.0f, 1e-4f);  // from the ground up toward the crate
    EXPECT_EQ(groundReader.points, 2);
    EXPECT_NEAR(groundReader.normal.y, -1.0f, 1e-4f); // from the crate down toward the ground
    // The ground is 1 high and centred at y=0, so its top face is at 0.5.
    EXPECT_NEAR(groundReader.point.y, 0.5f, 0.02f);
}

// Box2D leaves contacts of sleeping bodies alone; a zone moved onto a sleeping crate still meets it.
TEST(ContactEvents, ZoneMovedOntoASleepingBodyMeetsIt) {
    World w;
    std::vector<std::string> j;
    Physics2D::setGravity(w, Vector2(0, -10));
    Object& ground = w.createObject("Ground");
    ground.addComponent<BoxCollider2D>().setSize(Vector2(10, 1));
    Thing crate = makeBox(w, "Crate", Vector2(0, 1), false, 0, j);
    // makeBox turned gravity off; the crate needs it to press on the ground and come to rest. At
    // y=1 it starts exactly on the surface.
    crate.body->setGravityScale(1);
    Thing zone = makeBox(w, "Zone", Vector2(20, 1), true, -1, j);
    for (int i = 0; i < 200 && crate.body->isAwake(); ++i) w.runFrame(kStep);
    // If the crate were still awake, the rest of the test would not exercise the sleeping case.
    ASSERT_FALSE(crate.body->isAwake());
    j.clear();
    zone.object->transform().setPosition(Vector3(0, 1, 0));
    w.runFrame(kStep);
    EXPECT_EQ(count(j, "Crate:TriggerEnter:Zone"), 1);
    EXPECT_EQ(count(j, "Zone:TriggerEnter:Crate"), 1);
}

// A handler that ends its own pair: the enter still reaches both sides, then both hear the exit.
TEST(ContactEvents, PairEndedInsideItsEnterHandlerStillEntersBothSidesFirst) {
    World w;
    std::vector<std::string> j;
    Physics2D::setGravity(w, Vector2(0, 0));
    Thing zone = makeBox(w, "Zone", Vector2(0, 0), true, -1, j);
    // Switches a collider off from inside the enter event, ending the pair while its events are
    // still being handed out.
    struct SwitchOff : Component {
        Collider2D* target = nullptr;
        void onTriggerEnter(Collider2D&) override { target->setEnabled(false); }
    };
    // Added after Zone's recorder, so Zone's enter is written down before the collider goes off.
    // Crate's side has not been told yet at that point.
    zone.object->addComponent<SwitchOff>().target = zone.box;
    Thing crate = makeBox(w, "Crate", Vector2(5, 0), false, 0, j);
    Thing other = makeBox(w, "Other", Vector2(5, 5), true, -1, j); // an unrelated pair keeps going
    crate.object->transform().setPosition(Vector3(0.5f, 0, 0));
    w.runFrame(kStep);
    // All four entries come from a single frame: both enters first, then both exits, with no stay
    // in between.
    EXPECT_EQ(j, (std::vector<std::string>{"Zone:TriggerEnter:Crate", "Crate:TriggerEnter:Zone", "Zone:TriggerExit:Crate",
                                           "Crate:TriggerExit:Zone"}));
    j.clear();
    // Overlaps the crate at (0.5, 0). The first of the two frames gives the enter and the second
    // the stay, and the finished Zone pair must not exit again.
    other.object->transform().setPosition(Vector3(0.5f, 0.5f, 0));
    w.runFrame(kStep);
    w.runFrame(kStep);
    EXPECT_EQ(count(j, "Crate:TriggerEnter:Other"), 1);
    EXPECT_EQ(count(j, "Crate:TriggerStay:Other"), 1);
    EXPECT_EQ(count(j, "Crate:TriggerExit:Zone"), 0);
}

// A kinematic trigger keeps its overlaps between tests while nothing near it changes; every change
// that can start or end one must still be seen: a static shape moved in or out, a kinematic body
// gliding in by its velocity, the trigger itself moved, a shape made beside it, a layer change.
TEST(ContactEvents, RestingKinematicTriggerSeesEveryChangeAroundIt) {
    World w;
    std::vector<std::string> j;
    Thing zone = makeBox(w, "Zone", Vector2(0, 0), true, 1, j);
    Thing wall = makeBox(w, "Wall", Vector2(0.5f, 0), false, -1, j);
    Thing far = makeBox(w, "Far", Vector2(30, 0), false, -1, j); // moves every step, never near
    Thing glider = makeBox(w, "Glider", Vector2(3, 0), false, 1, j);
    // Far shifts a little in each frame, so there is always some change in the world, though none
    // near the zone.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            far.object->transform().setPosition(Vector3(30.0f + 0.01f * static_cast<float>(i), 0, 0));
            w.runFrame(kStep);
        }
    };
    // Three frames give one enter and at least two stays.
    frames(3);
    EXPECT_EQ(count(j, "Zone:TriggerEnter:Wall"), 1);
    EXPECT_GE(count(j, "Zone:TriggerStay:Wall"), 2);
    j.clear();
    frames(5);
    EXPECT_EQ(count(j, "Zone:TriggerStay:Wall"), 5) << "a resting overlap stays alive";

    // One row of the table: what is done to the world, and the journal string that must then
    // appear exactly once.
    struct Change {
        const char* what;
        std::function<void()> act;
        std::string expect;
    };
    // Filled in by the row that makes the shape and used by the layer row after it, so these rows
    // cannot be swapped.
    Object* late = nullptr;
    // The rows build on each other: each begins in the state the previous one left, such as moving
    // out before moving back.
    const std::vector<Change> changes = {
        {"static shape moved out", [&] { wall.object->transform().setPosition(Vector3(5, 0, 0)); },
         "Zone:TriggerExit:Wall"},
        {"static shape moved back", [&] { wall.object->transform().setPosition(Vector3(0.5f, 0, 0)); },
         "Zone:TriggerEnter:Wall"},
        {"trigger moved away", [&] { zone.object->transform().setPosition(Vector3(-5, 0, 0)); },
         "Zone:TriggerExit:Wall"},
        {"trigger moved back", [&] { zone.object->transform().setPosition(Vector3(0, 0, 0)); },
         "Zone:TriggerEnter:Wall"},
        {"kinematic body glides in", [&] { glider.body->setVelocity(Vector2(-50, 0)); }, "Zone:TriggerEnter:Glider"},
        {"shape made inside", [&] { late = makeBox(w, "Late", Vector2(-0.5f, 0), false, -1, j).object; },
         "Zone:TriggerEnter:Late"},
        {"layer no longer meets", [&] {
             // Layers 0 and 5 stop meeting first, which does not affect the pair yet; it ends when
             // `late` moves to layer 5 on the next line.
             PhysicsSystem::of(w).setIgnoreLayerCollision(0, 5, true);
             late->setLayer(5);
         }, "Zone:TriggerExit:Late"},
    };
    for (const Change& c : changes) {
        j.clear();
        c.act();
        frames(4);
        EXPECT_EQ(count(j, c.expect), 1) << c.what;
        // At 50 units a second the glider covers 1 per frame, from x=3 to -1 over the four frames,
        // passing over the zone's centre. Stopping it keeps it from travelling on during later
        // rows.
        if (c.expect.find("Glider") != std::string::npos) glider.body->setVelocity(Vector2(0, 0));
    }
}

// Bodies made and destroyed while no step runs (a paused world) must not pile up in Box2D's list of
// moved shapes, which every later destroy scans; when the world runs again, contacts come as usual.
TEST(ContactEvents, PausedWorldKeepsItsShapeChangesBounded) {
    World w;
    std::vector<std::string> j;
    Physics2D::setGravity(w, Vector2(0, -10));
    Object& ground = w.createObject("Ground");
    ground.addComponent<BoxCollider2D>().setSize(Vector2(40, 1));
    // A time scale of 0 lets frames run without physics steps, which the step count of 0 after the
    // loop confirms.
    w.time().setTimeScale(0);
    PhysicsSystem& physics = PhysicsSystem::of(w);
    Object* last = nullptr;
    for (int death = 0; death < 400; ++death) {
        // A small ragdoll's worth of bodies each frame, the previous one destroyed.
        if (last) w.destroy(last);
        last = &w.createObject("Pile");
        for (int k = 0; k < 6; ++k) {
            Object& part = w.createObject("Part", &last->transform());
            part.transform().setPosition(Vector3(static_cast<float>(k), 1.0f, 0));
            part.addComponent<Rigidbody2D>();
            part.addComponent<BoxCollider2D>();
        }
        Physics2D::Raycast(w, Vector2(-30, 5), Vector2(1, 0)); // a query brings the shapes in
        w.runFrame(kStep);
        // The loop makes 2400 boxes in all, so a list that grew with every birth or death would
        // soon pass this limit. Checking in each round shows when it first did.
        ASSERT_LE(physics.broadPhaseChangesWaiting(), PhysicsSystem::kFlushAfter + 16) << "after death " << death;
    }
    EXPECT_EQ(physics.stepCount(), 0u);
    // The last pile has a box at (0, 1), right where the crate is about to be put. The frame that
    // follows is needed for the destroy to take effect.
    w.destroy(last);
    w.runFrame(kStep);
    Thing crate = makeBox(w, "Crate", Vector2(0, 1.2f), false, 0, j);
    crate.body->setGravityScale(1);
    w.time().setTimeScale(1);
    // From 1.2 the crate falls 0.2, about 10 of these 30 frames, and comes to rest with its centre
    // at 0.5 + 0.5 = 1.
    for (int i = 0; i < 30; ++i) w.runFrame(kStep);
    EXPECT_EQ(count(j, "Crate:CollisionEnter:Ground"), 1);
    EXPECT_NEAR(crate.object->transform().position().y, 1.0f, 0.05f) << "the crate rests on the ground";
}
