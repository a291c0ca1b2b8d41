#include "engine/io/DataFolder.h"

#include "engine/core/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using kestrune::engine::DataFolder;
using kestrune::engine::LogCapture;
using kestrune::test::TempFolder;

namespace {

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

    DataFolder::setOverride({});
    EXPECT_NE(DataFolder::path(), tmp.path());
}

TEST_F(DataFolderTest, DefaultFolderExistsAndIsNamedForTheGame) {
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
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, kestrune::engine::LogLevel::Error);
    EXPECT_NE(log.entries()[0].text.find("\"../escape.json\""), std::string::npos) << log.entries()[0].text;
}
