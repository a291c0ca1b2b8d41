/*
 * Turns lists of blocks, markers and ladders into one scene text, loads it and hands a test the
 * boy with his climbing components. The lists, switches and script must be filled before load(),
 * which reads them once through sceneText(); later changes do not reach the running world. After a
 * successful load() the test steps with frames() and reads the boy through x(), y() and the
 * pointers. Ids are shared out by range: blocks and markers from 1, boy and sensors 90 to 96, rig
 * 100 to 124, ladders from 200, extras from 500. A range that grows into the next would give two
 * objects one id.
 */
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRunner.h"
#include "player/LadderWallClimb.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"
#include "support/SceneBuilder.h"

namespace kestrune::test {

// A small climbing level built as scene text: blocks on the ground layer (23), ledge markers
// ("Climb Yallow" trigger zones), ladders on layer 19 (rungs with "Ancer" children), and the boy
// with his climbing and ladder components, his five climb sensors (grandchildren, kinematic) and
// his limb rig, as the demo world builds him. Child positions are local to their parents. Tests drive the real loop with an input script.
struct ClimbWorld {
    // Edges in world units, turned into centre and size when built: x0 = 2 and x1 = 6 give a box 4
    // wide centred on 4.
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
        // Rung i sits at y0 + i * gap, so the defaults with y0 = 1 put nine rungs from 1 to 5.
        float gap = 0.5f;
        // The default -1 matches no rung index, so every rung gets its anchor.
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
    SceneBuilder extra; // more objects (ids from 500), before the boy
    float speedBoost = 16;
    bool withRip = false; // the death controller on the boy, for its respawn reset

    engine::SceneRunner runner;
    // These three stay null until load() has succeeded, and x() and y() follow boy without a
    // check.
    Kestrune_456::Play_Boy* boy = nullptr;
    Kestrune_456::RayCastsClimb* climb = nullptr;
    Kestrune_456::LadderWallClimb* ladder = nullptr;

