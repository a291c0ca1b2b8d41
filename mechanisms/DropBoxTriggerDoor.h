/*
 * Declares a door whose stages are requested through public flags and carried out by
 * FixedUpdateMe, with private helpers for placing parts and timing pauses. Its state splits into
 * requests, latches for work already done, and positions taken from the start.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "frame/FixedStepped.h"

namespace kestrune::engine {
class BoxCollider2D;
class Object;
class Transform;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Big_Dust_Runner;
class Camera_Zoom;
class DropDust;
class FollowPaths;
class ScorpianHand;

// The three-stage stone door: a first hit drops it a little and wakes the scorpion, the second crushes the
// scorpion, the last opens it.
class DropBoxTriggerDoor : public kestrune::engine::Component, public FixedStepped {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> Scorpion, Left, Right, ScorpionHand_;
    kestrune::engine::Ref<kestrune::engine::Object> ScopionBlood;
    kestrune::engine::Ref<Big_Dust_Runner> Dust_Runner;
    std::vector<kestrune::engine::Ref<DropDust>> dropDusts;

    // Requests: contacts raise the first, and the step acts on all three.
    bool Firsthit = false, SecondHit = false, ForthHit = false;
    // Latches for finished stages; a stage whose latch is set is not played again until a reset
    // clears it.
    bool FirstFrame = false, SecondFrame = false, thardFrame = false;
    bool reaction1 = false;
    bool Wait = false;
    // Local positions, valid once firstEnable has run; before that they hold their defaults.
    kestrune::engine::Vector2 oldPosition{}, firstPosition{}, secondPosition{}, thardPosition{};
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> box2D;
    kestrune::engine::Ref<Camera_Zoom> ShakingCamera;

    void FixedUpdateMe() override;
    void ResetValue(bool firstReset);

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onCollisionEnter(const kestrune::engine::Collision2D& collision) override;

private:
    void firstEnable();
    void hitBy(const kestrune::engine::Object& other);
    void place(kestrune::engine::Vector2 p, float angle);
    // Accepts null, so an unassigned part is simply not turned.
    static void turn(kestrune::engine::Transform* t, float angle);
    void dusts(bool reset);
    FollowPaths* walker() const;
    ScorpianHand* claw() const;
    kestrune::engine::Sequence afterCrush();
    kestrune::engine::Sequence openLater();
    kestrune::engine::Sequence releaseWait();
    bool ready_ = false;
    bool dustsUsable_ = false;
    float angle_ = 0.0f;
    // Zero means that no sequence has been started since the last reset, and ResetValue skips it.
    kestrune::engine::SequenceId crushId_ = 0, openId_ = 0, waitId_ = 0;
};

} // namespace Kestrune_456
