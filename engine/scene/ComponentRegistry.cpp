/*
 * Finds registered component classes by name or runtime type, and walks their base links to reach
 * inherited fields and methods. A base is stored as a type index and looked up during the walk, so
 * a derived class may be registered before its base; an unregistered base ends the walk. invoke
 * combines these lookups to call a method by name on an object's components.
 */
#include "engine/scene/ComponentRegistry.h"

#include <typeinfo>

namespace kestrune::engine {

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentTypeInfo* ComponentRegistry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentTypeInfo* ComponentRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const ComponentTypeInfo* ComponentRegistry::typeOf(const Component& c) const {
    // Matches the exact dynamic type: a component whose own class is not registered gives null,
    // even if a base of it is.
    return find(std::type_index(typeid(c)));
}

const ComponentTypeInfo* ComponentRegistry::baseOf(const ComponentTypeInfo& info) const {
    return info.base ? find(*info.base) : nullptr;
}

const ComponentTypeInfo::Field* ComponentRegistry::findField(const ComponentTypeInfo& info,
                                                             std::string_view field) const {
    // The walk starts at the class itself, so its own field hides a base field of the same name.
    // The limit of 32 classes ends the walk should base links form a loop.
    int guard = 0;
    for (const ComponentTypeInfo* t = &info; t && guard < 32; t = baseOf(*t), ++guard)
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const ComponentTypeInfo::Method* ComponentRegistry::findMethod(const ComponentTypeInfo& info,
                                                               std::string_view method) const {
    int guard = 0;
    for (const ComponentTypeInfo* t = &info; t && guard < 32; t = baseOf(*t), ++guard)
        for (const auto& m : t->methods)
            if (m.name == method) return &m;
    return nullptr;
}

void ComponentRegistry::allFields(const ComponentTypeInfo& info,
                                  std::vector<const ComponentTypeInfo::Field*>& out) const {
    std::vector<const ComponentTypeInfo*> chain;
    // Gathered from derived to base, then read backwards. Unlike findField, a name bound in both
    // classes is listed twice.
    for (const ComponentTypeInfo* t = &info; t && chain.size() < 32; t = baseOf(*t)) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& f : (*it)->fields) out.push_back(&f);
}

bool ComponentRegistry::invoke(Object& object, std::string_view method, std::optional<double> argument) const {
    bool any = false;
    // Index loop: a called method may add components.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        if (c.isDestroying()) continue;
        const ComponentTypeInfo* info = typeOf(c);
        if (!info) continue;
        if (const auto* m = findMethod(*info, method)) {
            // A missing argument arrives as 0, and a method bound without a parameter ignores the
            // value.
            m->call(c, argument.value_or(0.0));
            any = true;
        }
    }
    return any;
}

} // namespace kestrune::engine
