#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRunner.h"
#include "player/Play_Boy.h"
#include "support/SceneBuilder.h"

namespace kestrune::test {

// A small level for the boy built as a scene: solid blocks on the ground layer (23) and the boy
// (layer 8, body 0.35 x 2.15, feet at his position) released from the title hold, so tests drive
// the real loop with an input script and read his state.
struct BoyWorld {
    struct Block {
        float x0, x1, y0, y1;
    };
    struct Wedge { // rises to the right from (x0, y0) to (x1, y0 + rise)
        float x0, x1, y0, rise;
    };

    std::vector<Block> blocks;
    std::vector<Wedge> wedges;
    float startX = 0, startY = 0;
    bool touch = false;
    bool withCollider = true;
    float bodyHeight = 2.15f;
    std::string script;
    SceneBuilder extra;                                  // more scene objects (ids from 100), after the blocks
    nlohmann::json boyFields = nlohmann::json::object(); // more Play_Boy fields
    std::vector<std::pair<std::string, nlohmann::json>> boyComponents; // more components on the boy, after Play_Boy

    engine::SceneRunner runner;
    Kestrune_456::Play_Boy* boy = nullptr;

    std::string sceneText() const {
        SceneBuilder s;
        int id = 1;
        for (const Block& b : blocks)
            s.object(id++, "Block")
                .layer(23)
                .position((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2)
                .component("BoxCollider2D", {{"size", {b.x1 - b.x0, b.y1 - b.y0}}});
        for (const Wedge& w : wedges) {
            // A box turned so that its top face runs along the slope; the rest hides in the ground.
            const float run = w.x1 - w.x0, len = std::sqrt(run * run + w.rise * w.rise), t = 0.5f;
            const float nx = -w.rise / len, ny = run / len;
            const float cx = w.x0 + run / 2 - nx * t / 2, cy = w.y0 + w.rise / 2 - ny * t / 2;
            const float deg = std::atan2(w.rise, run) * 57.2957795f;
            s.object(id++, "Slope")
                .layer(23)
                .position(cx, cy)
                .rotation(0, 0, deg)
                .component("BoxCollider2D", {{"size", {len, t}}});
        }
        s.append(extra);
        auto boyObject = s.object(90, "Boy").tag("Player").layer(8).position(startX, startY);
        if (withCollider)
            boyObject.component("BoxCollider2D", {{"size", {0.35f, bodyHeight}}, {"offset", {0.0f, bodyHeight / 2}}});
        nlohmann::json fields = {{"collisionMask", 8388608}, {"enableTouch", touch}};
        fields.update(boyFields);
        boyObject.component("Play_Boy", fields);
        for (const auto& [type, values] : boyComponents) boyObject.component(type, values);
        return s.text();
    }

    // Two fixed pads on a canvas (left 101-104, right 105-108), wired to the boy.
    void addPads() {
        using kestrune::test::SceneBuilder;
        SceneBuilder& s = extra;
        s.object(101, "Canvas").component("Canvas");
        auto pad = [&s](int id, int index, int x) {
            const int bg = id + 1, h = id + 2;
            s.object(id, "Pad" + std::to_string(index))
                .parent(101)
                .component("RectTransform", {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"anchoredPosition", {x, 160}},
                                             {"sizeDelta", {300, 300}}})
                .component("Image")
                .component("VariableJoystick", {{"background", SceneBuilder::ref(bg, "RectTransform")},
                                                {"handle", SceneBuilder::ref(h, "RectTransform")}});
            s.object(bg, "Background")
                .parent(id)
                .component("RectTransform", {{"sizeDelta", {160, 160}}})
                .component("Image")
                .component("PadTarget", {{"pad", index}});
            s.object(h, "Handle").parent(bg).component("RectTransform");
        };
        pad(102, 0, 200);
        pad(105, 1, 1080);
        boyFields.update({{"variableJoystick_Left", SceneBuilder::ref(102, "VariableJoystick")},
                       {"variableJoystick_Right", SceneBuilder::ref(105, "VariableJoystick")}});
    }

    // Loads the level; the boy is released at once (as the title screen would).
    bool load() {
        std::string error;
        if (!runner.setInputScript(script, "moves.txt", error)) {
            ADD_FAILURE() << error;
            return false;
        }
        if (!runner.loadSceneText(sceneText(), "boy-level.json", error)) {
            ADD_FAILURE() << error;
            return false;
        }
        boy = runner.world().findFirst<Kestrune_456::Play_Boy>();
        if (!boy) return false;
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
