#pragma once
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TemplateLibrary.h"
#include "frame/LevelCreater.h"
#include "frame/LevelPrefabCreater.h"
#include "support/ResetProbes.h"

namespace kestrune::test {

// A world with level-piece templates held in memory. The piece "Piece" has two reset hubs, each with
// a counting mechanism: "Early" from check point 1 on, listed once, and "Late" from check point 4 on,
// listed twice (with an empty entry between), a box whose pose it restores. The piece has colliders, so
// making and destroying it from contact events is exercised too.
struct LevelChainFixture {
    engine::World world;
    std::shared_ptr<engine::TemplateLibrary> templates =
        std::make_shared<engine::TemplateLibrary>("/nonexistent-kestrune-templates");

    LevelChainFixture() {
        joinResetProbes();
        world.setTemplateSource(templates);
        templates->addFromText("Piece", R"({"objects":[
          {"id":1,"name":"Piece","components":[
            {"type":"ResetPrefab","fields":{"RefreshScript_":[{"ref":2},{"ref":3},null,{"ref":3}]}}]},
          {"id":2,"name":"Early","parent":1,"position":[1,0],"components":[
            {"type":"CountingMechanism"},
            {"type":"RefreshScript","fields":{"thisLevel":1,"Access":true,"slidDoor_":{"ref":2}}}]},
          {"id":3,"name":"Late","parent":1,"position":[2,0],"components":[
            {"type":"CountingMechanism"},
            {"type":"Rigidbody2D","fields":{"gravityScale":0}},
            {"type":"BoxCollider2D"},
            {"type":"RefreshScript","fields":{"thisLevel":4,"Access":true,"PositionForThisPosition":true,
                                              "slidDoor_":{"ref":3}}}]},
          {"id":4,"name":"Wall","parent":1,"position":[4,0],"components":[{"type":"BoxCollider2D"}]}]})");
        templates->addFromText("Bare", R"({"objects":[{"id":1,"name":"Bare"},{"id":2,"name":"Bit","parent":1}]})");
    }

    // Loads a scene; fails the test with the loader's message on error.
    bool load(const std::string& text) {
        engine::SceneLoadResult r = engine::SceneLoader::loadText(world, text, "levels.json");
        if (!r.ok) error = r.error;
        return r.ok;
    }
    std::string error;

    // Resets counted by the mechanism of a piece's hub ("Early" or "Late"); -1 when the piece has none.
    static int resets(Kestrune_456::LevelPrefabCreater& zone, const char* hub) {
        engine::Object* piece = zone.livePiece();
        if (!piece) return -1;
        engine::Transform* t = piece->transform().find(hub);
        auto* m = t ? t->gameObject().getComponent<CountingMechanism>() : nullptr;
        return m ? m->resets : -1;
    }
};

} // namespace kestrune::test
