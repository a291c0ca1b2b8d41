/*
 * Writes object and component references for the state dump as name paths, and tests a component
 * against a type name given in a scene reference.
 */
#include "engine/scene/FieldCodec.h"

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

namespace {
nlohmann::json objectPathJson(const Object* o) {
    if (!o) return nullptr;
    std::string path = o->name();
    // Walks up to the root, putting each parent's name in front: Gun below Arm below Player gives
    // "Player/Arm/Gun".
    for (const Transform* t = o->transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return nlohmann::json{{"path", path}};
}
} // namespace

// False has two meanings: with ctx.problem set the reference itself is bad, without it the
// component is just of another type.
bool detail::componentTypeMatches(const nlohmann::json& j, Component& c, LoadContext& ctx) {
    if (!j.is_string()) return ctx.fail("the reference's component must be a type name");
    const auto* info = ComponentRegistry::instance().find(j.get<std::string>());
    if (!info) return ctx.fail("unknown component type '" + j.get<std::string>() + "' in reference");
    return info->isInstance(c);
}

nlohmann::json FieldCodec<Ref<Object>>::write(const Ref<Object>& v) { return objectPathJson(v.get()); }

nlohmann::json FieldCodec<Ref<Transform>>::write(const Ref<Transform>& v) {
    return objectPathJson(v ? &v->gameObject() : nullptr);
}

nlohmann::json writeComponentRef(const Component* c) {
    if (!c) return nullptr;
    nlohmann::json j = objectPathJson(&c->gameObject());
    if (const auto* info = ComponentRegistry::instance().typeOf(*c)) j["component"] = info->name;
    return j;
}

} // namespace kestrune::engine
