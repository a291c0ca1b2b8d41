#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

class Camera_Zoom;

// On each barrel of the barrel bridge: kills the boy it rolls into until it has met sand, and rumbles
// while it rolls along the drum.
class RIP_Trigger : public kestrune::engine::Component {
public:
    int SoundIndex = 0;
    int SoundIndexNext = 0;
    int SoundHit = 0;

    bool flash = false;
    kestrune::engine::Vector2 OldPosition{};
    kestrune::engine::Vector2 followPosition{};
    bool HitDrum = false;
    bool moveSound = false;
    bool changer = false;
    float time = 0.0f;

    void FixedUpdateSubMe();
    void ResetPosition();

    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onCollisionEnter(const kestrune::engine::Collision2D& collision) override;
    void onCollisionExit(const kestrune::engine::Collision2D& collision) override;

private:
    kestrune::engine::Ref<Camera_Zoom> Sounds;
};

} // namespace Kestrune_456
