/*
 * Feeds SceneLoader::loadText with JSON held in strings and checks the world it leaves behind. The
 * components declared first are registered by name, and that registration ties the "type" and
 * "fields" entries of the JSON to C++ members and methods. Fixture supplies a new world and one
 * template, "Puff", which both the good scene and the instantiate test rely on. Good data is
 * checked for its wiring, creation calls, calls by name and the dump, while bad data has to give a
 * message and leave the world as it was.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/StateDump.h"
#include "engine/scene/TemplateLibrary.h"

using namespace kestrune::engine;

namespace kestrune_test_scene {

// Has a member for the kinds of value a scene field can hold here: numbers, a bool, a string, a
// vector, references, a list and a template name. The defaults differ from what kGood sets (speed
// 1 against 2.5, teeth 8 against 12), so a field skipped by the loader makes a check fail.
struct Gear : Component {
    float speed = 1;
    int teeth = 8;
    bool on = false;
    std::string label;
    Vector2 offset;
    Ref<Object> target;
    Ref<Transform> pivot;
    std::vector<float> steps;
    TemplateName spawn;
    // The two counters are left out of the registration below, so they are not scene fields and
    // change only through the calls the tests count.
    int created = 0;
    int pulled = 0;
    void onCreate() override { ++created; }
    void Pull() { ++pulled; }
    void PullBy(int n) { pulled += n; }
};

enum class Mode { Off = 0, Slow = 1, Fast = 2 };
// The range the loader accepts for a Mode follows from this count: 3 allows 0 to 2, and the
// bad-data case with mode 3 depends on it. A new enumerator needs a higher count, and the values
// must run on from 0 without gaps. It sits in Mode's namespace so that an unqualified call finds
// it by its argument type.
constexpr int kestruneEnumCount(Mode) { return 3; }

// Covers the two sorts of reference: gear needs an object that carries a Gear, while other takes
// an object as such and may be null.
struct Linked : Component {
    Ref<Gear> gear;
    Ref<Object> other;
    Mode mode = Mode::Off;
};

struct SpeedInfo {
    float top = 0;
    int gears = 0;
    // A plain record is no component and has no registration of its own, so it lists its fields
    // here. That is how "info" can be a nested JSON object, and why an unknown key inside it is
    // reported under the field 'info'.
    static void reflect(FieldList<SpeedInfo>& f) { f.field("top", &SpeedInfo::top).field("gears", &SpeedInfo::gears); }
};

struct Base : Component {
    float baseValue = 0;
};
struct Derived : Base {
    SpeedInfo info;
};

KESTRUNE_REGISTER_COMPONENT(Gear, t) {
    t.field("speed", &Gear::speed);
    t.field("teeth", &Gear::teeth);
    t.field("on", &Gear::on);
    t.field("label", &Gear::label);
    t.field("offset", &Gear::offset);
    t.field("target", &Gear::target);
    t.field("pivot", &Gear::pivot);
    t.field("steps", &Gear::steps);
    t.field("spawn", &Gear::spawn);
    // Methods are registered apart from fields; invoke finds them by this name, with an argument
    // for PullBy and none for Pull.
    t.method("Pull", &Gear::Pull);
    t.method("PullBy", &Gear::PullBy);
}
KESTRUNE_REGISTER_COMPONENT(Linked, t) {
    t.field("gear", &Linked::gear);
    t.field("other", &Linked::other);
    t.field("mode", &Linked::mode);
}
KESTRUNE_REGISTER_COMPONENT(Base, t) { t.field("baseValue", &Base::baseValue); }
KESTRUNE_REGISTER_COMPONENT(Derived, t) {
    // Derived registers just info itself. The fields of Base come in through this call, and kGood
    // sets baseValue on a Derived component.
    t.base<Base>();
    t.field("info", &Derived::info);
}

} // namespace kestrune_test_scene

using namespace kestrune_test_scene;

namespace {

struct Fixture {
    World world;
    // The directory does not exist, so the templates come from addFromText alone and the tests do
    // not depend on files on disk. The library is shared with the world, which therefore sees a
    // template added after setTemplateSource.
    std::shared_ptr<TemplateLibrary> templates = std::make_shared<TemplateLibrary>("/nonexistent-kestrune-templates");
    Fixture() {
        world.setTemplateSource(templates);
        // kGood names "Puff" in its spawn field, and a spawn naming a template that does not exist
        // is a load error, so this must be in place before kGood is loaded.
        templates->addFromText("Puff", R"({"objects":[{"id":1,"name":"Puff","components":[{"type":"Gear"}]},
                                              {"id":2,"name":"Bit","parent":1,"position":[0,1]}]})");
    }
};

// Object 7 points forward to 9 and 9 points back to 7, so references can be resolved only once the
// objects and their components exist. Ids are not consecutive, which keeps an id from being
// mistaken for an index.
const char* kGood = R"({ "objects": [
  { "id": 3, "name": "Level", "tag": "Level", "layer": 5, "position": [1, 2, 0] },
  { "id": 7, "name": "Lever", "parent": 3, "rotation": [0, 0, 90], "scale": [2, 2],
    "components": [
      { "type": "Gear", "fields": { "speed": 2.5, "teeth": 12, "on": true, "label": "main", "offset": [1, -1],
                                     "target": { "ref": 9 }, "pivot": { "ref": 3 }, "steps": [0.5, 1],
                                     "spawn": "Puff" } } ] },
  { "id": 9, "name": "Door", "active": false,
    "components": [ { "type": "Linked", "enabled": false, "fields": { "gear": { "ref": 7 }, "other": null } },
                    { "type": "Derived", "fields": { "baseValue": 4, "info": { "top": 3, "gears": 2 } } } ] }
] })";

} // namespace

TEST(SceneLoader, BuildsObjectsComponentsAndReferences) {
    Fixture f;
    SceneLoadResult r = SceneLoader::loadText(f.world, kGood, "good.json");
    ASSERT_TRUE(r.ok) << r.error;
    // Level and Door are the roots; Lever has a parent and does not count.
    ASSERT_EQ(r.roots.size(), 2u);
    Object* lever = f.world.find("Level/Lever");
    ASSERT_NE(lever, nullptr);
    EXPECT_EQ(lever->transform().parent()->gameObject().layer(), 5);
    auto* gear = lever->getComponent<Gear>();
    ASSERT_NE(gear, nullptr);
    EXPECT_FLOAT_EQ(gear->speed, 2.5f);
    EXPECT_EQ(gear->teeth, 12);
    EXPECT_TRUE(gear->on);
    EXPECT_EQ(gear->label, "main");
    EXPECT_EQ(gear->offset, Vector2(1, -1));
    EXPECT_EQ(gear->target->name(), "Door");
    // The scene gives pivot the id of an object, 3, and the loader turns it into that object's
    // Transform because the member is a Ref<Transform>.
    EXPECT_EQ(&gear->pivot->gameObject(), &lever->transform().parent()->gameObject());
    EXPECT_EQ(gear->steps, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(gear->spawn.name, "Puff");
    EXPECT_EQ(gear->created, 1) << "creation runs after every field is in place";
    // Lever has no position of its own in the scene, so its world x is that of its parent Level,
    // 1.
    EXPECT_NEAR(lever->transform().position().x, 1, 1e-5);
    EXPECT_NEAR(lever->transform().eulerAngles().z, 90, 1e-3);
    Object* door = gear->target.get();
    EXPECT_FALSE(door->activeSelf());
    auto* linked = door->getComponent<Linked>();
    // The enabled flag of a component and the active flag of its object are separate entries in
    // the data, so both are checked.
    EXPECT_FALSE(linked->enabled());
    EXPECT_EQ(linked->gear.get(), gear);
    auto* derived = door->getComponent<Derived>();
    EXPECT_FLOAT_EQ(derived->baseValue, 4);
    EXPECT_EQ(derived->info.gears, 2);

    // Methods by name, for clip events and buttons.
    const auto& reg = ComponentRegistry::instance();
    EXPECT_TRUE(reg.invoke(*lever, "Pull"));
    EXPECT_TRUE(reg.invoke(*lever, "PullBy", 3.0));
    EXPECT_FALSE(reg.invoke(*lever, "Missing"));
    // Pull adds 1 and PullBy adds 3. The failed call to "Missing" adds nothing.
    EXPECT_EQ(gear->pulled, 4);

    // The dump holds every registered field.
    nlohmann::json dump = StateDump::write(f.world);
    // Without this flag the loop would pass silently if the dump had no object at that path.
    bool found = false;
    for (const auto& o : dump["objects"])
        if (o["path"] == "Level/Lever") {
            found = true;
            EXPECT_EQ(o["components"][0]["fields"]["teeth"], 12);
            // A reference is dumped as the path of its target, not as the id it had in the scene
            // file.
            EXPECT_EQ(o["components"][0]["fields"]["target"]["path"], "Door");
        }
    EXPECT_TRUE(found);
}

TEST(SceneLoader, TemplatesInstantiateAsClonesUnderAParentOrAtAWorldPose) {
    Fixture f;
    Object& holder = f.world.createObject("Holder");
    holder.transform().setPosition({10, 0, 0});
    // With a parent and no pose, the template keeps its local position. Puff has none, so it lands
    // on the holder at x 10, and Bit, one unit above Puff, at y 1.
    Object* a = f.world.instantiate("Puff", &holder.transform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Puff(Clone)");
    EXPECT_EQ(a->transform().parent(), &holder.transform());
    EXPECT_NEAR(a->transform().position().x, 10, 1e-5);
    EXPECT_NEAR(a->transform().find("Bit")->position().y, 1, 1e-5);
    // A pose given here is in world space even with a parent: x comes out as 3, not as 10 + 3.
    Object* b = f.world.instantiate("Puff", Vector3(3, 4, 0), Quaternion::Euler(0, 0, 20), &holder.transform());
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->transform().position().x, 3, 1e-5);
    EXPECT_NEAR(b->transform().eulerAngles().z, 20, 1e-3);
    EXPECT_EQ(b->getComponent<Gear>()->created, 1);
    // A name that is no known template gives null and not an exception, whether it looks like a
    // path or is merely missing.
    EXPECT_EQ(f.world.instantiate("../etc/passwd"), nullptr);
    EXPECT_EQ(f.world.instantiate("NoSuchTemplate"), nullptr);
}

TEST(SceneLoader, BadDataIsAnErrorNamingFileObjectAndFieldAndNothingIsLoaded) {
    // A row is one text that must be refused, with the part of the message that tells it from
    // other failures. Rows break one thing at a time, as the loader stops with a single error. The
    // largest float is about 3.4e38, so 3.5e38 in the steps row is just past it.
    struct Case {
        const char* name;
        // Null stands for a text too long to write out, which the loop builds.
        const char* text;
        const char* expect; // a part of the message
    } cases[] = {
        {"malformed", R"({"objects": [ {"id": 1,, } ]})", "bad.json"},
        {"truncated", R"({"objects": [ {"id": 1, "name": "A")", "bad.json"},
        {"not an object", R"([1, 2])", "expected a JSON object"},
        {"unknown top field", R"({"objects": [], "extra": 1})", "unknown top-level field 'extra'"},
        {"missing id", R"({"objects": [ {"name": "A"} ]})", "objects[0]: field 'id'"},
        {"unknown type", R"({"objects": [ {"id": 1, "name": "A", "components": [{"type": "Nope"}]} ]})",
         "object 1 'A': components[0]: unknown component type 'Nope'"},
        {"unknown field",
         R"({"objects": [ {"id": 1, "name": "A", "components": [{"type": "Gear", "fields": {"sped": 1}}]} ]})",
         "object 1 'A': component Gear: unknown field 'sped'"},
        {"wrong field type",
         R"({"objects": [ {"id": 1, "name": "A", "components": [{"type": "Gear", "fields": {"teeth": "x"}}]} ]})",
         "object 1 'A': component Gear: field 'teeth': expected an integer"},
        {"float for an int",
         R"({"objects": [ {"id": 1, "name": "A", "components": [{"type": "Gear", "fields": {"teeth": 1.5}}]} ]})",
         "field 'teeth': expected an integer"},
        {"dangling reference",
         R"({"objects": [ {"id": 1, "name": "A", "components": [{"type": "Gear", "fields": {"target": {"ref": 42}}}]} ]})",
         "object 1 'A': component Gear: field 'target': reference to object id 42"},
        {"wrong component behind a reference",
         R"({"objects": [ {"id": 1, "name": "A", "components": [{"type": "Linked", "fields": {"gear": {"ref": 1}}}]} ]})",
         "field 'gear': object id 1 has no component"},
        {"duplicate id", R"({"objects": [ {"id": 1, "name": "A"}, {"id": 1, "name": "B"} ]})",
         "object 1 'B': field 'id': duplicate id 1"},
        {"parent cycle", R"({"objects": [ {"id": 1, "name": "A", "parent": 2}, {"id": 2, "name": "B", "parent": 1} ]})",
         "object 1 'A': field 'parent': the parents form a cycle"},
        {"missing parent", R"({"objects": [ {"id": 1, "name": "A", "parent": 5} ]})",
         "object 1 'A': field 'parent': no object with id 5"},
        {"missing template",
         R"({"objects": [ {"id": 1, "name": "A", "components": [{"type": "Gear", "fields": {"spawn": "Ghost"}}]} ]})",
         "object 1 'A': component Gear: field 'spawn': template 'Ghost' does not exist"},
        {"unsafe template name",
         R"({"objects": [ {"id": 1, "name": "A", "components": [{"type": "Gear", "fields": {"spawn": "../x"}}]} ]})",
         "field 'spawn': template '../x' does not exist"},
        {"enum out of range",
         R"({"objects": [ {"id": 1, "name": "A", "components": [{"type": "Linked", "fields": {"mode": 3}}]} ]})",
         "field 'mode': expected a value from 0 to 2"},
        {"layer out of range", R"({"objects": [ {"id": 1, "name": "A", "layer": 40} ]})", "field 'layer'"},
        {"bad vector", R"({"objects": [ {"id": 1, "name": "A", "position": [1, "y"]} ]})", "field 'position'"},
        {"bad record field",
         R"({"objects": [ {"id": 1, "name": "A", "components": [{"type": "Derived", "fields": {"info": {"tip": 1}}}]} ]})",
         "field 'info': unknown field 'tip'"},
        {"too deep", nullptr, "bad.json"},
        // Finite as a double, but no float holds them: they would become infinite in play.
        {"float beyond range", R"({"objects": [ {"id": 1, "name": "A", "components": [{"type": "Gear", "fields": {"speed": 1e39}}]} ]})",
         "object 1 'A': component Gear: field 'speed': 1e+39 is out of range"},
        {"vector beyond range", R"({"objects": [ {"id": 1, "name": "A", "components": [{"type": "Gear", "fields": {"offset": [0, -1e39]}}]} ]})",
         "component Gear: field 'offset': element 1 is -1e+39"},
        {"list beyond range", R"({"objects": [ {"id": 1, "name": "A", "components": [{"type": "Gear", "fields": {"steps": [1, 3.5e38]}}]} ]})",
         "field 'steps'"},
        {"position beyond range", R"({"objects": [ {"id": 1, "name": "A", "position": [1e39, 0]} ]})",
         "object 1 'A': field 'position': expected an array of 2 or 3 finite numbers within float range"},
        {"scale beyond range", R"({"objects": [ {"id": 1, "name": "A", "scale": [1, 1, -4e38]} ]})", "field 'scale'"},
        {"gravity beyond range", R"({"physics2D": {"gravity": [0, 1e39]}, "objects": []})", "physics2D.gravity"},
    };
    for (const auto& c : cases) {
        Fixture f;
        // An object from before the load makes the later check mean two things: nothing was added,
        // and what was there has not been cleared.
        Object& keep = f.world.createObject("Existing");
        // Two hundred opening brackets and as many closing ones form valid JSON, so what has to
        // fail here is the depth.
        std::string text = c.text ? c.text : std::string(200, '[') + std::string(200, ']');
        std::vector<std::string> logs;
        SceneLoadResult r = SceneLoader::loadText(f.world, text, "bad.json");
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.error.find(c.expect), std::string::npos) << c.name << ": " << r.error;
        EXPECT_NE(r.error.find("bad.json"), std::string::npos) << c.name << ": " << r.error;
        // An ASSERT, since the next line reads element 0. When it fails it ends the whole test,
        // and the rows after this one do not run.
        ASSERT_EQ(f.world.objects().size(), 1u) << c.name << ": the scene must not be half-loaded";
        EXPECT_EQ(f.world.objects()[0].get(), &keep);
        EXPECT_EQ(f.world.componentCount(), 0u) << c.name;
        // A frame is run after the failed load, so anything left pending in the world would come
        // to light here.
        f.world.runFrame(0.02f);
    }
}

TEST(SceneLoader, ComponentsSeeEachOtherInCreationCallsAfterALoad) {
    struct Peer : Component {
        bool sawLinked = false;
        // Linked is on the door before Peer is added, so a false sawLinked can only mean that this
        // call has not run yet. Linked is disabled in kGood, and getComponent must still find it.
        void onCreate() override { sawLinked = gameObject().getComponent<Linked>() != nullptr; }
    };
    Fixture f;
    ASSERT_TRUE(SceneLoader::loadText(f.world, kGood, "good.json").ok);
    Object* door = f.world.find("Level/Lever")->getComponent<Gear>()->target.get();
    // Door is inactive in kGood, which holds back onCreate until setActive(true) runs it, without
    // a frame in between.
    auto& peer = door->addComponent<Peer>();
    EXPECT_FALSE(peer.sawLinked) << "inactive object: no creation yet";
    door->setActive(true);
    EXPECT_TRUE(peer.sawLinked);
}

// The JSON parser stops at a NUL byte: a scene followed by one and junk must not load.
TEST(SceneLoader, ANulByteAndJunkAfterTheSceneIsAnErrorNamingTheOffset) {
    Fixture f;
    // The length 5 is needed: built from the pointer alone, the string would end at the NUL and be
    // empty. The scene before it is 15 bytes long, which makes the offset of the NUL 15.
    const std::string text = std::string(R"({"objects": []})") + std::string("\0junk", 5);
    SceneLoadResult r = SceneLoader::loadText(f.world, text, "nul.json");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("nul.json"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("NUL byte at byte offset 15"), std::string::npos) << r.error;
}
