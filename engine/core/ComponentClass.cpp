/*
 * Holds the process-wide tables behind ComponentClass: one cast probe per looked-up type, and one
 * record per component class. Lookups reach this code only when a class has no stored offset for a
 * slot yet.
 */
#include "engine/core/ComponentClass.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"

namespace kestrune::engine {

namespace {

// The world runs on one thread; these tables grow as types are first seen and never shrink.
std::vector<std::ptrdiff_t (*)(Component*)>& probes() {
    static std::vector<std::ptrdiff_t (*)(Component*)> list;
    return list;
}

struct Classes {
    std::unordered_map<std::type_index, std::unique_ptr<ComponentClass>> exact;   // from of<T>()
    std::unordered_map<std::type_index, std::unique_ptr<ComponentClass>> assumed; // every hook assumed
};

Classes& classes() {
    static Classes c;
    return c;
}

} // namespace

uint32_t ComponentClass::newSlot(Probe probe) {
    // The slot is the probe's index, so entries must never be removed or reordered.
    probes().push_back(probe);
    return static_cast<uint32_t>(probes().size() - 1);
}

const ComponentClass& ComponentClass::record(const std::type_info& type, uint32_t hooks) {
    auto& slot = classes().exact[std::type_index(type)];
    // The record sits behind a unique_ptr, so references to it stay valid when the map rehashes.
    if (!slot) slot = std::make_unique<ComponentClass>(type, hooks);
    return *slot;
}

const ComponentClass& ComponentClass::ofDynamic(const Component& c) {
    const std::type_index type(typeid(c));
    Classes& all = classes();
    if (auto it = all.exact.find(type); it != all.exact.end()) return *it->second;
    auto& slot = all.assumed[type];
    if (!slot) slot = std::make_unique<ComponentClass>(typeid(c), AllHooks);
    return *slot;
}

std::ptrdiff_t ComponentClass::slowOffset(uint32_t slot, Component* c) const {
    // With 2 offsets stored and 6 probes known, slot 4 grows the table to 6 but probes only slot
    // 4. Misses are stored too.
    if (slot >= offsets_.size()) offsets_.resize(probes().size(), kUnknown);
    std::ptrdiff_t& o = offsets_[slot];
    if (o == kUnknown) o = probes()[slot](c);
    return o;
}

} // namespace kestrune::engine
