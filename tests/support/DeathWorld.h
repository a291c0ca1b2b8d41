/*
 * Composes a death stage as JSON, loads it and runs it through a death and the return from it. A
 * test adds objects with block() and changes the controller through ripFields before load();
 * sceneText() copies both into the fixed stage, so later edits have no effect. load() fills rip
 * and boy, which untilRespawned() and the tests then use unchecked. The objects refer to each
 * other by number, and 1, 2, 90 to 93 and 95 are taken, so a test's own objects need other ids.
 */
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRunner.h"
#include "hazards/RIP.h"
#include "player/Play_Boy.h"

namespace kestrune::test {

// A small stage for the death controller: a floor (layer 23), the boy "++ Player ++" with his
// controller, RIP and three body parts on layer 9 (a hip, a chest hinged to it and an arm hinged
// to the chest and the hip), a full-screen fade sprite and a check-point sensor. Tests add walls
// and fields, then drive the real loop.
struct DeathWorld {
    using json = nlohmann::json;

    json objects = json::array();
    json ripFields = json::object();
    std::string script;
    float startX = 0, startY = 0;
    // Written to the boy after loading and not through the scene text, so it too must be set
    // before load().
    int faceRight = 1;

    engine::SceneRunner runner;
    Kestrune_456::RIP* rip = nullptr;
    Kestrune_456::Play_Boy* boy = nullptr;

    // Without a component name the reference means the object itself; with one it means that
    // component on the object.
    static json ref(int id, const char* component = nullptr) {
        json r = {{"ref", id}};
        if (component) r["component"] = component;
        return r;
    }
    static json box(float w, float h, bool trigger = false) {
        return {{"type", "BoxCollider2D"}, {"fields", {{"size", {w, h}}, {"isTrigger", trigger}}}};
    }
    // A solid block on the ground layer; more components may follow.
    json& block(int id, const std::string& name, float x0, float x1, float y0, float y1, const std::string& tag = "") {
        json o = {{"id", id}, {"name", name}, {"layer", 23}, {"position", {(x0 + x1) / 2, (y0 + y1) / 2, 0}},
                  {"components", json::array({box(x1 - x0, y1 - y0)})}};
        if (!tag.empty()) o["tag"] = tag;
        objects.push_back(o);
        // The reference points into the objects array, and the next push_back may move the
        // elements. Add any extra components to it before calling block() again.
        return objects.back();
    }

    static json part(int id, const std::string& name, float x, float y, json hinge) {
        // The position is local to the boy (parent 90), so a part at y 1 is one unit above his
        // feet wherever he starts.
        return {{"id", id},
                {"name", name},
                {"parent", 90},
                {"layer", 9},
                {"position", {x, y, 0}},
                {"components",
                 json::array({{{"type", "BodyTuochRAYS"},
                               {"fields",
                                {{"ArrowMask", 1 << 23},
                                 {"LineDistance", 0.3},
                                 {"_hingJoint", hinge},
                                 {"_boxCollider", {{"Offset", {0, 0}}, {"size", {0.2, 0.3}}}}}}}})}};
    }

