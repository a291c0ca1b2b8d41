/*
 * Checks that keys and their names convert both ways. Names must be unique and read back to the
 * same key; lookup ignores case but has to match a whole name.
 */
#include "engine/input/KeyNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using kestrune::engine::Key;
using kestrune::engine::KeyCount;
using kestrune::engine::KeyNames;

TEST(KeyNames, EveryKeyHasAUniqueNameThatReadsBack) {
    std::set<std::string> seen;
    // Relies on the Key values running from 0 to KeyCount - 1 without gaps. A new key that lacks a
    // name or reuses one fails in this loop.
    for (int i = 0; i < KeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        const std::string_view name = KeyNames::name(key);
        EXPECT_TRUE(seen.emplace(name).second) << "duplicate name " << name;
        EXPECT_EQ(KeyNames::fromName(name), key) << name;
    }
}

TEST(KeyNames, LooksUpNamesIgnoringCase) {
    // A key may have more than one spelling, as "lctrl" and "LeftCtrl" show. Among the misses,
    // "aa" and "10" begin with a valid name, and " left" shows that spaces are not trimmed.
    const struct {
        const char* name;
        std::optional<Key> key;
    } cases[] = {
        {"left", Key::Left},       {"RIGHT", Key::Right},       {"Up", Key::Up},
        {"down", Key::Down},       {"Return", Key::Return},     {"ESCAPE", Key::Escape},
        {"space", Key::Space},     {"lctrl", Key::LeftCtrl},    {"LeftCtrl", Key::LeftCtrl},
        {"rctrl", Key::RightCtrl}, {"rightctrl", Key::RightCtrl}, {"a", Key::A},
        {"Z", Key::Z},             {"v", Key::V},               {"0", Key::Digit0},
        {"9", Key::Digit9},        {"f1", Key::F1},             {"F12", Key::F12},
        {"lshift", Key::LeftShift}, {"tab", Key::Tab},          {"backspace", Key::Backspace},
        {"", std::nullopt},        {"ctrl", std::nullopt},      {"aa", std::nullopt},
        {"10", std::nullopt},      {"f13", std::nullopt},       {" left", std::nullopt},
        {"jump", std::nullopt}, // a script alias, not a key name
    };
    for (const auto& c : cases) EXPECT_EQ(KeyNames::fromName(c.name), c.key) << "'" << c.name << "'";
}
