/*
 * Finds components by registered type name and switches, calls or writes them through the
 * registry, so callers need no class headers. A name is first turned into type info, then matched
 * against the live components of one object or of the whole world. Unknown names, methods and
 * fields are no error: they come back as nullptr or false. Components already being destroyed are
 * passed over in the searches by name.
 */
#include "hazards/ScriptLinks.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using kestrune::engine::Component;
using kestrune::engine::ComponentRegistry;
using kestrune::engine::ComponentTypeInfo;
using kestrune::engine::Object;

namespace {
const ComponentTypeInfo* typeNamed(std::string_view type) { return ComponentRegistry::instance().find(type); }
} // namespace

Component* ScriptLinks::find(Object& object, std::string_view type) {
    const ComponentTypeInfo* info = typeNamed(type);
    if (!info) return nullptr;
    // The result is a plain pointer that the object still owns, so it must not be deleted or kept
    // beyond the component's life.
    for (const auto& c : object.components())
        if (!c->isDestroying() && info->isInstance(*c)) return c.get();
    return nullptr;
}

// The object serves only to reach its world and need not carry the type itself.
Component* ScriptLinks::findInWorld(Object& anyObject, std::string_view type) {
    const ComponentTypeInfo* info = typeNamed(type);
    if (!info) return nullptr;
    for (const auto& o : anyObject.world().objects()) {
        if (o->isDestroying()) continue;
        for (const auto& c : o->components())
            if (!c->isDestroying() && info->isInstance(*c)) return c.get();
    }
    return nullptr;
}

// True means a match was found, even if it was already in the requested state.
bool ScriptLinks::setEnabled(Object& object, std::string_view type, bool enabled) {
    const ComponentTypeInfo* info = typeNamed(type);
    if (!info) return false;
    bool any = false;
    for (const auto& c : object.components())
        if (!c->isDestroying() && info->isInstance(*c)) {
            c->setEnabled(enabled);
            any = true;
        }
    return any;
}

bool ScriptLinks::call(Object& object, std::string_view type, std::string_view method) {
    const ComponentTypeInfo* info = typeNamed(type);
    if (!info) return false;
    // Looked up once on the named type, then used for each matching component.
    const ComponentTypeInfo::Method* m = ComponentRegistry::instance().findMethod(*info, method);
    if (!m) return false;
    bool any = false;
    for (const auto& c : object.components())
        if (!c->isDestroying() && info->isInstance(*c)) {
            m->call(*c, 0);
            any = true;
        }
    return any;
}

// Starts from the component's own registered type, so the caller gives no type name.
bool ScriptLinks::call(Component& component, std::string_view method) {
    const ComponentRegistry& registry = ComponentRegistry::instance();
    const ComponentTypeInfo* info = registry.typeOf(component);
    const ComponentTypeInfo::Method* m = info ? registry.findMethod(*info, method) : nullptr;
    if (!m) return false;
    m->call(component, 0);
    return true;
}

bool ScriptLinks::setField(Component& component, std::string_view field, const nlohmann::json& value) {
    const ComponentRegistry& registry = ComponentRegistry::instance();
    const ComponentTypeInfo* info = registry.typeOf(component);
    const ComponentTypeInfo::Field* f = info ? registry.findField(*info, field) : nullptr;
    if (!f) return false;
    kestrune::engine::LoadContext context;
    // The context carries the component's world; the result is whatever the field's reader
    // reports.
    context.world = &component.world();
    return f->read(component, value, context);
}

} // namespace Kestrune_456
