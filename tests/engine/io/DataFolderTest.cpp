/*
 * Checks which folder DataFolder picks for saved files: the override if one is set, otherwise a
 * default that follows XDG_DATA_HOME and HOME. Both the override and the environment belong to the
 * whole process, so the tests must put them back. Refused file names give an empty path and a
 * logged error.
 */
#include "engine/io/DataFolder.h"

#include "engine/core/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using kestrune::engine::DataFolder;
using kestrune::engine::LogCapture;
using kestrune::test::TempFolder;

namespace {

// gtest runs TearDown even after a failed ASSERT, and before tmp is destroyed, so the override
// doesn't outlive the folder it points to.
class DataFolderTest : public ::testing::Test {
protected:
    void TearDown() override { DataFolder::clearOverride(); }
    TempFolder tmp;
};

} // namespace

TEST_F(DataFolderTest, OverrideDecidesWhereFilesGo) {
    DataFolder::setOverride(tmp.path());
    EXPECT_EQ(DataFolder::path(), tmp.path());
    EXPECT_EQ(DataFolder::file("saveData.json"), tmp.path() / "saveData.json");

    // An empty path counts as no override, so the default folder applies again.
    DataFolder::setOverride({});
    EXPECT_NE(DataFolder::path(), tmp.path());
}

TEST_F(DataFolderTest, DefaultFolderExistsAndIsNamedForTheGame) {
    // The test creates nothing itself, so path() has to return a folder that exists or make it.
    const fs::path folder = DataFolder::path();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_directory(folder)) << folder;
    EXPECT_EQ(folder.filename(), "Kestrune") << folder;
    EXPECT_EQ(DataFolder::file("saveData.json"), folder / "saveData.json");
}

TEST_F(DataFolderTest, UnsafeNameGivesEmptyPathAndAnError) {
    DataFolder::setOverride(tmp.path());
    LogCapture log;
    EXPECT_TRUE(DataFolder::file("../escape.json").empty());
    // One refused name must log one error, with the name in quotes.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, kestrune::engine::LogLevel::Error);
    EXPECT_NE(log.entries()[0].text.find("\"../escape.json\""), std::string::npos) << log.entries()[0].text;
}

// The XDG rules: an empty or relative XDG_DATA_HOME is ignored, and $HOME/.local/share is used.
TEST_F(DataFolderTest, AnEmptyOrRelativeXdgDataHomeFallsBackToHome) {
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    // The values are copied before setenv can make getenv's pointers invalid. nullopt marks a
    // variable that was unset, so that the last loop removes it instead of setting it to an empty
    // string.
    std::vector<Saved> saved;
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
        const char* v = std::getenv(name);
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    const fs::path home = tmp / "home";
    const fs::path absolute = tmp / "xdg";
    setenv("HOME", home.c_str(), 1);
    struct Case {
        std::string xdg;
        fs::path base;
    };
    // The first two rows fall back to HOME; the third is absolute and is used as it stands, giving
    // xdg/Kestrune/Kestrune under tmp.
    const Case cases[] = {{"", home / ".local" / "share"},
                          {"relative/data", home / ".local" / "share"},
                          {absolute.string(), absolute}};
    for (const Case& c : cases) {
        SCOPED_TRACE("XDG_DATA_HOME=\"" + c.xdg + "\"");
        setenv("XDG_DATA_HOME", c.xdg.c_str(), 1);
        const fs::path folder = DataFolder::path();
        // These checks are EXPECT, not ASSERT: an ASSERT would leave the test early and skip the
        // loop that restores HOME and XDG_DATA_HOME.
        EXPECT_EQ(folder, c.base / "Kestrune" / "Kestrune");
        EXPECT_TRUE(fs::is_directory(folder));
    }
    // Had the relative value been used, its folder would have been created here.
    EXPECT_FALSE(fs::exists(fs::current_path() / "relative")) << "no folder relative to the working folder";
    for (const Saved& s : saved) {
        if (s.value) setenv(s.name.c_str(), s.value->c_str(), 1);
        else unsetenv(s.name.c_str());
    }
}
