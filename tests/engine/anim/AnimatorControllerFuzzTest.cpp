#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

using namespace kestrune::engine;

namespace {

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

std::string mutate(std::string s, Random& rng) {
    static const char* tokens[] = {"{", "}", "[", "]", ",", ":", "\"", "null", "1e999", "-1", "\"to\"", "\"clip\"",
                                   "0", "1e308", "true", "\"\\u0000\"", "-0.5", "\"states\"", "[[[[", "\"keys\""};
    const int edits = rng.RangeInclusive(1, 4);
    for (int e = 0; e < edits && !s.empty(); ++e) {
        const int at = rng.Range(0, static_cast<int>(s.size()));
        switch (rng.Range(0, 4)) {
        case 0: s[static_cast<size_t>(at)] = static_cast<char>(rng.Range(1, 128)); break;
        case 1: s.erase(static_cast<size_t>(at), static_cast<size_t>(rng.Range(1, 12))); break;
        case 2: s.insert(static_cast<size_t>(at), tokens[rng.Range(0, 20)]); break;
        default: s = s.substr(0, static_cast<size_t>(at)); break;
        }
    }
    return s;
}

} // namespace

// Controllers are outside data: every mutation either loads or fails with a message naming the file.
TEST(AnimatorControllerFuzz, MutatedControllersLoadOrFailCleanly) {
    LogCapture quiet;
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
    EXPECT_GT(loaded, 0) << "some mutations stay valid";
}
