#pragma once
#include "engine/input/Key.h"

#include <optional>
#include <string_view>

namespace kestrune::engine {

// Text names of keys, as written in input scripts and settings. Lookup ignores case.
// Canonical names: left right up down, a..z, 0..9, lctrl rctrl return escape space lshift rshift
// tab backspace f1..f12; "leftctrl", "rightctrl", "leftshift", "rightshift" are accepted too.
class KeyNames {
public:
    static std::optional<Key> fromName(std::string_view name);
    // The canonical (lower-case) name; fromName(name(k)) == k for every key.
    static std::string_view name(Key key);
};

} // namespace kestrune::engine
