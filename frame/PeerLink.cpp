/*
 * Finds components by registered class name and reaches their methods and fields through the
 * registry. call, setField and getField start with find, so an unset or dying object gives the
 * same result as one without the component. Failed calls and writes warn and return false, while
 * reads return nothing without a warning and leave the fallback to the caller.
 */
#include "frame/PeerLink.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {
using kestrune::engine::Component;
using kestrune::engine::ComponentRegistry;
using kestrune::engine::ComponentTypeInfo;
using kestrune::engine::Log;
using kestrune::engine::Object;

namespace {

// Walks from the component's own type up through its registered bases, so asking for a base name
// also matches a derived component. The guard ends the walk after 32 types, even if the registered
// bases formed a loop. A null info, from a component without a registered type, gives false.
bool isOfType(const ComponentRegistry& reg, const ComponentTypeInfo* info, std::string_view typeName) {
    for (int guard = 0; info != nullptr && guard < 32; ++guard) {
        if (info->name == typeName) return true;
        info = reg.baseOf(*info);
    }
    return false;
}

// Searches from the component's actual type rather than the name the caller gave, so a field of a
// derived class can be reached through its base's name.
const ComponentTypeInfo::Field* fieldOf(Component& c, std::string_view field) {
    const ComponentRegistry& reg = ComponentRegistry::instance();
    const ComponentTypeInfo* info = reg.typeOf(c);
    return info ? reg.findField(*info, field) : nullptr;
}

// The key holds the class and member but not the object: once a miss is logged for one object, the
// same miss on another stays silent.
void missing(Object* object, std::string_view typeName, std::string_view member) {
    const std::string where = object ? "'" + object->name() + "'" : std::string("an unset reference");
    Log::warningOnce(std::string("peer:") + std::string(typeName) + "." + std::string(member),
                     "no " + std::string(typeName) + " with " + std::string(member) + " on " + where +
                         "; that step is skipped");
}

} // namespace

Component* PeerLink::find(Object* object, std::string_view typeName) {
    if (object == nullptr || object->isDestroying()) return nullptr;
    const ComponentRegistry& reg = ComponentRegistry::instance();
    for (const auto& c : object->components()) {
        // A component being destroyed may still be in the list; skipping it lets a live one
        // further on match.
        if (c->isDestroying()) continue;
        if (isOfType(reg, reg.typeOf(*c), typeName)) return c.get();
    }
    return nullptr;
}

// Returns at the first active match and remembers the first inactive one in case there is none.
// With inactive A, inactive B and active C the result is C; without C it is A.
Object* PeerLink::findFirst(kestrune::engine::World& world, std::string_view typeName) {
    Object* inactive = nullptr;
    for (const auto& o : world.objects()) {
        if (!find(o.get(), typeName)) continue;
        if (o->activeInHierarchy()) return o.get();
        if (!inactive) inactive = o.get();
    }
    return inactive;
}

bool PeerLink::call(Object* object, std::string_view typeName, std::string_view method,
                    std::optional<double> argument) {
    Component* c = find(object, typeName);
    const ComponentRegistry& reg = ComponentRegistry::instance();
    // Null is carried down the chain, so a missing object, component, type or method ends in the
    // one check below.
    const ComponentTypeInfo* info = c ? reg.typeOf(*c) : nullptr;
    const ComponentTypeInfo::Method* m = info ? reg.findMethod(*info, method) : nullptr;
    if (m == nullptr) {
        missing(object, typeName, method);
        return false;
    }
    // An omitted argument arrives as 0.0, so the method cannot tell it from an explicit zero.
    m->call(*c, argument.value_or(0.0));
    return true;
}

bool PeerLink::setField(Object* object, std::string_view typeName, std::string_view field,
                        const nlohmann::json& value) {
    Component* c = find(object, typeName);
    const ComponentTypeInfo::Field* f = c ? fieldOf(*c, field) : nullptr;
    if (f == nullptr) {
        missing(object, typeName, field);
        return false;
    }
    kestrune::engine::LoadContext ctx;
    ctx.source = "PeerLink";
    if (!f->read(*c, value, ctx)) {
        // The separate "peer-type:" key lets a rejected value be logged even if the same member
        // was already reported as missing.
        Log::warningOnce(std::string("peer-type:") + std::string(typeName) + "." + std::string(field),
                         std::string(typeName) + "." + std::string(field) + ": " + ctx.problem);
        return false;
    }
    return true;
}

std::optional<nlohmann::json> PeerLink::getField(Object* object, std::string_view typeName, std::string_view field) {
    Component* c = find(object, typeName);
    const ComponentTypeInfo::Field* f = c ? fieldOf(*c, field) : nullptr;
    if (f == nullptr) return std::nullopt;
    return f->write(*c);
}

bool PeerLink::getBool(Object* object, std::string_view typeName, std::string_view field, bool fallback) {
    const auto v = getField(object, typeName, field);
    // Nothing is converted: a field holding the number 1 gives the fallback, not true.
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

} // namespace Kestrune_456
