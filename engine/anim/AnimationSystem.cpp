#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/anim/IKSolver2D.h"
#include "engine/core/SystemInstallers.h"
#include "engine/core/World.h"
#include "engine/scene/StateDump.h"

namespace kestrune::engine {
namespace {

[[maybe_unused]] const bool installed = SystemInstallers::add(200, "animation", [](World& world, const EngineSetup&) {
    world.serviceOrDefault<AnimatorControllerLibrary>();
    world.addSystem(std::make_unique<AnimationSystem>());
});

// The dump shows what each animator plays, so scenario tests can assert on it.
[[maybe_unused]] const bool dumped = StateDump::addExtra([](const Object& o, nlohmann::json& j) {
    const Animator* a = o.getComponent<Animator>();
    if (!a || !a->controller()) return;
    j["animator"] = {{"state", a->currentStateName()}, {"normalizedTime", a->normalizedTime()}, {"speed", a->speed()}};
});

template <class T>
void insertBySerial(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) != list.end()) return;
    auto at = std::upper_bound(list.begin(), list.end(), item.serial(),
                               [](uint64_t s, const T* other) { return s < other->serial(); });
    list.insert(at, &item);
}

template <class T>
void erase(std::vector<T*>& list, const Component& c) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](T* p) { return static_cast<const Component*>(p) == &c; }),
               list.end());
}

} // namespace

void AnimationSystem::add(Animator& animator) {
    if (playing_) joining_.push_back(&animator);
    else insertBySerial(animators_, animator);
}
void AnimationSystem::add(IKSolver2D& solver) { insertBySerial(solvers_, solver); }

void AnimationSystem::onComponentRemoved(Component& component) {
    erase(animators_, component);
    erase(joining_, component);
    erase(solvers_, component);
}

void AnimationSystem::onAfterUpdate(World&, float deltaTime) {
    // An event may create or wake animators: they join the list after it and play from next frame.
    playing_ = true;
    for (Animator* a : animators_)
        if (a->isActiveAndEnabled() && !a->isDestroying()) a->advance(deltaTime);
    playing_ = false;
    if (!joining_.empty()) {
        for (Animator* a : joining_) insertBySerial(animators_, *a);
        joining_.clear();
    }
    for (size_t i = 0; i < solvers_.size(); ++i) {
        IKSolver2D* s = solvers_[i];
        if (s->isActiveAndEnabled() && !s->isDestroying()) s->solve();
    }
}

} // namespace kestrune::engine