    std::string sceneText() const {
        using json = nlohmann::json;
        SceneBuilder s;
        const json sensorBody = {{"bodyType", 1}};
        auto box = [](float w, float h, bool trigger) { return json{{"size", {w, h}}, {"isTrigger", trigger}}; };
        int id = 1;
        for (const Block& b : blocks)
            s.object(id++, b.name)
                .layer(23)
                .position((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2)
                .component("BoxCollider2D", box(b.x1 - b.x0, b.y1 - b.y0, false));
        for (const Marker& m : markers)
            s.object(id++, m.name).tag("Climb Yallow").position(m.x, m.y).component("BoxCollider2D", box(0.3f, 0.3f, true));
        // A ladder uses one id plus two per rung, 19 with the defaults, so fifteen such ladders
        // fit below 500 and a sixteenth would run into the extras.
        id = 200;
        for (const Ladder& l : ladders) {
            const int ladderId = id++;
            // The ladder stands at height 0, which makes a rung's local height its world height
            // too.
            s.object(ladderId, "Ladder").layer(19).position(l.x, 0);
            for (int i = 0; i < l.rungs; ++i) {
                const int rung = id++;
                s.object(rung, "Rung " + std::to_string(i))
                    .parent(ladderId)
                    .layer(19)
                    .position(0, l.y0 + static_cast<float>(i) * l.gap)
                    .component("BoxCollider2D", box(0.6f, 0.12f, true));
                if (i != l.withoutAncer) s.object(id++, "Ancer").parent(rung);
            }
        }
        s.append(extra);
        // The box offset 1.075 is half of 2.15, which puts the boy's position at his feet. Mask
        // 8388608 is 1 << 23, the blocks' layer alone.
        auto boyEntry = s.object(90, "Boy");
        boyEntry.tag("Player")
            .layer(8)
            .position(startX, startY)
            .component("BoxCollider2D", {{"size", {0.35f, 2.15f}}, {"offset", {0.0f, 1.075f}}})
            .component("Play_Boy", {{"collisionMask", 8388608}})
            .component("RayCastsClimb", {{"collisionMask", 8388608}, {"SPEED", 5}})
            .component("LadderWallClimb", {{"SpeedBoost", speedBoost}});
        if (withRip) boyEntry.component("RIP", {{"zones", {{"darkStartEnd", -1000.0}, {"darkAreaEnd", -999.0}}}});
        if (withSensors) {
            s.object(91, "Climb Sensors").parent(90);
            // Positions count from the boy's feet. Hand Up covers heights 2.3 to 2.8, above his
            // 2.15 box, and Hand joins it below, from 1.7 to 2.3. The wall sensor reaches x 0.25
            // while his box ends at 0.175, so it meets a wall on that side before he does.
            auto sensor = [&](int sid, const char* name, int number, const char* label, float x, float y, float w,
                              float h) {
                s.object(sid, name)
                    .parent(91)
                    .layer(8)
                    .position(x, y)
                    .component("Rigidbody2D", sensorBody)
                    .component("BoxCollider2D", box(w, h, true))
                    .component("TriggersClimbing", {{"triggerNumber", number}, {"nameOfTrigger", label}});
            };
            sensor(92, "Hand Up", 1, "", 0.15f, 2.55f, 0.45f, 0.5f);
            sensor(93, "Hand", 2, "", 0.15f, 2.0f, 0.45f, 0.6f);
            auto body = s.object(94, "Body").parent(91).layer(8).position(0.05f, 1.1f).component("Rigidbody2D", sensorBody);
            // Both shapes cover nearly the same heights, about 0.75 to 1.47 for the polygon and
            // 0.7 to 1.5 for the box, so a test can swap the collider type without moving the
            // sensor.
            if (sensor3Polygon)
                body.component("PolygonCollider2D",
                               {{"points", {{0.25, 0.37}, {-0.14, 0.37}, {-0.14, -0.35}, {0.13, -0.35}}}, {"isTrigger", true}});
            else
                body.component("BoxCollider2D", box(0.3f, 0.8f, true));
            body.component("TriggersClimbing", {{"triggerNumber", 3}});
            sensor(95, "Foot", 4, "", 0.15f, 0.1f, 0.3f, 0.25f);
            sensor(96, "Wall Sensor", 0, "Wall Hit", 0.2f, 1.0f, 0.1f, 1.2f);
        }
        if (withRig) {
            // Foot rest points at the tips of two empty two-bone legs (ids 104 and 108 are the feet).
            s.object(100, "B-O-N-E-S").parent(90);
            s.object(101, "Hip --").parent(100).position(0, 1);
            int rid = 102;
            for (const char* side : {"Front", "Back"}) {
                // Four ids per leg in this order: front 102 to 105, back 106 to 109. The IK
                // solvers below name 104 and 108 outright, so another bone added here would point
                // them at the wrong object.
                const int thigh = rid++, shin = rid++, foot = rid++;
                s.object(thigh, std::string(side) + " Thoda --").parent(101);
                s.object(shin, std::string(side) + " Kaal --").parent(thigh).position(0, -0.5f);
                s.object(foot, std::string(side) + " Sho 1 --").parent(shin).position(0, -0.45f);
                s.object(rid++, std::string(side) + " Lag Pos").parent(foot).position(0.05f, -0.03f);
            }
            s.object(120, "^ IK ^").parent(90);
            s.object(121, "Fron Arme Ik ^^").parent(120).position(0.25f, 1.2f);
            s.object(122, "Back Arme IK ^^").parent(120).position(-0.1f, 1.2f);
            // The leg solvers start inactive with weight 0, so they do not bend the legs at load.
            s.object(123, "Front Leg IK ^^").parent(120).position(0.1f, 0.05f).active(false).component(
                "IKSolver2D", {{"effector", SceneBuilder::ref(104)}, {"weight", 0}});
            s.object(124, "Back Kaal IK ^^").parent(120).position(-0.05f, 0.05f).active(false).component(
                "IKSolver2D", {{"effector", SceneBuilder::ref(108)}, {"weight", 0}});
        }
        return s.text();
    }

    // Loads the level; the boy is released at once (as the title screen would).
    bool load() {
        std::string error;
        // A failure is reported here and also returned, so a test should stop on false before it
        // touches boy.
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
