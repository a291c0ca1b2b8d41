#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/io/ContentFolder.h"
#include "engine/scene/ComponentRegistry.h"

using kestrune::engine::ComponentRegistry;
using kestrune::engine::ContentFolder;

// A class with a registration block but no line in its folder's list would be unknown to every scene:
// each block in the engine and the game folders has its class registered.
TEST(GameRegistry, EveryClassWithARegistrationBlockIsOnAList) {
    const std::filesystem::path root(KESTRUNE_SOURCE_DIR);
    const std::string opening = "KESTRUNE_COMPONENT(";
    int blocks = 0;
    for (const char* folder : {"engine", "frame", "player", "mechanisms", "hazards"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".cpp") continue;
            const auto text = ContentFolder::readText(entry.path());
            ASSERT_TRUE(text.has_value()) << entry.path();
            std::istringstream lines(*text);
            for (std::string line; std::getline(lines, line);) {
                if (line.rfind(opening, 0) != 0) continue;
                const std::string name = line.substr(opening.size(), line.find(',') - opening.size());
                ++blocks;
                EXPECT_NE(ComponentRegistry::instance().find(name), nullptr)
                    << name << " (" << entry.path().filename().string() << ") is on no registration list";
            }
        }
    EXPECT_GT(blocks, 90);
}
