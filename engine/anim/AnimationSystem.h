#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace kestrune::engine {

class Animator;
class IKSolver2D;
class Object;
struct EngineSetup;

// Plays every active animator after the frame updates and the sequences they resumed, with the
// scaled frame time, then bends the IK limbs toward their targets over the animated pose.
class AnimationSystem : public WorldSystem {
public:
    // Puts the system and its services into a new world (see EngineRegistry).
    static void install(World& world, const EngineSetup& setup);
    // This service's facts about one object in the state dump.
    static void dump(const Object& object, nlohmann::json& out);

    void onAfterUpdate(World& world, float deltaTime) override;
    void onComponentRemoved(Component& component) override;

    void add(Animator& animator);
    void add(IKSolver2D& solver);
    const std::vector<Animator*>& animators() const { return animators_; }
    const std::vector<IKSolver2D*>& solvers() const { return solvers_; }

private:
    std::vector<Animator*> animators_; // in creation order
    std::vector<IKSolver2D*> solvers_;
    std::vector<Animator*> joining_; // created while the list is being played; they join after it
    bool playing_ = false;
};

} // namespace kestrune::engine
