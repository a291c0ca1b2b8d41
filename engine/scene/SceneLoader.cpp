/*
 * Turns scene JSON into world objects, keeping either all of the new objects or none. loadFile and
 * loadText parse and hand the tree to build, which works in two passes. The first checks keys,
 * component types and field names while no new object exists, so its errors simply return. The
 * second creates and links objects, adds components and last reads field values, with lifecycle
 * calls held; a bad value there discards the new objects. The passes share the Entry list, which
 * points into the JSON, so the tree must stay alive until build returns.
 */
#include "engine/scene/SceneLoader.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/JsonFile.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/JsonNumber.h"
#include "engine/scene/SceneSections.h"

namespace kestrune::engine {
namespace {

using nlohmann::json;

// What pass 1 learns about one object, plus the object pass 2 makes for it. j points into the
// caller's JSON and owns nothing.
struct Entry {
    const json* j = nullptr;
    int64_t id = 0;
    std::string name = "GameObject";
    bool hasParent = false;
    int64_t parent = 0;
    Object* object = nullptr;
};

std::string where(std::string_view source, const Entry& e) {
    return std::string(source) + ": object " + std::to_string(e.id) + " '" + e.name + "'";
}

// Elements not given stay 0, so two numbers give z = 0; a scale needs 1 there, which pass 2 sets.
// out changes only on success.
bool readVec3(const json& j, Vector3& out, size_t minN) {
    if (!j.is_array() || j.size() < minN || j.size() > 3) return false;
    float f[3] = {0, 0, 0};
    for (size_t i = 0; i < j.size(); ++i)
        if (!JsonNumber::toFloat(j[i], f[i])) return false;
    out = Vector3(f[0], f[1], f[2]);
    return true;
}

// The keys are a closed list, so a misspelt one such as "postion" is an error and not silently
// ignored.
const std::unordered_set<std::string> kObjectKeys = {"id",       "name",     "tag",   "layer",     "active",
                                                     "parent",   "position", "rotation", "scale", "components"};
const std::unordered_set<std::string> kComponentKeys = {"type", "enabled", "fields"};

// Checks one object entry's own keys (not its components).
std::string checkObject(const json& j, Entry& e, std::string_view source, size_t index) {
    // Returns the problem text, empty when the entry is good. id and name are taken first so that
    // the later messages can name the object.
    if (!j.is_object()) return std::string(source) + ": objects[" + std::to_string(index) + "]: expected an object";
    if (!j.contains("id") || !j["id"].is_number_integer())
        return std::string(source) + ": objects[" + std::to_string(index) + "]: field 'id': expected an integer";
    e.id = j["id"].get<int64_t>();
    if (j.contains("name")) {
        if (!j["name"].is_string()) return where(source, e) + ": field 'name': expected a string";
        e.name = j["name"].get<std::string>();
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!kObjectKeys.count(it.key())) return where(source, e) + ": unknown field '" + it.key() + "'";
    if (j.contains("tag") && !j["tag"].is_string()) return where(source, e) + ": field 'tag': expected a string";
    if (j.contains("layer") &&
        (!j["layer"].is_number_integer() || j["layer"].get<int64_t>() < 0 || j["layer"].get<int64_t>() > 31))
        return where(source, e) + ": field 'layer': expected an integer 0..31";
    if (j.contains("active") && !j["active"].is_boolean())
        return where(source, e) + ": field 'active': expected true or false";
    // Null counts as no parent, the same as leaving the key out.
    if (j.contains("parent") && !j["parent"].is_null()) {
        if (!j["parent"].is_number_integer()) return where(source, e) + ": field 'parent': expected an object id";
        e.hasParent = true;
        e.parent = j["parent"].get<int64_t>();
    }
    // Only a test target: the values are read again in pass 2, when there is a transform to take
    // them.
    Vector3 v;
    if (j.contains("position") && !readVec3(j["position"], v, 2))
        return where(source, e) + ": field 'position': expected an array of 2 or 3 finite numbers within float range";
    if (j.contains("rotation") && !readVec3(j["rotation"], v, 3))
        return where(source, e) + ": field 'rotation': expected an array of 3 finite numbers within float range (degrees)";
    if (j.contains("scale") && !readVec3(j["scale"], v, 2))
        return where(source, e) + ": field 'scale': expected an array of 2 or 3 finite numbers within float range";
    if (j.contains("components") && !j["components"].is_array())
        return where(source, e) + ": field 'components': expected an array";
    return {};
}

} // namespace

SceneLoadResult SceneLoader::loadFile(World& world, const std::filesystem::path& file) {
    JsonReadResult r = JsonFile::read(file, kMaxFileBytes, kMaxDepth);
    if (r.status == JsonReadResult::Status::Missing) return {false, file.string() + ": no such scene file", {}};
    if (r.status != JsonReadResult::Status::Ok) return {false, r.message, {}};
    return build(world, r.value, file.string());
}

SceneLoadResult SceneLoader::loadText(World& world, std::string_view text, std::string_view sourceName) {
    JsonReadResult r = JsonFile::parse(text, sourceName, kMaxFileBytes, kMaxDepth);
    if (r.status != JsonReadResult::Status::Ok) return {false, r.message, {}};
    return build(world, r.value, sourceName);
}

// parent and placement both null means a whole scene; with either one given, sections other than
// "objects" are accepted but not applied. rootSuffix is added to the names of the roots only.
SceneLoadResult SceneLoader::build(World& world, const json& scene, std::string_view source, Transform* parent,
                                   const Placement* placement, std::string_view rootSuffix) {
    SceneLoadResult result;
    const std::string src(source);
    // For errors while no new object exists. Once pass 2 has begun, discard must be used, as it
    // also removes the objects and releases the hold.
    auto fail = [&](std::string message) {
        result.ok = false;
        result.error = std::move(message);
        result.roots.clear();
        return result;
    };
    if (!scene.is_object()) return fail(src + ": expected a JSON object with \"objects\"");
    for (auto it = scene.begin(); it != scene.end(); ++it)
        if (it.key() != "objects" && !SceneSections::instance().find(it.key()))
            return fail(src + ": unknown top-level field '" + it.key() + "'");
    if (!scene.contains("objects") || !scene["objects"].is_array())
        return fail(src + ": field 'objects': expected an array");
    const json& objects = scene["objects"];

    // Pass 1: every object's own keys, unique ids, parents that exist, no cycles.
    std::vector<Entry> entries(objects.size());
    std::unordered_map<int64_t, size_t> index;
    for (size_t i = 0; i < objects.size(); ++i) {
        entries[i].j = &objects[i];
        if (std::string problem = checkObject(objects[i], entries[i], src, i); !problem.empty()) return fail(problem);
        // emplace keeps the first entry and reports false for a repeated id.
        if (!index.emplace(entries[i].id, i).second)
            return fail(where(src, entries[i]) + ": field 'id': duplicate id " + std::to_string(entries[i].id));
    }
    for (auto& e : entries) {
        if (!e.hasParent) continue;
        if (!index.count(e.parent))
            return fail(where(src, e) + ": field 'parent': no object with id " + std::to_string(e.parent));
        // Walk up; more steps than objects means a cycle.
        size_t steps = 0;
        for (const Entry* p = &e; p->hasParent; p = &entries[index[p->parent]])
            if (++steps > entries.size()) return fail(where(src, e) + ": field 'parent': the parents form a cycle");
    }
    // Component types and field names before anything is built.
    const auto& registry = ComponentRegistry::instance();
    for (auto& e : entries) {
        if (!e.j->contains("components")) continue;
        const json& comps = (*e.j)["components"];
        for (size_t k = 0; k < comps.size(); ++k) {
            const json& c = comps[k];
            const std::string at = where(src, e) + ": components[" + std::to_string(k) + "]";
            if (!c.is_object()) return fail(at + ": expected an object");
            for (auto it = c.begin(); it != c.end(); ++it)
                if (!kComponentKeys.count(it.key())) return fail(at + ": unknown field '" + it.key() + "'");
            if (!c.contains("type") || !c["type"].is_string()) return fail(at + ": field 'type': expected a string");
            const auto* info = registry.find(c["type"].get<std::string>());
            if (!info) return fail(at + ": unknown component type '" + c["type"].get<std::string>() + "'");
            // A type can be registered without a create function. It is refused here, so pass 2
            // may call create without a test.
            if (!info->create) return fail(at + ": component type '" + info->name + "' cannot be created");
            if (c.contains("enabled") && !c["enabled"].is_boolean())
                return fail(where(src, e) + ": component " + info->name + ": field 'enabled': expected true or false");
            if (c.contains("fields")) {
                if (!c["fields"].is_object())
                    return fail(where(src, e) + ": component " + info->name + ": field 'fields': expected an object");
                for (auto it = c["fields"].begin(); it != c["fields"].end(); ++it) {
                    const auto* field = registry.findField(*info, it.key());
                    if (!field)
                        return fail(where(src, e) + ": component " + info->name + ": unknown field '" + it.key() + "'");
                    if (field->kind == ComponentTypeInfo::FieldKind::State)
                        return fail(where(src, e) + ": component " + info->name + ": field '" + it.key() +
                                    "' is set by the component itself at creation, not by a scene");
                }
            }
        }
    }
    // The scene's other sections go to their services (only for whole scenes, not templates).
    if (!parent && !placement)
        for (auto it = scene.begin(); it != scene.end(); ++it) {
            if (it.key() == "objects") continue;
            // find cannot give null here, as unknown keys were refused at the top. No object has
            // been built yet, so a problem goes to fail and not to discard.
            if (std::string problem = (*SceneSections::instance().find(it.key()))(world, it.value()); !problem.empty())
                return fail(src + ": field '" + it.key() + "': " + problem);
        }

    // Pass 2: build, with creation calls held until everything is in place.
    world.holdLifecycle();
    std::unordered_map<int64_t, Object*> byId;
    // All objects exist before any is linked, so a child may come before its parent in the file.
    for (auto& e : entries) {
        e.object = &world.createObject(e.name);
        byId[e.id] = e.object;
    }
    std::vector<Object*> roots;
    for (auto& e : entries) {
        Object& o = *e.object;
        Transform& t = o.transform();
        if (e.hasParent) t.setParent(&byId[e.parent]->transform(), false);
        else {
            // Objects without a parent in the file are the roots, also when they are hung under
            // the caller's parent.
            roots.push_back(&o);
            if (parent) t.setParent(parent, false);
        }
        const json& j = *e.j;
        if (j.contains("tag")) o.setTag(j["tag"].get<std::string>());
        // Pass 1 limited the layer to 0..31, so the cast loses nothing.
        if (j.contains("layer")) o.setLayer(static_cast<int>(j["layer"].get<int64_t>()));
        Vector3 v;
        if (j.contains("position") && readVec3(j["position"], v, 2)) t.setLocalPosition(v);
        if (j.contains("rotation") && readVec3(j["rotation"], v, 3)) t.setLocalRotation(Quaternion::Euler(v));
        if (j.contains("scale") && readVec3(j["scale"], v, 2)) {
            // readVec3 left z at 0, which would flatten the object: [2, 3] has to become (2, 3,
            // 1).
            if (j["scale"].size() == 2) v.z = 1;
            t.setLocalScale(v);
        }
        if (j.contains("active")) o.setActive(j["active"].get<bool>());
    }
    auto discard = [&](std::string message) {
        // Only the roots are passed; the other new objects hang below them.
        for (Object* r : roots) world.discardUnborn(*r);
        world.releaseLifecycle();
        return fail(std::move(message));
    };
    // Messages keep using e.name: with the suffix " 2" a root "Crate" becomes "Crate 2" but is
    // still reported as 'Crate'.
    if (!rootSuffix.empty())
        for (Object* r : roots) r->setName(r->name() + std::string(rootSuffix));
    // Done after parenting and after the entry's own position and rotation, so the placement's
    // world pose wins. With several roots each gets the same pose.
    if (placement && placement->atWorldPose)
        for (Object* r : roots) r->transform().setPositionAndRotation(placement->position, placement->rotation);

    LoadContext ctx;
    ctx.source = src;
    ctx.objects = &byId;
    ctx.templates = world.templateSource();
    ctx.world = &world;
    // Components are added first, then fields read, so a reference may name a component declared later.
    std::vector<std::pair<Component*, const json*>> made;
    for (auto& e : entries) {
        if (!e.j->contains("components")) continue;
        for (const json& c : (*e.j)["components"]) {
            const auto* info = registry.find(c["type"].get<std::string>());
            Component& comp = info->create(*e.object);
            // Set while the lifecycle is held, so a component declared disabled is already off
            // when the creation calls are released.
            if (c.contains("enabled")) comp.setEnabled(c["enabled"].get<bool>());
            made.emplace_back(&comp, &c);
        }
    }
    // k counts over all objects and must advance in step with how made was filled. With 2, 0 and 1
    // components on three objects, the third object's component is made[2].
    size_t k = 0;
    for (auto& e : entries) {
        if (!e.j->contains("components")) continue;
        for (size_t n = 0; n < (*e.j)["components"].size(); ++n, ++k) {
            auto [comp, c] = made[k];
            if (!c->contains("fields")) continue;
            const auto* info = registry.find((*c)["type"].get<std::string>());
            // nlohmann::json keeps object keys sorted, so fields are read in alphabetical order,
            // not in the order of the file.
            for (auto it = (*c)["fields"].begin(); it != (*c)["fields"].end(); ++it) {
                const auto* field = registry.findField(*info, it.key());
                // The component reference reader takes a non-empty problem as an error, so nothing
                // may be left over from an earlier field.
                ctx.problem.clear();
                if (!field->read(*comp, it.value(), ctx))
                    return discard(where(src, e) + ": component " + info->name + ": field '" + it.key() +
                                   "': " + ctx.problem);
            }
        }
    }
    // The held creation calls may run from here on, when links, components and field values are
    // all in place.
    world.releaseLifecycle();
    result.ok = true;
    for (Object* r : roots) result.roots.push_back(r);
    return result;
}

} // namespace kestrune::engine
