#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRunner.h"
#include "player/LadderWallClimb.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"

namespace kestrune::test {

// A small climbing level built as scene text: blocks on the ground layer (23), ledge markers
// ("Climb Yallow" trigger zones), ladders on layer 19 (rungs with "Ancer" children), and the boy
// with his climbing and ladder components, his five climb sensors (grandchildren, kinematic) and
// his limb rig, as the demo world builds him. Child positions are local to their parents. Tests drive the real loop with an input script.
struct ClimbWorld {
    struct Block {
        float x0, x1, y0, y1;
        std::string name = "Block";
    };
    struct Marker {
        float x, y;
        std::string name = "Climb Yallow";
    };
    struct Ladder {
        float x, y0;    // the rungs' x and rung 0's height
        int rungs = 9;
        float gap = 0.5f;
        int withoutAncer = -1; // a rung left without its anchor
    };

    std::vector<Block> blocks;
    std::vector<Marker> markers;
    std::vector<Ladder> ladders;
    float startX = 0, startY = 0;
    std::string script;
    bool withRig = true;
    bool withSensors = true;
    bool sensor3Polygon = true;
    std::string extraObjects; // more objects, ids from 500, each followed by a comma
    float speedBoost = 16;
    bool withRip = false; // the death controller on the boy, for its respawn reset

    engine::SceneRunner runner;
    Kestrune_456::Play_Boy* boy = nullptr;
    Kestrune_456::RayCastsClimb* climb = nullptr;
    Kestrune_456::LadderWallClimb* ladder = nullptr;

    static std::string num(float v) { return std::to_string(v); }
    static std::string obj(int id, const std::string& name, int parent, float x, float y, const std::string& extra,
                           const std::string& components) {
        std::string s = R"({"id":)" + std::to_string(id) + R"(,"name":")" + name + "\"";
        if (parent) s += R"(,"parent":)" + std::to_string(parent);
        s += R"(,"position":[)" + num(x) + "," + num(y) + ",0]" + extra + R"(,"components":[)" + components + "]},";
        return s;
    }
    static std::string box(float w, float h, bool trigger) {
        return R"({"type":"BoxCollider2D","fields":{"size":[)" + num(w) + "," + num(h) +
               "],\"isTrigger\":" + (trigger ? "true" : "false") + "}}";
    }
    static constexpr const char* kinematic = R"({"type":"Rigidbody2D","fields":{"bodyType":1}})";

