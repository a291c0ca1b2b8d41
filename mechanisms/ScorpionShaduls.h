#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "frame/FixedStepped.h"

namespace kestrune::engine {
class BoxCollider2D;
}

namespace Kestrune_456 {

class FollowPaths;
class TriggerEnter;

// The encounter's stages: shows the entrance, the blocking or the chasing scorpion as its flags
// say, and steps the three walkers that carry them.
class ScorpionShaduls : public kestrune::engine::Component, public FixedStepped {
public:
    kestrune::engine::Ref<kestrune::engine::Object> EntrensScorpion, BlockScorpion, FallowScorpion;
    kestrune::engine::Ref<FollowPaths> followPaths_1, followPaths_2, followPaths_3;
    kestrune::engine::Ref<TriggerEnter> _triggerEnter;
    bool EntrensScorpionAction = false, BlockScorpionAction = false, FallowScorpionAction = false;
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> LevelBox;

    void FixedUpdateMe() override;
    void ResetValue();
    void onEnable() override;

private:
    void apply(bool force);
    bool entrnce = false, block = false, follow = false;
    bool ready_ = false;
};

} // namespace Kestrune_456
