#pragma once
#include "engine/core/Ref.h"
#include "player/Raycast_BoxCollider.h"
#include "player/TransformTarget.h"

namespace Kestrune_456 {

class SlidDownPlayer;

// Carries the boy with the platform under his feet (or above his head while he hangs) after all
// frame updates, turns him with a turning platform, pushes him out of walls sideways, and lets the
// whole 2D physics world step once per rendered frame while he rides, so carried bodies and the
// boy move in the same beat.
class MovingPlatformStick : public Raycast_BoxCollider {
public:
    TransformTarget Info_Platfrom;
    TransformTarget Top_Info_Platfrom;
    int TopLayer = 0;
    bool hitCanter = false;
    bool PlayAnimation = false;
    bool Physics2D_Update = false;
    kestrune::engine::Ref<SlidDownPlayer> _slid;
    bool Its_Grund = false;
    bool climbPlayer = false;
    bool ladderPlayer = false;
    bool withMovengPlatfomJumpDesable = false;
    bool gravityFrame = false;

    void ResetMovingPlatform();
    // The respawn's reset of the riding state (the same as ResetMovingPlatform).
    void ResetAll() { ResetMovingPlatform(); }
    void ResetPosition();
    // The riding step (after all frame updates).
    void Ride();

    void onCreate() override;
    void onEnable() override;
    void onAfterFrame() override;

private:
    // Follows the platform the probe hit (none when hit is null) with the record.
    void follow(TransformTarget& target, kestrune::engine::Transform* platform);
    void carry(TransformTarget& target);
    void GravityUpdates(Vector2 delta);
    void Depenetrate();
};

} // namespace Kestrune_456