    std::string sceneText() {
        // Works on a copy, so calling this more than once does not pile the fixed stage into the
        // test's own list.
        json all = objects;
        // Centred at -0.5 and 1 high, so its top is at height 0, where the default startY puts his
        // feet; it runs from x -20 to 20.
        all.push_back(json{{"id", 1}, {"name", "Floor"}, {"layer", 23}, {"position", {0, -0.5, 0}},
                           {"components", json::array({box(40, 1)})}});
        all.push_back(json{{"id", 2},
                           {"name", "Fade"},
                           {"components", json::array({{{"type", "SpriteRenderer"},
                                                        {"fields", {{"fullScreen", true}, {"color", {0, 0, 0, 0}}}}}})}});
        // The three lists name the same parts in the same order, hip, chest, arm. Keep them in
        // step when a part is added.
        json fields = {{"RanderBody", {ref(91), ref(92), ref(93)}},
                    {"BodyTuochRAYS_", {ref(91, "BodyTuochRAYS"), ref(92, "BodyTuochRAYS"), ref(93, "BodyTuochRAYS")}},
                    {"BoySpriteRenderer", {ref(91), ref(92), ref(93)}},
                    {"DarkDispay", ref(2, "SpriteRenderer")},
                    {"_checkPointChecker", ref(95, "InDarkTrigger")},
                    {"Prefab_NewBloodSpray", "blood-spray"},
                    {"zones", {{"darkStartEnd", -1000.0}, {"darkAreaEnd", -999.0}}}};
        // Whole keys are replaced, not merged: a test that sets "zones" must give all its values,
        // or the other default is lost.
        for (auto it = ripFields.begin(); it != ripFields.end(); ++it) fields[it.key()] = it.value();
        all.push_back(json{{"id", 90},
                           {"name", "++ Player ++"},
                           {"tag", "Player"},
                           {"layer", 8},
                           {"position", {startX, startY, 0}},
                           {"components",
                            json::array({{{"type", "BoxCollider2D"},
                                          {"fields", {{"size", {0.35, 2.15}}, {"offset", {0, 1.075}}}}},
                                         {{"type", "Play_Boy"}, {"fields", {{"collisionMask", 1 << 23}}}},
                                         {{"type", "RIP"}, {"fields", fields}}})}});
        const json limits = {{"LowerAngleRight", -10}, {"UpperAngleRight", 40}, {"LowerAngleleft", -40},
                             {"UpperAngleLeft", 10}};
        // An empty body list leaves the hip without a hinge, as the root that the other two parts
        // hang from.
        json none = {{"connectBody", json::array()}};
        json toHip = limits;
        toHip["connectBody"] = {ref(91)};
        toHip["AnchorX"] = -0.15;
        toHip["connectedAnchor"] = {0, 0.1};
        // One part with two bodies to hang from, chest first and then hip, which the single-body
        // chest does not cover.
        json twoWays = limits;
        twoWays["connectBody"] = {ref(92), ref(91)};
        twoWays["AnchorX"] = -0.1;
        twoWays["connectedAnchor"] = {0.1, 0};
        all.push_back(part(91, "Hip --", 0, 1.0f, none));
        all.push_back(part(92, "Chest", 0, 1.4f, toHip));
        all.push_back(part(93, "Arm", 0.15f, 1.3f, twoWays));
        // The box covers heights 0.05 to 1.95 above the feet, so it stays clear of the floor he
        // stands on. Sensor and RIP refer to each other, so both ids must stay matched.
        all.push_back(json{{"id", 95},
                           {"name", "Sensor"},
                           {"parent", 90},
                           {"layer", 8},
                           {"position", {0, 1, 0}},
                           {"components",
                            json::array({{{"type", "Rigidbody2D"}, {"fields", {{"bodyType", 1}}}}, box(0.3, 1.9, true),
                                         {{"type", "InDarkTrigger"}, {"fields", {{"_Rip", ref(90, "RIP")}}}}})}});
        // The body parts lie inside the boy's own box and close to one another. Ignoring layers 8
        // with 9 and 9 with 9 keeps them from pushing him or each other apart.
        json scene = {{"physics2D", {{"ignoreLayerCollisions", {{8, 9}, {9, 9}}}}},
                      {"render", {{"sortingLayers", {"Background", "Default", "Briks", "Player", "Front"}}}},
                      {"objects", all}};
        return scene.dump();
    }

    bool load() {
        std::string error;
        if (!runner.setInputScript(script, "moves.txt", error)) {
            ADD_FAILURE() << error;
            return false;
        }
        if (!runner.loadSceneText(sceneText(), "death-stage.json", error)) {
            ADD_FAILURE() << error;
            return false;
        }
        rip = runner.world().findFirst<Kestrune_456::RIP>();
        boy = runner.world().findFirst<Kestrune_456::Play_Boy>();
        if (!rip || !boy) return false;
        boy->PlatformeRunning = false;
        boy->PlatformeBlockInput = false;
        boy->blockKeyControl = false;
        boy->Face_Right = faceRight;
        return true;
    }

    engine::World& world() { return runner.world(); }
    void frames(int n) { runner.runFrames(n); }

    // Runs frames until the death is over (the fade back ended), at most `limit` frames.
    bool untilRespawned(int limit = 60 * 20) {
        // Starts from the current state, so it also works when he is already dead at the call.
        // Without this memory a boy who has not died yet would count as respawned after the first
        // frame.
        bool died = rip->DEAD;
        for (int f = 0; f < limit; ++f) {
            runner.runFrame(1.0f / 60.0f);
            died |= rip->DEAD;
            // DEAD alone is not enough: deadFrame must have cleared as well, or the wait would end
            // while the death is still being played out. At the default limit it gives up after 20
            // seconds.
            if (died && !rip->DEAD && !rip->deadFrame) return true;
        }
        return false;
    }

    int countNamed(const std::string& name) {
        int n = 0;
        // Objects already marked for destruction may still be in the list, so they are skipped;
        // otherwise something just removed would still be counted.
        for (const auto& o : world().objects())
            if (!o->isDestroying() && o->name() == name) ++n;
        return n;
    }
};

} // namespace kestrune::test
