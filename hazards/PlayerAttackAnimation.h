#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

class Play_Boy;

// Walks the boy through the hand-over: while his give-stick clip holds the control, a marker runs
// toward the x the clip names and the boy follows the marker; his little step back walks him to
// a fixed spot in front of the shield.
class PlayerAttackAnimation : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<Play_Boy> BOY;
    kestrune::engine::Ref<kestrune::engine::Transform> playerFollower;
    // x: a target x, y: the marker's speed factor.
    std::vector<kestrune::engine::Vector2> PlayerPositions;
    float speed = 0;
    int changeIndex = 100; // 100: none
    bool controlFromAnimator = false;
    bool LittleMove = false;
    int getFromPlayer = 0;

    static constexpr int kNone = 100;
    static constexpr float kGroundY = -58.623f;

    void ResetValues();
    void onStart() override;
    void onPhysicsStep() override;

private:
    void firstEnable();
    bool ready_ = false;
    bool usable_ = true;
};

} // namespace Kestrune_456
