// Seeded mutations of a physics scene and of a save, each accepted mutant played 300 frames
// through the whole engine: nothing may abort, and no number in the state dump may be NaN or
// infinite. KESTRUNE_FUZZ_CASES sets the number of scene mutants (300 by default).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/EngineSetup.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "support/TempFolder.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneRunner.h"
#include "frame/SaveGameCorentLevelAndUnlockLevel.h"
#include "support/JsonMutator.h"

using namespace kestrune::engine;
using kestrune::test::TempFolder;

namespace {

const std::string kScene = R"({"physics2D":{"gravity":[0,-9.81]},"objects":[
 {"id":1,"name":"Ground","position":[0,-2,0],"components":[
   {"type":"BoxCollider2D","fields":{"size":[20,1]}},
   {"type":"EdgeCollider2D","fields":{"points":[[-10,3],[-5,0],[0,0.5]],"edgeRadius":0.05}}]},
 {"id":2,"name":"Crate","position":[0,1,0],"rotation":[0,0,15],"scale":[1,1,1],"components":[
   {"type":"Rigidbody2D","fields":{"mass":2,"gravityScale":1,"linearDrag":0.1,"angularDrag":0.05}},
   {"type":"BoxCollider2D","fields":{"size":[1,1],"offset":[0,0]}}]},
 {"id":3,"name":"Ball","position":[0.3,3,0],"components":[
   {"type":"Rigidbody2D","fields":{"mass":1}},
   {"type":"CircleCollider2D","fields":{"radius":0.5}}]},
 {"id":4,"name":"Wedge","position":[-2,2,0],"scale":[2,1,1],"components":[
   {"type":"Rigidbody2D","fields":{"bodyType":0}},
   {"type":"PolygonCollider2D","fields":{"points":[[0,0],[1,0],[0,1]]}},
   {"type":"HingeJoint2D","fields":{"connectedBody":{"ref":2,"component":"Rigidbody2D"},"anchor":[0.5,0.5]}}]},
 {"id":5,"name":"Zone","position":[0,0,0],"components":[
   {"type":"Rigidbody2D","fields":{"bodyType":1}},
   {"type":"BoxCollider2D","fields":{"size":[3,3],"isTrigger":true}}]}
]})";

const kestrune::test::JsonMutator& sceneMutator() {
    static const kestrune::test::JsonMutator m({"1e10", "1e30", "-1e30", "1e39", "3.4e38", "1e-30", "0", "-0.5", "100000",
                                                "[1e30,1e30]", "[0,0]", "\"size\"", "\"radius\"", "\"scale\"", "\"mass\"",
                                                "\"gravityScale\"", "\"bodyType\"", "2", "\"points\"", "[[0,0],[0,0],[0,0]]"});
    return m;
}

// Most byte mutations are refused by the loader; to reach play, two thirds of the mutants keep
// the structure and replace one to three numbers with hostile ones (huge, tiny, beyond float
// range, negative, zero).
void numbers(nlohmann::json& j, std::vector<nlohmann::json*>& out) {
    if (j.is_number()) out.push_back(&j);
    else if (j.is_array() || j.is_object())
        for (auto& v : j) numbers(v, out);
}

std::string mutateScene(Random& rng) {
    if (rng.Range(0, 3) == 0) return sceneMutator().mutate(kScene, rng);
    static const double hostile[] = {1e10, 1e30, -1e30, 1e39, -1e39, 3.4e38, 1e-30, 1e-7, 0, -1, -0.5, 1e5, 1e4, 9999, 2e4, 65536};
    nlohmann::json j = nlohmann::json::parse(kScene);
    std::vector<nlohmann::json*> leaves;
    numbers(j, leaves);
    const int edits = rng.RangeInclusive(1, 3);
    for (int e = 0; e < edits; ++e) {
        nlohmann::json& leaf = *leaves[static_cast<size_t>(rng.Range(0, static_cast<int>(leaves.size())))];
        const double h = hostile[rng.Range(0, static_cast<int>(std::size(hostile)))];
        if (leaf.is_number_integer() && rng.Range(0, 2) == 0) leaf = static_cast<int64_t>(rng.Range(-3, 40));
        else leaf = leaf.get<double>() * (rng.Range(0, 4) == 0 ? h : 1.0) + (rng.Range(0, 4) == 0 ? 0.0 : h);
    }
    return j.dump();
}

// Every number in the dump is finite (nlohmann keeps a NaN as a number and prints it as null).
bool allFinite(const nlohmann::json& j, std::string& where, const std::string& path = "") {
    if (j.is_number_float()) {
        if (std::isfinite(j.get<double>())) return true;
        where = path;
        return false;
    }
    if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i)
            if (!allFinite(j[i], where, path + "[" + std::to_string(i) + "]")) return false;
    } else if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!allFinite(it.value(), where, path + "." + it.key())) return false;
    }
    return true;
}

