#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/GameRegistry.h"

namespace {

// Every test gets a private data folder and a temporary folder of its own, fresh at its start
// and removed at its end, so tests running in parallel (or one after another in a process)
// never read each other's saves or files.
class OwnFolders : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& info) override {
        std::string name = std::string(info.test_suite_name()) + "." + info.name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder_ = std::filesystem::path(KESTRUNE_TEST_TMP) / "each" / (name + "-" + std::to_string(::getpid()));
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        std::filesystem::create_directories(folder_ / "data", ec);
        std::filesystem::create_directories(folder_ / "tmp", ec);
        setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
        setenv("TMPDIR", (folder_ / "tmp").c_str(), 1);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::filesystem::path folder_;
};

} // namespace

int main(int argc, char** argv) {
    Kestrune_456::GameRegistry::registerAll();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new OwnFolders);
    return RUN_ALL_TESTS();
}
