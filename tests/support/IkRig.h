#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/anim/IKSolver2D.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRunner.h"
#include "player/FaceRotat.h"
#include "player/IkMenagemant.h"
#include "support/SceneBuilder.h"

namespace kestrune::test {

// The boy's aiming on its own: the component on a "Boy" object with three targets that carry solvers
// on two-bone chains, its look line, hold and aim points and a glancing face. No boy step runs: tests
// call FixedUpdateMe themselves, one call a frame, after a frame has set the frame time.
struct IkRig {
    using json = nlohmann::json;
    SceneBuilder extra;              // more objects (ids from 200)
    json ikFields = json::object();  // overrides of the aiming's fields (null removes one)
    bool solvers = true;

    engine::SceneRunner runner;
    Kestrune_456::IkMenagemant* ik = nullptr;

    std::string sceneText() const {
        json fields = {{"IK_Head", SceneBuilder::ref(10)},          {"IK_Arme_front", SceneBuilder::ref(20)},
                       {"IK_Arme_Back", SceneBuilder::ref(30)},     {"HeadLookDown", SceneBuilder::ref(50)},
                       {"HeadLookUp", SceneBuilder::ref(51)},       {"LocalArmePosF", SceneBuilder::ref(52)},
                       {"LocalArmePosB", SceneBuilder::ref(53)},    {"defoltIkPosition", SceneBuilder::ref(54)},
                       {"getSomeObjectsIK", SceneBuilder::ref(55)}, {"StartRunningHeadDown", SceneBuilder::ref(56)},
                       {"FaceRotate", SceneBuilder::ref(60)},       {"AutoFaceRotat", SceneBuilder::ref(61, "FaceRotat")}};
        for (auto it = ikFields.begin(); it != ikFields.end(); ++it) {
            if (it.value().is_null())
                fields.erase(it.key());
            else
                fields[it.key()] = it.value();
        }
        SceneBuilder s;
        s.object(1, "Boy").position(0, 0).component("IkMenagemant", fields);
        const std::array<const char*, 3> names{"Head IK", "Front IK", "Back IK"};
        for (int i = 0; i < 3; ++i) {
            const int base = 10 + i * 10;
            s.object(base + 1, std::string(names[i]) + " Root").parent(1).position(0, 1.5f);
            s.object(base + 2, "Mid").parent(base + 1).position(0, 0.3f);
            s.object(base + 3, "Tip").parent(base + 2).position(0, 0.3f);
            auto target = s.object(base, names[i]).parent(1).position(0.2f, 1.2f);
            if (solvers) target.component("IKSolver2D", {{"effector", SceneBuilder::ref(base + 3)}, {"weight", 0.0}});
        }
        const std::array<const char*, 7> points{"Look Down", "Look Up", "Hold F", "Hold B", "Default", "Reach", "Run Down"};
        const std::array<std::array<float, 2>, 7> at{{{0.3f, 1.8f}, {0.3f, 3.3f}, {0.2f, 0.9f}, {-0.1f, 0.9f},
                                                      {0.2f, 1.25f}, {0.4f, 0.8f}, {0.7f, 1.3f}}};
        for (int i = 0; i < 7; ++i) s.object(50 + i, points[static_cast<size_t>(i)]).parent(1).position(at[i][0], at[i][1]);
        s.object(60, "Face Pivot").parent(1).position(0.05f, 1.85f);
        s.object(61, "Face").parent(60).component("FaceRotat");
        s.append(extra);
        return s.text();
    }

    bool load() {
        std::string error;
        if (!runner.loadSceneText(sceneText(), "ik-rig.json", error)) {
            ADD_FAILURE() << error;
            return false;
        }
        ik = runner.world().findFirst<Kestrune_456::IkMenagemant>();
        if (!ik) return false;
        runner.runFrames(1); // first enable and a frame time of 1/60 s
        return true;
    }

    engine::IKSolver2D* solver(int i) const {
        const Kestrune_456::IkMenagemant::Ref<engine::Transform>* t[3] = {&ik->IK_Head, &ik->IK_Arme_front,
                                                                           &ik->IK_Arme_Back};
        return (*t[i]) ? (*t[i])->gameObject().getComponent<engine::IKSolver2D>() : nullptr;
    }
    float weight(int i) const { return solver(i)->weight; }
    // Sets a limb's percentage and its solver's weight together, as after a frame that wrote it.
    void setLimb(int i, float percent) {
        float* p[3] = {&ik->colling.Weight_Head, &ik->colling.Weight_ArmeFront, &ik->colling.Weight_ArmeBack};
        float* w[3] = {&ik->headScript_Frame, &ik->frontArmeScript_Frame, &ik->backArmeScript_Frame};
        *p[i] = percent;
        *w[i] = percent * 0.01f;
        solver(i)->weight = percent * 0.01f;
    }
    // One frame of the loop, then one aiming step (the boy step calls it once per frame).
    void step(bool ground = true, int face = 1, float move = 0, bool stickEnd = false) {
        runner.runFrames(1);
        ik->FixedUpdateMe(ground, stickEnd, face, move);
    }
};

} // namespace kestrune::test
