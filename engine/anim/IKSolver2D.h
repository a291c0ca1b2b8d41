#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace kestrune::engine {

template <class T>
class ComponentType;

// Bends a two-bone limb so that its tip reaches a target: the effector is the tip, its parent
// the middle joint and its grandparent the root joint. Runs after the animators, blending from
// the animated pose by the weight. The weight is kept as written (game code may step it a
// little past 0 or 1); the solve clamps it to 0..1. Switch the solver off with setEnabled.
class IKSolver2D : public Component {
public:
    Ref<Transform> effector;
    // Where the tip should be; this object's own transform when not set.
    Ref<Transform> target;
    float weight = 1;
    // Bend the middle joint to the other side.
    bool flip = false;

    float clampedWeight() const { return weight < 0 ? 0 : (weight > 1 ? 1 : weight); }
    Transform* targetTransform() { return target ? target.get() : &transform(); }

    // One solve; the animation system calls it every frame after the animators.
    void solve();

    void onCreate() override;
    void onDisable() override;

    static void describe(ComponentType<IKSolver2D>& type);

private:
    // Puts back the pose from before the last solve when nothing else moved the bones since,
    // so a weight below 1 blends from the pose the animation gave, not from last frame's result.
    void restorePose();

    Ref<Transform> root_;
    Ref<Transform> mid_;
    Quaternion rootBase_;
    Quaternion midBase_;
    uint64_t rootVersion_ = 0;
    uint64_t midVersion_ = 0;
    bool wrote_ = false;
    bool reportedChain_ = false; // a broken limb is logged once until it is mended
};

} // namespace kestrune::engine
