/*
 * Translates between key names and Key values through two tables. A canonical name's position in
 * the first table is its key's number, so fromName turns a matching index into a key and name does
 * the reverse. The aliases are searched only after that table and only by fromName, so an alias is
 * understood but never given back.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <cctype>

namespace kestrune::engine {
namespace {

// Indexed by Key; must follow the enum's order.
constexpr std::array<std::string_view, KeyCount> kNames = {
    "left", "right", "up", "down",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "lctrl", "rctrl", "return", "escape", "space", "lshift", "rshift", "tab", "backspace",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};

struct Alias {
    std::string_view name;
    Key key;
};

constexpr std::array<Alias, 4> kAliases = {{
    {"leftctrl", Key::LeftCtrl},
    {"rightctrl", Key::RightCtrl},
    {"leftshift", Key::LeftShift},
    {"rightshift", Key::RightShift},
}};

// Only the first argument is folded, so a table entry containing a capital letter could never
// match.
bool equalsIgnoringCase(std::string_view a, std::string_view lower) {
    if (a.size() != lower.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold,
        // hence the cast.
        if (std::tolower(static_cast<unsigned char>(a[i])) != lower[i]) return false;
    }
    return true;
}

} // namespace

std::optional<Key> KeyNames::fromName(std::string_view name) {
    for (int i = 0; i < KeyCount; ++i) {
        if (equalsIgnoringCase(name, kNames[static_cast<std::size_t>(i)])) return static_cast<Key>(i);
    }
    for (const Alias& alias : kAliases) {
        if (equalsIgnoringCase(name, alias.name)) return alias.key;
    }
    return std::nullopt;
}

std::string_view KeyNames::name(Key key) {
    const int index = static_cast<int>(key);
    if (index < 0 || index >= KeyCount) return "unknown";
    return kNames[static_cast<std::size_t>(index)];
}

} // namespace kestrune::engine
