/*
 * Converts button calls to and from scene JSON, checking each against the component registry on
 * reading, so that a wrong method name or argument fails the load instead of a later click. The
 * output is assigned only after all checks pass, leaving it unchanged on failure.
 */
#include "engine/ui/ButtonCall.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::engine {

bool FieldCodec<ButtonCall>::read(const nlohmann::json& j, ButtonCall& v, LoadContext& ctx) {
    if (!j.is_object()) return ctx.fail("expected a call {\"target\": {\"ref\": id}, \"method\": name}");
    // Unknown keys are errors, so a misspelled "argument" is reported rather than dropped.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "method" && it.key() != "argument")
            return ctx.fail("unknown key '" + it.key() + "' in a button call (target, method, argument)");
    if (!j.contains("target") || j["target"].is_null()) return ctx.fail("a button call needs a target");
    Object* target = nullptr;
    if (!detail::readObjectRef(j["target"], target, ctx)) return false;
    if (!j.contains("method") || !j["method"].is_string()) return ctx.fail("a button call needs a method name");
    const std::string method = j["method"].get<std::string>();
    std::optional<double> argument;
    if (j.contains("argument")) {
        // Infinity equals its own floor, so without the finite test it would pass the whole-number
        // check further down. A null argument is refused too, as it is not a number.
        if (!j["argument"].is_number() || !std::isfinite(j["argument"].get<double>()))
            return ctx.fail("the argument of '" + method + "' must be a number");
        argument = j["argument"].get<double>();
    }
    // The method must be registered by a component of the target, taking the argument given.
    const auto& registry = ComponentRegistry::instance();
    const ComponentTypeInfo::Method* found = nullptr;
    // The target's components must already exist when this runs. The first component with the
    // method decides: the argument is checked against that one alone, even if a later component
    // has a method of the same name.
    for (const auto& c : target->components())
        if (const ComponentTypeInfo* info = registry.typeOf(*c))
            if ((found = registry.findMethod(*info, method))) break;
    if (!found) return ctx.fail("object '" + target->name() + "' has no component with a method '" + method + "'");
    if (found->arg == ComponentTypeInfo::ArgKind::None && argument)
        return ctx.fail("method '" + method + "' takes no argument");
    if (found->arg != ComponentTypeInfo::ArgKind::None && !argument)
        return ctx.fail("method '" + method + "' needs an argument");
    // For an Int method 4 passes, while 4.5 differs from its floor 4 and is refused.
    if (found->arg == ComponentTypeInfo::ArgKind::Int && argument && *argument != std::floor(*argument))
        return ctx.fail("method '" + method + "' takes a whole number");
    v.target = target;
    v.method = method;
    v.argument = argument;
    return true;
}

nlohmann::json FieldCodec<ButtonCall>::write(const ButtonCall& v) {
    nlohmann::json o = {{"target", FieldCodec<Ref<Object>>::write(v.target)}, {"method", v.method}};
    // Left out when absent, because read refuses a null argument.
    if (v.argument) o["argument"] = *v.argument;
    return o;
}

} // namespace kestrune::engine
