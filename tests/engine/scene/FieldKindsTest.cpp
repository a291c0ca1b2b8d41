/*
 * Checks the two kinds of registered component entry, using a small component that has one of
 * each. An input is set by the scene, while a state value is worked out by the component and
 * appears only in the dump. The tests look at the registry first, then load scene text, run a
 * frame and read the dump.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneRunner.h"

using namespace kestrune::engine;

namespace kestrune_test_fields {

// A scene sets the level; the gauge works out its reading itself when it is created.
struct Gauge : Component {
    float level = 1;
    float reading = 0;
    // Needs the scene's level to be in place already: level 3 gives reading 6, while the default
    // of 1 would give 2.
    void onCreate() override { reading = level * 2; }
};
// The registration order is the order of the entries in the registry, which the first test reads
// by index.
KESTRUNE_REGISTER_COMPONENT(Gauge, t) {
    KESTRUNE_FIELD(t, level);
    KESTRUNE_STATE(t, reading);
}

} // namespace kestrune_test_fields

TEST(FieldKinds, EntriesAreBoundUnderTheirMembersNamesWithTheirKind) {
    const auto* info = ComponentRegistry::instance().find("Gauge");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->fields.size(), 2u);
    EXPECT_EQ(info->fields[0].name, "level");
    EXPECT_EQ(info->fields[0].kind, ComponentTypeInfo::FieldKind::Input);
    EXPECT_EQ(info->fields[1].name, "reading");
    EXPECT_EQ(info->fields[1].kind, ComponentTypeInfo::FieldKind::State);
}

TEST(FieldKinds, AStateEntryIsDumpedButASceneThatSetsItIsRefused) {
    {
        SceneRunner r;
        std::string error;
        ASSERT_TRUE(r.loadSceneText(R"({"objects":[{"id":1,"name":"G","components":[
            {"type":"Gauge","fields":{"level":3}}]}]})", "gauge.json", error)) << error;
        r.runFrames(1);
        const auto fields = r.dump()["objects"][0]["components"][0]["fields"];
        EXPECT_EQ(fields["level"], 3.0);
        EXPECT_EQ(fields["reading"], 6.0) << "the state entry is in the dump";
    }
    SceneRunner r;
    std::string error;
    EXPECT_FALSE(r.loadSceneText(R"({"objects":[{"id":1,"name":"G","components":[
        {"type":"Gauge","fields":{"level":3,"reading":5}}]}]})", "gauge.json", error));
    // The whole message is compared, so rewording it in the loader means changing it here.
    EXPECT_EQ(error, "gauge.json: object 1 'G': component Gauge: field 'reading' is set by the component itself at "
                     "creation, not by a scene");
    EXPECT_TRUE(r.world().objects().empty()) << "nothing of the file is loaded";
}
