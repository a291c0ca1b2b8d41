#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/FieldBinding.h"
#include "frame/FixedStepped.h"
#include "mechanisms/RotatGearWeelsSpeed.h"

namespace kestrune::engine {
class EdgeCollider2D;
}

namespace Kestrune_456 {

class Camera_Zoom;
class ParticlesEffacts;

// The crank: a wheel the boy turns with vertical input. It slides its object up between its start
// and a set height, or rotates it between two angles; it can also drop the object on its own.
class GearRotat : public kestrune::engine::Component, public FixedStepped {
public:
    enum class gearMethods : int32_t { _move = 0, _rotat = 1 };
    friend constexpr int kestruneEnumCount(gearMethods) { return 2; }

    struct Group1 {
        kestrune::engine::Ref<kestrune::engine::Transform> FunctionObject;
        float angleLss = 0.0f;
        float angleGreat = 0.0f;
        float distanceForMove = 0.0f;
        template <class L>
        static void reflect(L& f) {
            KESTRUNE_FIELD(f, FunctionObject);
            KESTRUNE_FIELD(f, angleLss);
            KESTRUNE_FIELD(f, angleGreat);
            KESTRUNE_FIELD(f, distanceForMove);
        }
    };
    struct RotatGear {
        float move = 0.0f;
        float rotat = 0.0f;
        float FounctionRotat = 0.0f;
        float WheelsRotate = 0.0f;
        template <class L>
        static void reflect(L& f) {
            KESTRUNE_FIELD(f, move);
            KESTRUNE_FIELD(f, rotat);
            KESTRUNE_FIELD(f, FounctionRotat);
            KESTRUNE_FIELD(f, WheelsRotate);
        }
    };

    gearMethods GearFunction = gearMethods::_move;
    Group1 ForRotat;
    float Speed = 1.0f;
    float GearSpeed = 1.0f;
    bool blockToDo = false;
    bool BlockUp = false;
    bool BlockDown = false;
    kestrune::engine::Ref<kestrune::engine::Transform> ikTransform;
    std::vector<kestrune::engine::Ref<RotatGearWeelsSpeed>> wheelsRotateSpeed;
    bool PullStoneSound = false;
    bool collider2DsBool = false;
    kestrune::engine::Ref<kestrune::engine::EdgeCollider2D> collider2Ds;

    RotatGear infoGear;
    kestrune::engine::Vector2 animationVector{};
    int Moves = 0;
    int moveForSound = 0;
    float angles = 0.0f;
    float corentRotation = 0.0f;
    float OldRotate = 0.0f;
    kestrune::engine::Vector3 oldPosition{};
    bool SwitchRotat = false;
    bool dingle = false;
    float dropSpeed = 0.0f;

    void FixedUpdateMe() override;
    void ResetValue();
    // The boy's turn: vertical input x frame time while he turns, 0 once when he lets go.
    void RotatGeatFunction(float input_y);
    // Starts the automatic drop.
    void SwitchRotatAcsses();

    void onStart() override;

    // Whether the turning wheel's click loop, and the pulled stone's grinding, are sounding.
    bool gearLoopOn() const { return gearLoop_; }
    bool pullSoundOn() const { return soundFrame; }

private:
    void firstEnable();
    void rotate(float input);
    void move(float input);
    void updateAnimationVector();
    void setEdgeCollider(bool on);
    void setTurnLoop(bool on);
    void pullStoneSound();

    bool ready_ = false;
    bool soundFrame = false;
    bool FreezSound = false;
    float soundTime = 0.0f;
    bool wait = false;
    bool soundEffect = false;
    bool soundEffectFrame = false;
    bool autoSoundFrame = false;
    bool collider2DsFrame = false;
    bool gearLoop_ = false;
    float lastRotat_ = 0.0f;
    kestrune::engine::Ref<Camera_Zoom> Camera_;
    kestrune::engine::Ref<ParticlesEffacts> _particlesEffacts;
};

} // namespace Kestrune_456
