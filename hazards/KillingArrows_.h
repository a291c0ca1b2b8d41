#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TemplateName.h"

namespace Kestrune_456 {

class Camera_Zoom;

// One flying arrow of a volley: it flies along its local -x while its plate or lever steps it,
// kills the boy through his body sensors while in flight, knocks boxes away and sticks into what
// it hits.
class KillingArrows_ : public kestrune::engine::Component {
public:
    bool iamHit = false;
    bool iamTraval = false;
    bool thisArrowForClimbing = false;
    bool thisArrowAfterHitDrop = false;
    int mask = 0;
    float Speed = 0.0f;
    float angleForce = 0.0f;
    kestrune::engine::Vector3 foceRotat{};
    int layer = 0;
    kestrune::engine::Ref<Camera_Zoom> CameraShake;
    kestrune::engine::TemplateName dustParticls;
    bool particls = false;
    bool boxOrPlayer = false;
    int SoundIndex1 = 0, SoundIndex2 = 0, SoundIndexHit = 0;

    // One flight step.
    void TravelUpdate();
    // The knock-back of a hit box.
    static kestrune::engine::Vector2 Force(float rotation);

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;

    bool flightSoundPlayed() const { return soundFrame; }

private:
    void firstEnable();
    void hitBox(kestrune::engine::Object& box);
    bool ready_ = false;
    bool soundFrame = false;
    kestrune::engine::Ref<Camera_Zoom> sounds_;
};

} // namespace Kestrune_456
