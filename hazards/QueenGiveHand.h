#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Kestrune_456 {

class Camera_Zoom;
class FinalBattle;
class PlayerAttackAnimation;
class Play_Boy;
class Queen;

// The zone in front of the Queen: the boy walking in starts her encounter; while she gives the gift
// its glow, particles and light run at the boy's front arm.
class QueenGiveHand : public kestrune::engine::Component {
public:
    template <class T>
    using Ref = kestrune::engine::Ref<T>;

    Ref<Queen> _queen;
    Ref<FinalBattle> FinalBattle_;
    Ref<PlayerAttackAnimation> attackAnimation_;
    Ref<kestrune::engine::Transform> endFollower;
    Ref<kestrune::engine::ParticleSystem> particle1;
    Ref<kestrune::engine::ParticleSystem> particle2;
    Ref<kestrune::engine::SpriteRenderer> rendererX;
    Ref<kestrune::engine::Light2D> BlueBallLight;

    bool Startet = false;
    Ref<Play_Boy> Boy;
    Ref<kestrune::engine::Transform> FronArme;
    Ref<kestrune::engine::Object> FlipHandIK; // the boy's object, which carries TorchFlipHandIK
    float renderFloat = 0;
    kestrune::engine::Color renderColor;
    kestrune::engine::Color oldColor;
    kestrune::engine::Color render4;
    bool Reset = false;
    Ref<Camera_Zoom> Sounds;

    void onStart() override;
    void onAfterFrame() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;

private:
    void firstEnable();
    void flags(Play_Boy& boy);
    void setColor(float alpha);
    kestrune::engine::Sequence lowerMagicLater();
    bool ready_ = false;
};

} // namespace Kestrune_456
