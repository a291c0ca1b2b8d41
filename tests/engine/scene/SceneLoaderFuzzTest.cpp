/*
 * Feeds 4000 mutated copies of a small scene to the loader, each into a new World. A mutant either
 * loads and survives one frame, or fails with an error naming the file and leaves the World empty.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TemplateLibrary.h"
#include "support/JsonMutator.h"

using namespace kestrune::engine;

namespace kestrune_test_fuzz {
// Its fields cover a float, an integer, a list and references to an object and a component, so
// mutations reach the reading code of each.
struct Probe : Component {
    float speed = 0;
    int count = 0;
    std::vector<Vector2> points;
    Ref<Object> target;
    Ref<Probe> peer;
};
KESTRUNE_REGISTER_COMPONENT(Probe, t) {
    t.field("speed", &Probe::speed);
    t.field("count", &Probe::count);
    t.field("points", &Probe::points);
    t.field("target", &Probe::target);
    t.field("peer", &Probe::peer);
}
} // namespace kestrune_test_fuzz

namespace {

// The two objects are tied by parent and by ref, so a changed id breaks links as well as values.
const std::string kSeed = R"({"objects":[
 {"id":1,"name":"Root","tag":"T","layer":3,"position":[1,2,0],"components":[
   {"type":"Probe","fields":{"speed":1.5,"count":2,"points":[[0,0],[1,1]],"target":{"ref":2},"peer":{"ref":2}}}]},
 {"id":2,"name":"Kid","parent":1,"active":false,"scale":[1,-1],"components":[{"type":"Probe","enabled":false}]}
]})";

std::string mutate(const std::string& s, Random& rng) {
    static const kestrune::test::JsonMutator mutator({"\"ref\"", "\"parent\"", "2", "1", "true", "\"\\u0000\"", "0.5", "\"Probe\"", "[[[[", "\"id\""});
    return mutator.mutate(s, rng);
}

} // namespace

TEST(SceneLoaderFuzz, MutatedScenesLoadOrFailCleanly) {
    LogCapture quiet;
    // The fixed seed repeats the same mutants on each run, so a failure can be reproduced.
    Random rng(20261230);
    int loaded = 0;
    for (int i = 0; i < 4000; ++i) {
        World world;
        world.setTemplateSource(std::make_shared<TemplateLibrary>("/nonexistent-kestrune-templates"));
        const std::string text = mutate(kSeed, rng);
        SceneLoadResult r = SceneLoader::loadText(world, text, "fuzz.json");
        if (r.ok) {
            ++loaded;
            world.runFrame(0.02f);
        } else {
            ASSERT_NE(r.error.find("fuzz.json"), std::string::npos) << r.error;
            // A refused scene must take back objects it had already created, not just stop.
            ASSERT_TRUE(world.objects().empty()) << "half-loaded after: " << r.error;
        }
    }
    // Without one accepted mutant, runFrame would never have been exercised.
    EXPECT_GT(loaded, 0);
}
