/*
 * Keeps one program-wide list of resolvers and asks them in the order they were added, so the
 * earlier wins when two know the same property.
 */
#include "engine/anim/AnimationProperties.h"

#include <vector>

namespace kestrune::engine {
namespace {
std::vector<AnimationProperties::Resolver>& resolvers() {
    // Built on first use, so it exists whenever a resolver is added.
    static std::vector<AnimationProperties::Resolver> list;
    return list;
}
} // namespace

bool AnimationProperties::addResolver(Resolver resolver) {
    if (resolver) resolvers().push_back(resolver);
    return true;
}

std::unique_ptr<AnimationPropertyBinding> AnimationProperties::bind(Object& target, std::string_view property) {
    for (Resolver r : resolvers())
        if (auto b = r(target, property)) return b;
    return nullptr;
}

} // namespace kestrune::engine
