/*
 * Checks how components are found by type and which per-frame hooks the loop calls for them. Small
 * component types, each overriding at most one hook, are put on objects in a World; the tests then
 * compare hook bits, world-wide lists, per-object lookups and the calls made by runFrame. Each
 * test builds its own World, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentClass.h"
#include "engine/core/World.h"

using namespace kestrune::engine;

namespace {

// An interface outside the component hierarchy, reached by a cross cast.
struct Pokeable {
    virtual ~Pokeable() = default;
    virtual int poke() = 0;
};

struct Inert : Component {};
struct Framed : Component {
    // Stays null unless a test sets it, so a Framed used only for lookups can run its frame hook
    // without logging. The vector belongs to the test and must outlive the frames that are run.
    std::vector<std::string>* journal = nullptr;
    std::string name;
    void onFrame() override {
        if (journal) journal->push_back(name);
    }
};
// Inherits its frame hook without declaring one: must still run.
struct FramedChild : Framed {};
// With two polymorphic bases, the Pokeable part sits at another address than the Framed part, so a
// lookup by Pokeable has to adjust the pointer and not just reinterpret it.
struct PokeableFramed : Framed, Pokeable {
    int poke() override { return 7; }
};
struct Stepper : Component {
    int steps = 0;
    void onPhysicsStep() override { ++steps; }
};
struct Listener : Component {
    // The empty body is enough: the hook bit depends on the override being there, not on what it
    // does.
    void onTriggerStay(Collider2D&) override {}
};

template <class T>
std::vector<T*> all(const World& w, bool includeInactive = false) {
    std::vector<T*> out;
    w.findAll<T>(out, includeInactive);
    return out;
}

} // namespace

TEST(ComponentLookup, HooksAreReadFromTheClassAndItsBases) {
    struct Row {
        const char* name;
        uint32_t hooks;
        uint32_t expected;
    };
    // The bits are compared for equality, so an extra hook fails as surely as a missing one.
    const Row rows[] = {
        {"inert", ComponentClass::hooksOf<Inert>(), 0},
        {"frame", ComponentClass::hooksOf<Framed>(), ComponentClass::Frame},
        {"inherited frame", ComponentClass::hooksOf<FramedChild>(), ComponentClass::Frame},
        {"step", ComponentClass::hooksOf<Stepper>(), ComponentClass::PhysicsStep},
        {"trigger stay", ComponentClass::hooksOf<Listener>(), ComponentClass::TriggerStay},
    };
    for (const Row& r : rows) EXPECT_EQ(r.hooks, r.expected) << r.name;
}

TEST(ComponentLookup, FindAllFollowsAddsRemovalsActivityAndKeepsCreationOrder) {
    World w;
    Object& a = w.createObject("A");
    Object& b = w.createObject("B");
    auto& f1 = a.addComponent<Framed>();
    // Looked up once before more come: the list must be kept up to date from here on.
    EXPECT_EQ(all<Framed>(w), (std::vector<Framed*>{&f1}));
    auto& f2 = b.addComponent<FramedChild>();
    auto& f3 = a.addComponent<PokeableFramed>();
    a.addComponent<Inert>();
    // Creation order runs across objects: f3 sits on A like f1 but was added after f2 on B, so the
    // list is not grouped by object.
    EXPECT_EQ(all<Framed>(w), (std::vector<Framed*>{&f1, &f2, &f3}));
    EXPECT_EQ(w.findFirst<FramedChild>(), &f2);
    // Only f3 has a Pokeable base, so there is one match.
    EXPECT_EQ(all<Pokeable>(w).size(), 1u);
    EXPECT_EQ(all<Pokeable>(w)[0]->poke(), 7);

    a.setActive(false);
    // f1 and f3 are both on A, so switching it off leaves f2 alone, while the query that includes
    // inactive ones still gives three.
    EXPECT_EQ(all<Framed>(w), (std::vector<Framed*>{&f2}));
    EXPECT_EQ(all<Framed>(w, true).size(), 3u);
    a.setActive(true);

    w.destroy(&f1);
    EXPECT_EQ(all<Framed>(w), (std::vector<Framed*>{&f2, &f3})) << "a destroying component is not found";
    // The list is checked before and after the frame that carries out the destroy; it must not
    // change a second time.
    w.runFrame(0.01f);
    EXPECT_EQ(all<Framed>(w), (std::vector<Framed*>{&f2, &f3}));
    // Destroying the object takes its components along, so f2 is gone after the next frame and no
    // FramedChild is left.
    w.destroy(&b);
    w.runFrame(0.01f);
    EXPECT_EQ(all<Framed>(w), (std::vector<Framed*>{&f3}));
    EXPECT_EQ(w.findFirst<FramedChild>(), nullptr);
    EXPECT_EQ(w.findFirst<Stepper>(), nullptr);
}

TEST(ComponentLookup, GetComponentCastsThroughTheMemoLikeADynamicCast) {
    World w;
    Object& o = w.createObject("O");
    o.addComponent<Inert>();
    auto& pf = o.addComponent<PokeableFramed>();
    // Added as a plain component pointer: its class is found from the object itself.
    o.addComponent(std::make_unique<FramedChild>());
    for (int round = 0; round < 2; ++round) { // the second round reads the memo
        // pf was added before the FramedChild, so it must be the one returned, though both are a
        // Framed; getComponents below counts the two.
        EXPECT_EQ(o.getComponent<Framed>(), &pf);
        Pokeable* p = o.getComponent<Pokeable>();
        // An assert, because p is dereferenced on the next line.
        ASSERT_EQ(p, dynamic_cast<Pokeable*>(&pf));
        EXPECT_EQ(p->poke(), 7);
        EXPECT_EQ(o.getComponent<Stepper>(), nullptr);
        std::vector<Framed*> framed;
        o.getComponents<Framed>(framed);
        EXPECT_EQ(framed.size(), 2u);
    }
}

TEST(ComponentLookup, TheLoopCallsOnlyHookedComponentsInCreationOrder) {
    World w;
    std::vector<std::string> j;
    Object& o = w.createObject("O");
    for (int i = 0; i < 3; ++i) {
        o.addComponent<Inert>();
        // The middle round uses the type that only inherits the hook. The Inert added in each
        // round sits between hooked components and must not disturb their order.
        Framed& f = i == 1 ? o.addComponent<FramedChild>() : o.addComponent<Framed>();
        f.journal = &j;
        f.name = std::to_string(i);
    }
    auto& s = w.createObject("S").addComponent<Stepper>();
    // Added as a plain component pointer: its class is looked up from the object (or every hook assumed).
    auto owned = std::make_unique<Stepper>();
    // Taken before the move, since owned is empty afterwards; the reference stays good while the
    // object keeps the component.
    Stepper& dyn = *owned;
    w.createObject("D").addComponent(std::move(owned));
    w.runFrame(0.02f);
    EXPECT_EQ(j, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(s.steps, 1);
    EXPECT_EQ(dyn.steps, 1);

    j.clear();
    // This is the component named "1"; the other two must keep their order without it.
    o.getComponent<FramedChild>()->setEnabled(false);
    w.runFrame(0.01f);
    EXPECT_EQ(j, (std::vector<std::string>{"0", "2"}));
}
