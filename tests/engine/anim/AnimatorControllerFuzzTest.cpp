/*
 * Loads 3000 mutated copies of one controller text and checks that every failure names its file.
 * Each round uses a fresh library and mutates the same base text, so only the random generator
 * carries state from one round to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "support/JsonMutator.h"

using namespace kestrune::engine;

namespace {

// Holds curves, events, conditions, an exit time and an any-state transition, so that mutations
// can reach each of those parts of the loader.
const std::string kController = R"({"parameters": [{"name": "P", "type": "float", "default": 1},
  {"name": "T", "type": "trigger"}, {"name": "I", "type": "int"}],
  "clips": [{"name": "c", "length": 0.5, "loop": true,
    "curves": [{"path": "Arm/Hand", "property": "localEulerAngles.z", "keys": [[0, 0], [0.5, 90]]}],
    "events": [{"time": 0.25, "function": "F", "int": 3}, {"time": 0.5, "function": "G", "float": 0.5}]}],
  "states": [{"name": "A", "clip": "c", "speed": 2, "transitions": [
      {"to": "B", "exitTime": 0.9, "conditions": [{"parameter": "P", "mode": "greater", "threshold": 0.5}]}]},
    {"name": "B", "transitions": [{"to": "A", "conditions": [{"parameter": "I", "mode": "notEqual", "threshold": 2}]}]}],
  "anyStateTransitions": [{"to": "B", "conditions": [{"parameter": "T", "mode": "if"}]}],
  "defaultState": "A"})";

std::string mutate(const std::string& s, Random& rng) {
    static const kestrune::test::JsonMutator mutator({"\"to\"", "\"clip\"", "0", "1e308", "true", "\"\\u0000\"", "-0.5", "\"states\"", "[[[[", "\"keys\""});
    return mutator.mutate(s, rng);
}

} // namespace

// Controllers are outside data: every mutation either loads or fails with a message naming the file.
TEST(AnimatorControllerFuzz, MutatedControllersLoadOrFailCleanly) {
    LogCapture quiet;
    // A fixed seed repeats the same mutations on each run, so a failure can be reproduced.
    Random rng(20261230);
    int loaded = 0;
    for (int i = 0; i < 3000; ++i) {
        AnimatorControllerLibrary controllers;
        std::string error;
        if (controllers.addFromText("fuzz", mutate(kController, rng), error)) {
            ++loaded;
        } else {
            EXPECT_NE(error.find("fuzz.json"), std::string::npos) << error;
        }
    }
    // A loader that refused everything would pass the check inside the loop; this one catches it.
    EXPECT_GT(loaded, 0) << "some mutations stay valid";
}