// The pose of each object must be numbers, never a NaN written as null.
bool posesAreNumbers(const nlohmann::json& dump, std::string& where) {
    const nlohmann::json* objects = dump.is_object() && dump.contains("objects") ? &dump["objects"] : &dump;
    if (!objects->is_array()) return true;
    for (const auto& o : *objects) {
        for (const char* key : {"position", "rotation", "velocity"}) {
            if (!o.is_object() || !o.contains(key)) continue;
            for (const auto& v : o[key])
                if (!v.is_number()) {
                    where = o.value("path", std::string("?")) + "." + key;
                    return false;
                }
        }
    }
    return true;
}

int fuzzCases() {
    const char* env = std::getenv("KESTRUNE_FUZZ_CASES");
    return env ? std::atoi(env) : 300;
}

} // namespace

TEST(PlayedSceneFuzz, AcceptedMutantsPlay300FramesWithoutAbortOrNaN) {
    TempFolder folder;
    DataFolder::setOverride(folder.path());
    LogCapture quiet;
    Random rng(20261230);
    const int cases = fuzzCases();
    int accepted = 0;
    for (int i = 0; i < cases; ++i) {
        const std::string text = mutateScene(rng);
        EngineSetup setup;
        setup.headless = true;
        SceneRunner runner(setup);
        std::string error;
        if (!runner.loadSceneText(text, "fuzz.json", error)) {
            ASSERT_NE(error.find("fuzz.json"), std::string::npos) << error;
            continue;
        }
        ++accepted;
        // An abort ends the process: with KESTRUNE_FUZZ_SHOW set, the case is printed first.
        if (std::getenv("KESTRUNE_FUZZ_SHOW")) std::cerr << "case " << i << ": " << text << "\n";
        runner.runFrames(300);
        const nlohmann::json dump = runner.dump();
        std::string where;
        ASSERT_TRUE(allFinite(dump, where)) << "case " << i << ": not finite at " << where << "\n" << text;
        ASSERT_TRUE(posesAreNumbers(dump, where)) << "case " << i << ": not a number at " << where << "\n" << text;
    }
    DataFolder::clearOverride();
    std::cout << "[ fuzz     ] " << cases << " scene mutants, " << accepted << " accepted and played 300 frames\n";
    EXPECT_GT(accepted, cases / 20);
}

// Mutated save files: the game starts on each and plays on; the save on disk is then either the
// bytes it held (kept aside when bad) or a good save.
TEST(PlayedSceneFuzz, MutatedSavesNeverAbortAndLeaveAGoodSave) {
    using Save = Kestrune_456::SaveGameCorentLevelAndUnlockLevel;
    const std::string seed = Save::formatSave(7, 12);
    const kestrune::test::JsonMutator mutator({"\"charectorLevelPosition\"", "\"unlockingLevels\"", "1e39", "19", "20",
                                               "-1", "18446744073709551616", "5.0", std::string("\0", 1)});
    LogCapture quiet;
    Random rng(20261231);
    const std::string scene = R"({"objects":[{"id":1,"name":"Boy","components":[
        {"type":"Play_Boy","fields":{"PlatformeRunning":true}},{"type":"LevelSetPosition"}]},
      {"id":2,"name":"Menu","components":[{"type":"Ui_Manu","fields":{"BOY":{"ref":1,"component":"Play_Boy"},
        "Standing_Level_For_Save":2}},{"type":"SaveGameCorentLevelAndUnlockLevel"}]}]})";
    const int cases = std::max(1, fuzzCases() / 3);
    for (int i = 0; i < cases; ++i) {
        TempFolder folder;
        DataFolder::setOverride(folder.path());
        const std::string text = mutator.mutate(seed, rng);
        TempFolder::write(folder / "saveData.json", text);
        const Save::ReadOutcome before = Save::readSave(folder / "saveData.json");
        {
            SceneRunner runner;
            std::string error;
            ASSERT_TRUE(runner.loadSceneText(scene, "save-fuzz.json", error)) << error;
            runner.runFrames(30);
        }
        const Save::ReadOutcome after = Save::readSave(folder / "saveData.json");
        ASSERT_EQ(after.kind, Save::ReadOutcome::Kind::Ok) << text;
        if (before.kind == Save::ReadOutcome::Kind::Ok) {
            EXPECT_GE(after.save.unlockingLevels, before.save.unlockingLevels) << text;
        } else {
            const auto copies = Save::badCopies(folder / "saveData.json");
            ASSERT_EQ(copies.size(), 1u) << text;
            EXPECT_EQ(TempFolder::read(copies[0]), text);
        }
        DataFolder::clearOverride();
    }
}
