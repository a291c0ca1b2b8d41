/*
 * Runs animation for a world once per frame, after the updates. Animators and solvers enter
 * through add and leave through onComponentRemoved, and the system holds plain pointers to them,
 * so a removal must reach it before the component's memory goes. In a frame all animators advance
 * first, then the solvers work on the pose they left.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/anim/IKSolver2D.h"
#include "engine/core/World.h"
#include "engine/core/SceneOrderList.h"

namespace kestrune::engine {

void AnimationSystem::install(World& world, const EngineSetup&) {
    world.serviceOrDefault<AnimatorControllerLibrary>();
    world.addSystem(std::make_unique<AnimationSystem>());
}

// The dump shows what each animator plays, so scenario tests can assert on it.
void AnimationSystem::dump(const Object& o, nlohmann::json& j) {
    const Animator* a = o.getComponent<Animator>();
    if (!a || !a->controller()) return;
    j["animator"] = {{"state", a->currentStateName()}, {"normalizedTime", a->normalizedTime()}, {"speed", a->speed()}};
}

void AnimationSystem::add(Animator& animator) {
    // The range loop in onAfterUpdate is walking animators_ at this point, and inserting could
    // reallocate the vector under it.
    if (playing_) joining_.push_back(&animator);
    else SceneOrderList::insert(animators_, animator);
}
void AnimationSystem::add(IKSolver2D& solver) { SceneOrderList::insert(solvers_, solver); }

void AnimationSystem::onComponentRemoved(Component& component) {
    // The component may be of any type and may still be waiting in joining_, so all three lists
    // are searched.
    SceneOrderList::erase(animators_, component);
    SceneOrderList::erase(joining_, component);
    SceneOrderList::erase(solvers_, component);
}

void AnimationSystem::onAfterUpdate(World&, float deltaTime) {
    // An event may create or wake animators: they join the list after it and play from next frame.
    playing_ = true;
    // The state is tested right before each advance, because an event of an earlier animator may
    // have disabled or doomed a later one.
    for (Animator* a : animators_)
        if (a->isActiveAndEnabled() && !a->isDestroying()) a->advance(deltaTime);
    playing_ = false;
    if (!joining_.empty()) {
        for (Animator* a : joining_) SceneOrderList::insert(animators_, *a);
        joining_.clear();
    }
    for (size_t i = 0; i < solvers_.size(); ++i) {
        IKSolver2D* s = solvers_[i];
        if (s->isActiveAndEnabled() && !s->isDestroying()) s->solve();
    }
}

} // namespace kestrune::engine
