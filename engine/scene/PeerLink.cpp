/*
 * Reaches components by registered class name rather than by C++ type. call, setField and getField
 * first pick a component with find, then look up the named method or field in the
 * ComponentRegistry and go through the function registered for it. When that fails, missing logs
 * it once and the caller gets false or an empty optional, which getBool turns into its fallback.
 */
#include "engine/scene/PeerLink.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

namespace {

// Climbs from the component's own class through its registered bases until a name matches. A null
// info gives false, and the limit of 32 steps ends the walk even if bases were linked in a ring.
bool isOfType(const ComponentRegistry& reg, const ComponentTypeInfo* info, std::string_view typeName) {
    for (int guard = 0; info != nullptr && guard < 32; ++guard) {
        if (info->name == typeName) return true;
        info = reg.baseOf(*info);
    }
    return false;
}

const ComponentTypeInfo::Field* fieldOf(const Component& c, std::string_view field) {
    const ComponentRegistry& reg = ComponentRegistry::instance();
    const ComponentTypeInfo* info = reg.typeOf(c);
    return info ? reg.findField(*info, field) : nullptr;
}

void missing(const Object* object, const PeerName& peer) {
    // The log key holds class and member but no object, so only the first object that lacks the
    // partner is named.
    const std::string where = object ? "'" + object->name() + "'" : std::string("an unset reference");
    Log::warningOnce("peer:" + std::string(peer.type) + "." + std::string(peer.member),
                     "no " + std::string(peer.type) + " with " + std::string(peer.member) + " on " + where +
                         "; that step is skipped");
}

} // namespace

Component* PeerLink::find(Object* object, const PeerName& peer) {
    if (object == nullptr || object->isDestroying()) return nullptr;
    const ComponentRegistry& reg = ComponentRegistry::instance();
    for (const auto& c : object->components()) {
        if (c->isDestroying()) continue;
        if (isOfType(reg, reg.typeOf(*c), peer.type)) return c.get();
    }
    return nullptr;
}

Object* PeerLink::findFirst(World& world, const PeerName& peer) {
    Object* inactive = nullptr;
    for (const auto& o : world.objects()) {
        if (!find(o.get(), peer)) continue;
        if (o->activeInHierarchy()) return o.get();
        // Kept as second choice: returned only if no active object has the component.
        if (!inactive) inactive = o.get();
    }
    return inactive;
}

bool PeerLink::call(Object* object, const PeerName& peer, std::optional<double> argument) {
    Component* c = find(object, peer);
    const ComponentRegistry& reg = ComponentRegistry::instance();
    const ComponentTypeInfo* info = c ? reg.typeOf(*c) : nullptr;
    const ComponentTypeInfo::Method* m = info ? reg.findMethod(*info, peer.member) : nullptr;
    if (m == nullptr) {
        missing(object, peer);
        return false;
    }
    // A call without an argument passes 0.0.
    m->call(*c, argument.value_or(0.0));
    return true;
}

bool PeerLink::setField(Object* object, const PeerName& peer, const nlohmann::json& value) {
    Component* c = find(object, peer);
    const ComponentTypeInfo::Field* f = c ? fieldOf(*c, peer.member) : nullptr;
    if (f == nullptr) {
        missing(object, peer);
        return false;
    }
    // objects, templates and world stay null here, so a reference field can be set to null but not
    // to an id, and a template name is refused.
    LoadContext ctx;
    ctx.source = "PeerLink";
    if (!f->read(*c, value, ctx)) {
        Log::warningOnce("peer-type:" + std::string(peer.type) + "." + std::string(peer.member),
                         std::string(peer.type) + "." + std::string(peer.member) + ": " + ctx.problem);
        return false;
    }
    return true;
}

std::optional<nlohmann::json> PeerLink::getField(Object* object, const PeerName& peer) {
    Component* c = find(object, peer);
    const ComponentTypeInfo::Field* f = c ? fieldOf(*c, peer.member) : nullptr;
    if (f == nullptr) {
        missing(object, peer);
        return std::nullopt;
    }
    return f->write(*c);
}

bool PeerLink::getBool(Object* object, const PeerName& peer, bool fallback) {
    const auto v = getField(object, peer);
    // The fallback covers an absent partner, which getField has reported, and a value that is not
    // a boolean, which passes without a warning.
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

bool PeerLink::setEnabled(Object* object, const PeerName& peer, bool enabled) {
    Component* c = find(object, peer);
    if (c == nullptr) {
        missing(object, peer);
        return false;
    }
    c->setEnabled(enabled);
    return true;
}

} // namespace kestrune::engine
