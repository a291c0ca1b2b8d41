#pragma once
#include "engine/scene/FieldCodec.h"
#include "frame/MechanismRef.h"

namespace kestrune::engine {

// A mechanism reference in a scene: {"ref": id} names the first stepped mechanism on that object,
// {"ref": id, "component": "Type"} the first of that type.
template <>
struct FieldCodec<Kestrune_456::MechanismRef> {
    static bool read(const nlohmann::json& j, Kestrune_456::MechanismRef& v, LoadContext& ctx) {
        Object* o = nullptr;
        if (!detail::readObjectRef(j, o, ctx)) return false;
        v = nullptr;
        if (!o) return true;
        for (const auto& c : o->components()) {
            if (!dynamic_cast<Kestrune_456::FixedStepped*>(c.get())) continue;
            if (j.contains("component")) {
                if (!detail::componentTypeMatches(j["component"], *c, ctx)) {
                    if (!ctx.problem.empty()) return false;
                    continue;
                }
            }
            v.reset(c.get());
            return true;
        }
        return ctx.fail("object id " + std::to_string(j["ref"].get<int64_t>()) + " has no stepped mechanism" +
                        (j.contains("component") && j["component"].is_string()
                             ? " of type '" + j["component"].get<std::string>() + "'" : std::string()));
    }
    static nlohmann::json write(const Kestrune_456::MechanismRef& v) { return writeComponentRef(v.component()); }
};

} // namespace kestrune::engine
