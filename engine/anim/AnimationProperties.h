#pragma once
#include <memory>
#include <string_view>

#include "engine/anim/AnimationPropertyBinding.h"

namespace kestrune::engine {

class Object;

// Turns a curve's property name on a target object into a binding. Transform properties are
// built in; another module adds its own in the engine's registration list (EngineRegistry):
//     AnimationProperties::addResolver(&resolveSpriteProperty);
class AnimationProperties {
public:
    // Returns a binding, or nullptr when the property is not one this resolver knows.
    using Resolver = std::unique_ptr<AnimationPropertyBinding> (*)(Object& target, std::string_view property);

    static bool addResolver(Resolver resolver);
    // The first resolver that knows the property; nullptr when none does.
    static std::unique_ptr<AnimationPropertyBinding> bind(Object& target, std::string_view property);
};

} // namespace kestrune::engine
