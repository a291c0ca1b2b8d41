#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneRunner.h"
#include "support/BoyWorld.h"

using kestrune::engine::SceneRunner;

// The boy sets his walking speeds, slope limit and ground probe himself when he is created: a scene
// that names them is refused rather than silently overwritten, and the dump still shows them.
TEST(Play_BoyStateFields, ASceneThatSetsOneIsRefusedNamingFileObjectAndField) {
    for (const char* field : {"MoveSpeed", "StopSpeed", "maxSlopeAngle", "GraundValue"}) {
        SCOPED_TRACE(field);
        SceneRunner r;
        std::string error;
        const std::string scene = std::string(R"({"objects":[{"id":4,"name":"Boy","tag":"Player","layer":8,)") +
                                  R"("components":[{"type":"Play_Boy","fields":{")" + field + R"(":3}}]}]})";
        EXPECT_FALSE(r.loadSceneText(scene, "boy.json", error));
        EXPECT_EQ(error, std::string("boy.json: object 4 'Boy': component Play_Boy: field '") + field +
                             "' is set by the component itself at creation, not by a scene");
        EXPECT_TRUE(r.world().objects().empty());
    }
}

TEST(Play_BoyStateFields, TheDumpShowsWhatTheBoySetAtCreation) {
    kestrune::test::BoyWorld w;
    w.blocks = {{-5, 5, -1, 0}};
    ASSERT_TRUE(w.load());
    w.runner.runFrames(2);
    const auto objects = w.runner.dump()["objects"];
    const nlohmann::json* fields = nullptr;
    for (const auto& o : objects)
        if (o["path"] == "Boy")
            for (const auto& c : o["components"])
                if (c["type"] == "Play_Boy") fields = &c["fields"];
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ((*fields)["MoveSpeed"], 20.0);
    EXPECT_EQ((*fields)["StopSpeed"], 16.0);
    EXPECT_EQ((*fields)["maxSlopeAngle"], 40.0);
    EXPECT_FLOAT_EQ((*fields)["GraundValue"].get<float>(), 0.08f);
}
