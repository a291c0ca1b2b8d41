/*
 * Checks how ContentFolder finds its root, builds file paths and reads text under a size limit.
 * The root follows the KESTRUNE_CONTENT_DIR variable, which a test sets through a scope object.
 * Failures come back as an empty path or nullopt with a log entry, and LogCapture collects those
 * entries.
 */
#include "engine/io/ContentFolder.h"

#include "engine/core/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using kestrune::engine::ContentFolder;
using kestrune::engine::LogCapture;
using kestrune::test::TempFolder;

namespace {

// Sets KESTRUNE_CONTENT_DIR for one test and puts the previous value back.
class ContentDirScope {
public:
    explicit ContentDirScope(const fs::path& dir) {
        // The old value is copied because the pointer from getenv may no longer be valid after
        // setenv. If the variable was unset, previous_ stays empty.
        if (const char* old = std::getenv("KESTRUNE_CONTENT_DIR")) previous_ = old;
        ::setenv("KESTRUNE_CONTENT_DIR", dir.c_str(), 1);
    }
    // A variable that was unset is removed again, as setting it to an empty string would not be
    // the same state.
    ~ContentDirScope() {
        if (previous_) ::setenv("KESTRUNE_CONTENT_DIR", previous_->c_str(), 1);
        else ::unsetenv("KESTRUNE_CONTENT_DIR");
    }
    // A copy would restore the variable a second time, perhaps in the middle of another scope.
    ContentDirScope(const ContentDirScope&) = delete;
    ContentDirScope& operator=(const ContentDirScope&) = delete;

private:
    std::optional<std::string> previous_;
};

} // namespace

TEST(ContentFolder, RootFollowsTheEnvironmentElseTheSourceTree) {
    TempFolder tmp;
    {
        ContentDirScope scope(tmp.path());
        EXPECT_EQ(ContentFolder::root(), tmp.path());
        EXPECT_EQ(ContentFolder::resolve("templates", "Dust", ".json"), tmp.path() / "templates" / "Dust.json");
    }
    // The scope has ended, so the variable is back as it was. The fallback can be checked just
    // when the surrounding environment doesn't set it.
    if (std::getenv("KESTRUNE_CONTENT_DIR") == nullptr) {
        EXPECT_EQ(ContentFolder::root(), fs::path(KESTRUNE_SOURCE_DIR) / "content");
    }
}

TEST(ContentFolder, UnsafeNameGivesEmptyPathAndNamesItInTheLog) {
    LogCapture log;
    EXPECT_TRUE(ContentFolder::resolve("templates", "../../etc/passwd", "").empty());
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_NE(log.entries()[0].text.find("../../etc/passwd"), std::string::npos) << log.entries()[0].text;
}

TEST(ContentFolder, ReadTextHonoursTheSizeCap) {
    TempFolder tmp;
    TempFolder::write(tmp / "a.txt", "0123456789");
    // The limit is inclusive: ten bytes pass with a cap of 10 and fail with 9.
    EXPECT_EQ(ContentFolder::readText(tmp / "a.txt", 10), "0123456789");

    LogCapture log;
    EXPECT_EQ(ContentFolder::readText(tmp / "a.txt", 9), std::nullopt);
    EXPECT_EQ(ContentFolder::readText(tmp / "none.txt"), std::nullopt);
    // A folder in place of a file is the third failure, after a file that is too big and one that
    // doesn't exist. Each must log one entry that contains its path.
    EXPECT_EQ(ContentFolder::readText(tmp.path()), std::nullopt);
    ASSERT_EQ(log.entries().size(), 3u);
    for (const auto& e : log.entries()) {
        EXPECT_NE(e.text.find(tmp.path().string()), std::string::npos) << e.text;
    }
}