    std::string sceneText() const {
        std::string s = R"({"objects":[)";
        int id = 1;
        for (const Block& b : blocks)
            s += obj(id++, b.name, 0, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, R"(,"layer":23)",
                     box(b.x1 - b.x0, b.y1 - b.y0, false));
        for (const Marker& m : markers)
            s += obj(id++, m.name, 0, m.x, m.y, R"(,"tag":"Climb Yallow")", box(0.3f, 0.3f, true));
        id = 200;
        for (const Ladder& l : ladders) {
            const int ladderId = id++;
            s += obj(ladderId, "Ladder", 0, l.x, 0, R"(,"layer":19)", "");
            for (int i = 0; i < l.rungs; ++i) {
                const int rung = id++;
                s += obj(rung, "Rung " + std::to_string(i), ladderId, 0, l.y0 + i * l.gap, R"(,"layer":19)",
                         box(0.6f, 0.12f, true));
                if (i != l.withoutAncer) s += obj(id++, "Ancer", rung, 0, 0, "", "");
            }
        }
        s += extraObjects;
        s += obj(90, "Boy", 0, startX, startY, R"(,"tag":"Player","layer":8)",
                 R"({"type":"BoxCollider2D","fields":{"size":[0.35,2.15],"offset":[0,1.075]}},)"
                 R"({"type":"Play_Boy","fields":{"collisionMask":8388608}},)"
                 R"({"type":"RayCastsClimb","fields":{"collisionMask":8388608,"SPEED":5}},)"
                 R"({"type":"LadderWallClimb","fields":{"SpeedBoost":)" +
                     num(speedBoost) + "}}" +
                     (withRip ? R"(,{"type":"RIP","fields":{"zones":{"darkStartEnd":-1000.0,"darkAreaEnd":-999.0}}})"
                              : ""));
        if (withSensors) {
            s += obj(91, "Climb Sensors", 90, 0, 0, "", "");
            auto sensor = [&](int sid, const char* name, int number, const char* label, float x, float y, float w,
                              float h) {
                s += obj(sid, name, 91, x, y, R"(,"layer":8)",
                         std::string(kinematic) + "," + box(w, h, true) +
                             R"(,{"type":"TriggersClimbing","fields":{"triggerNumber":)" + std::to_string(number) +
                             R"(,"nameOfTrigger":")" + label + "\"}}");
            };
            sensor(92, "Hand Up", 1, "", 0.15f, 2.55f, 0.45f, 0.5f);
            sensor(93, "Hand", 2, "", 0.15f, 2.0f, 0.45f, 0.6f);
            const std::string shape =
                sensor3Polygon
                    ? R"({"type":"PolygonCollider2D","fields":{"points":[[0.25,0.37],[-0.14,0.37],[-0.14,-0.35],[0.13,-0.35]],"isTrigger":true}})"
                    : box(0.3f, 0.8f, true);
            s += obj(94, "Body", 91, 0.05f, 1.1f, R"(,"layer":8)",
                     std::string(kinematic) + "," + shape + R"(,{"type":"TriggersClimbing","fields":{"triggerNumber":3}})");
            sensor(95, "Foot", 4, "", 0.15f, 0.1f, 0.3f, 0.25f);
            sensor(96, "Wall Sensor", 0, "Wall Hit", 0.2f, 1.0f, 0.1f, 1.2f);
        }
        if (withRig) {
            s += obj(100, "B-O-N-E-S", 90, 0, 0, "", "");
            s += obj(101, "Hip --", 100, 0, 1, "", "");
            int rid = 102;
            for (const char* side : {"Front", "Back"}) {
                const int thigh = rid++, shin = rid++, foot = rid++;
                s += obj(thigh, std::string(side) + " Thoda --", 101, 0, 0, "", "");
                s += obj(shin, std::string(side) + " Kaal --", thigh, 0, -0.5f, "", "");
                s += obj(foot, std::string(side) + " Sho 1 --", shin, 0, -0.45f, "", "");
                s += obj(rid++, std::string(side) + " Lag Pos", foot, 0.05f, -0.03f, "", "");
            }
            s += obj(120, "^ IK ^", 90, 0, 0, "", "");
            s += obj(121, "Fron Arme Ik ^^", 120, 0.25f, 1.2f, "", "");
            s += obj(122, "Back Arme IK ^^", 120, -0.1f, 1.2f, "", "");
            s += obj(123, "Front Leg IK ^^", 120, 0.1f, 0.05f, R"(,"active":false)",
                     R"({"type":"IKSolver2D","fields":{"effector":{"ref":104},"weight":0}})");
            s += obj(124, "Back Kaal IK ^^", 120, -0.05f, 0.05f, R"(,"active":false)",
                     R"({"type":"IKSolver2D","fields":{"effector":{"ref":108},"weight":0}})");
        }
        s.pop_back(); // the last comma
        s += "]}";
        return s;
    }

    // Loads the level; the boy is released at once (as the title screen would).
    bool load() {
        std::string error;
        if (!runner.setInputScript(script, "moves.txt", error)) {
            ADD_FAILURE() << error;
            return false;
        }
        if (!runner.loadSceneText(sceneText(), "climb-level.json", error)) {
            ADD_FAILURE() << error;
            return false;
        }
        boy = runner.world().findFirst<Kestrune_456::Play_Boy>();
        if (!boy) return false;
        climb = boy->gameObject().getComponent<Kestrune_456::RayCastsClimb>();
        ladder = boy->gameObject().getComponent<Kestrune_456::LadderWallClimb>();
        boy->PlatformeRunning = false;
        boy->PlatformeBlockInput = false;
        boy->blockKeyControl = false;
        return true;
    }

    void frames(int n) { runner.runFrames(n); }
    float x() const { return boy->transform().position().x; }
    float y() const { return boy->transform().position().y; }
};

} // namespace kestrune::test
