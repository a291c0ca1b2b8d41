#pragma once
#include "engine/scene/FieldBinding.h"
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "frame/FixedStepped.h"
#include "mechanisms/ObjectMovements.h"

namespace kestrune::engine {
class AudioSource;
}

namespace Kestrune_456 {

class Camera_Zoom;
class FollowPaths;

// The scorpion, animated in code: eight legs step by ray casts one after another, four claws snap,
// body and arms sway to random targets, the sting arm reaches for the boy, and it hisses on its
// own sound sources while the boy is near. Its walker (on the parent) carries it along a path.
class Scorpian : public ObjectMovements, public FixedStepped {
public:
    struct Legs {
        kestrune::engine::Ref<kestrune::engine::Transform> Ik;
        kestrune::engine::Ref<kestrune::engine::Transform> legPosition;
        kestrune::engine::Ref<kestrune::engine::Transform> StartLegRay;
        kestrune::engine::Ref<kestrune::engine::Transform> EndRay;
        kestrune::engine::Color chisee{1, 1, 1, 1};
        kestrune::engine::Vector2 HitLegPosition{};
        template <class L>
        static void reflect(L& f) {
            KESTRUNE_FIELD(f, Ik);
            KESTRUNE_FIELD(f, legPosition);
            KESTRUNE_FIELD(f, StartLegRay);
            KESTRUNE_FIELD(f, EndRay);
            KESTRUNE_FIELD(f, chisee);
            KESTRUNE_FIELD(f, HitLegPosition);
        }
    };
    static constexpr int kLegs = 8;
    static constexpr int kSources = 8;

    kestrune::engine::Ref<FollowPaths> followPaths_;
    bool Hunt = false;
    bool HuntDistanceKill = false;
    kestrune::engine::Ref<kestrune::engine::Transform> HuntPlayer;
    bool Reset = false;
    bool nailMovementAnimation = false;
    bool frstSteps = false, secndSteps = false, terdSteps = false, freezSteps = false;
    bool firstSterpBack = false, secndStepsBack = false, therdStepsBack = false, ForthStepsBack = false;
    bool frontUpNail = false, frontDownNail = false, backUpNail = false, backDownNail = false;
    float nailTiming = 1.0f;
    float nailTime = 0.0f;
    float nileTimerFront = 0.0f;
    int nileSound = 0;
    float frontNailRotation_1 = 0, frontNailRotation_2 = 0, backNailRotation_1 = 0, backNailRotation_2 = 0;
    float FlipRay = 1.0f;
    float setMovementTime = 0.5f;
    float timer = 0.0f;
    bool changePositionKills = false;
    float movementPosition = 1.5f;
    float bodyMovments = 0.5f;
    float SPEED = 1.0f;
    float speed = 13.0f;
    float StapsDistance = 2.0f;
    float pathSpeed = 0.0f;
    kestrune::engine::Vector2 ikPositionVector{}, bodyPositionVector{}, frontArmePositionVector{},
        BackArmePositionVector{}, rasmove3{};
    kestrune::engine::Vector2 LegRay{0, -2};
    float armeTime = 0.0f;
    bool killbyHand = false;
    bool ScorpionAttackMood = false;
    kestrune::engine::Ref<kestrune::engine::Transform> Body, ArmeIk, DefaltIkPosition, ArmeIkPosition, FrontArme,
        BackArme, FrontArmeNail_1, FrontArmeNail_2, BackArmeNail_1, BackArmeNail_2;
    int Mask = 0;
    std::vector<Legs> ScorpianLegs;
    kestrune::engine::Ref<Camera_Zoom> Sounds;
    std::vector<kestrune::engine::Ref<kestrune::engine::AudioSource>> ScorpionSoundSource;
    bool ScorpionSoundPlay = false; // the boy is inside the hissing zone
    kestrune::engine::Ref<kestrune::engine::Transform> PlayerPosition;
    float scorpionVolume = 0.0f;
    bool scorpionTalkFrame = false; // a hiss is playing, the pause runs
    float ScorpionFrameTime = 0.0f;
    int ScorpionChange = 0;

    void FixedUpdateMe() override;
    void ResetValue();
    // Slows the walker while hunting.
    void ScorpanAattacks();

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

    // Whether the creation checks passed (eight legs with their rays, eight sound sources).
    bool usable() const { return valid_; }

private:
    void firstEnable();
    bool castLeg(int i, kestrune::engine::Vector2& hit) const;
    void legs();
    void bodyAndClaws();
    void hissing();
    void playSound(int n) const;
    void playSource(int i) const;

    bool ready_ = false;
    bool valid_ = true;
    float snapAgain_ = -1.0f; // the second opening of a snap, in scaled seconds from now
    kestrune::engine::Vector2 frontRest_{}, backRest_{}, bodyRest_{}, ikRest_{};
};

} // namespace Kestrune_456
