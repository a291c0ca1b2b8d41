/*
 * Keeps the examples in README.md loadable: the JSON is cut out of the text, sorted by a top-level
 * key into scene, animation table or sound table, and fed to the loader for that kind. Minimum
 * counts at the end make the test fail when the examples are no longer found.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/io/ContentFolder.h"
#include "engine/scene/SceneRunner.h"

using namespace kestrune::engine;

namespace {

// The JSON in README.md: every indented block that opens with '{', and every `code span` that is a JSON
// object. Spans that do not parse are syntax sketches ({ "ref": id }), not examples.
std::vector<std::string> readmeExamples(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line, block;
    // Starts as true so that a block on the very first line counts; elsewhere an indented line
    // opens a block only after an empty one.
    bool previousBlank = true, inBlock = false;
    auto flush = [&] {
        if (inBlock && !block.empty() && block[0] == '{') out.push_back(block);
        block.clear();
        inBlock = false;
    };
    // An empty line leaves an open block open but is not copied; two examples therefore need
    // unindented text between them, or they come out as one.
    while (std::getline(in, line)) {
        const bool indented = line.rfind("    ", 0) == 0;
        if (indented && (inBlock || previousBlank)) {
            inBlock = true;
            block += line.substr(4) + "\n";
        } else if (!line.empty() || !inBlock) {
            flush();
        }
        previousBlank = line.empty();
    }
    // The text may end inside a block.
    flush();
    // The regex iterator keeps a pointer to its regex, so this must outlive the loop.
    const std::regex span("`(\\{[^`]*\\})`");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), span); it != std::sregex_iterator(); ++it)
        if (!nlohmann::json::parse((*it)[1].str(), nullptr, false).is_discarded()) out.push_back((*it)[1].str());
    return out;
}

} // namespace

TEST(ReadmeExamples, EveryJsonExampleLoads) {
    const auto text = ContentFolder::readText(std::filesystem::path(KESTRUNE_SOURCE_DIR) / "README.md");
    ASSERT_TRUE(text.has_value());
    int scenes = 0, controllers = 0, soundTables = 0;
    for (const std::string& example : readmeExamples(*text)) {
        SCOPED_TRACE(example);
        const nlohmann::json j = nlohmann::json::parse(example, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << "not JSON";
        std::string error;
        if (j.contains("objects")) {
            ++scenes;
            SceneRunner r;
            EXPECT_TRUE(r.loadSceneText(example, "README.md", error)) << error;
            r.runFrames(3);
        } else if (j.contains("states")) {
            ++controllers;
            EXPECT_NE(AnimatorController::parse(j, "example", "README.md", error), nullptr) << error;
        } else if (j.contains("clips")) {
            ++soundTables;
            AudioClipLibrary library;
            EXPECT_TRUE(library.setTableText(example, "README.md", error)) << error;
        } else {
            // An example with none of the three keys fails, so a new kind needs its own branch
            // here.
            ADD_FAILURE() << "a JSON example of no kind this test knows";
        }
    }
    // The scene file and the render section, the animation table, the sound table.
    EXPECT_GE(scenes, 2);
    EXPECT_GE(controllers, 1);
    EXPECT_GE(soundTables, 1);
}
