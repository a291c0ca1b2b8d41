#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/io/ContentFolder.h"
#include "frame/MainLevels.h"

using kestrune::engine::ContentFolder;
using Kestrune_456::MainLevels;

// Worldgen lays the map out from content/levels.json while the game puts the boy at the starts of
// its own table: the two must hold the same levels at the same points, or a level choice lands
// the boy beside its section.
TEST(MainLevels, TheWorldgenDataFileHoldsTheGameTablesStarts) {
    const auto file = ContentFolder::root() / "levels.json";
    const std::optional<std::string> text = ContentFolder::readText(file);
    ASSERT_TRUE(text.has_value()) << file;
    const nlohmann::json data = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_FALSE(data.is_discarded()) << file << " is not JSON";
    ASSERT_TRUE(data.contains("starts") && data["starts"].is_array()) << file;
    const nlohmann::json& starts = data["starts"];
    ASSERT_EQ(starts.size(), static_cast<std::size_t>(MainLevels::count));
    for (int level = MainLevels::first; level <= MainLevels::last; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const nlohmann::json& p = starts[static_cast<std::size_t>(level - MainLevels::first)];
        ASSERT_TRUE(p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) << p.dump();
        // Both sides are read as floats, so the same decimal gives the same value.
        EXPECT_EQ(p[0].get<float>(), MainLevels::startOf(level).x);
        EXPECT_EQ(p[1].get<float>(), MainLevels::startOf(level).y);
    }
}

// Levels outside the table are brought to its ends; the ends themselves are kept.
TEST(MainLevels, OutOfRangeLevelsAreBroughtToTheTablesEnds) {
    struct Case {
        int level;
        int expected;
    };
    for (const Case c : {Case{-3, 1}, Case{0, 1}, Case{1, 1}, Case{19, 19}, Case{20, 19}, Case{40, 19}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(MainLevels::contains(c.level), c.level == c.expected);
        EXPECT_EQ(MainLevels::clamp(c.level), c.expected);
        EXPECT_EQ(MainLevels::startOf(c.level).x, MainLevels::starts[static_cast<std::size_t>(c.expected - 1)].x);
    }
}
