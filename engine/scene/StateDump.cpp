/*
 * Turns a world into JSON by walking its objects in the world's order and asking the component
 * registry for the fields of each component. Functions registered through addExtra get each
 * object's entry while it is being built and can add keys of their own. Objects being destroyed
 * and components of unregistered types are left out.
 */
#include "engine/scene/StateDump.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {
namespace {
// A function-local static, so addExtra can be called from another file's static initialization
// before this file's own globals are set up.
std::vector<StateDump::Extra>& extras() {
    static std::vector<StateDump::Extra> list;
    return list;
}
} // namespace

bool StateDump::addExtra(Extra extra) {
    extras().push_back(extra);
    return true;
}

std::string StateDump::pathOf(const Object& object) {
    std::string path = object.name();
    // Walks up to the root, prepending each name: "Gun" under "Arm" under "Player" gives
    // "Player/Arm/Gun". Siblings with the same name get the same path.
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

nlohmann::json StateDump::write(const World& world) {
    const auto& registry = ComponentRegistry::instance();
    // Made an array explicitly, since a default json value is null and an empty world would then
    // write null instead of [].
    nlohmann::json objects = nlohmann::json::array();
    std::vector<const ComponentTypeInfo::Field*> fields;
    for (const auto& owned : world.objects()) {
        const Object& o = *owned;
        if (o.isDestroying()) continue;
        const Vector3 p = o.transform().position();
        const Vector3 e = o.transform().eulerAngles();
        nlohmann::json j = {{"path", pathOf(o)},
                            {"active", o.activeInHierarchy()},
                            {"position", {p.x, p.y, p.z}},
                            {"rotation", {e.x, e.y, e.z}}};
        if (o.tag() != "Untagged") j["tag"] = o.tag();
        // Extras run after the built-in keys, so one that reuses such a key overwrites it, but
        // before "components", which is set last.
        for (Extra extra : extras()) extra(o, j);
        nlohmann::json comps = nlohmann::json::array();
        for (const auto& c : o.components()) {
            const auto* info = registry.typeOf(*c);
            if (!info) continue;
            nlohmann::json cj = {{"type", info->name}, {"enabled", c->enabled()}};
            fields.clear();
            registry.allFields(*info, fields);
            if (!fields.empty()) {
                nlohmann::json fj = nlohmann::json::object();
                for (const auto* f : fields) fj[f->name] = f->write(*c);
                cj["fields"] = std::move(fj);
            }
            comps.push_back(std::move(cj));
        }
        if (!comps.empty()) j["components"] = std::move(comps);
        objects.push_back(std::move(j));
    }
    const Time& t = world.time();
    return {{"frame", t.frameCount()}, {"time", t.time()}, {"objects", std::move(objects)}};
}

} // namespace kestrune::engine
