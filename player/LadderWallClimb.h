#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "player/LadderInfo.h"

namespace kestrune::engine {
class Animator;
class IKSolver2D;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Camera_Zoom;
class Play_Boy;
class RayCastsClimb;

// The boy on a ladder (an object on layer 19 whose children are its rungs, each with an "Ancer"
// child). The boy's step calls Ladder once per frame: it mounts him when a hand sensor touches a
// rung, moves him rung by rung with hands and feet on the rungs, steps him through the bottom
// stand points, and lets him step off, jump off sideways or hand over to the ledge climb.
class LadderWallClimb : public kestrune::engine::Component {
public:
    using Vector2 = kestrune::engine::Vector2;
    using Transform = kestrune::engine::Transform;
    template <class T>
    using Ref = kestrune::engine::Ref<T>;

    bool ladderTrigger = false;
    Ref<Transform> triggerInputObject;
    bool OnLadder = false;
    float SpeedBoost = 10;
    std::vector<Ref<Transform>> MountPoints;
    int Count = 0;
    std::vector<Ref<Transform>> Ancers;
    Vector2 _mountPointsZero{};
    int Index = 0;
    float Dis = 0;
    int movements = 0;
    float deltaTime = 0;
    bool soundFrame1 = false;
    bool soundFrame2 = false;
    int Anim = 0;
    bool Jump = false;
    bool JumpBoolian = false;
    int Mask = 0;

    // The boy's limb targets and rest points, found under him at first enable.
    Ref<Transform> FrontKay;
    Ref<Transform> BacksKay;
    Ref<Transform> FrontLagIk;
    Ref<Transform> BackeLagIk;
    Ref<kestrune::engine::IKSolver2D> FrontLagSolver;
    Ref<kestrune::engine::IKSolver2D> BackLagSolver;
    Ref<Transform> FromtLagFollow;
    Ref<Transform> BackLagFollow;

    Ref<Play_Boy> BOY;
    Ref<RayCastsClimb> climb_;
    Ref<kestrune::engine::Animator> animator_;
    Ref<Camera_Zoom> sound_;

    bool accessScripOnClimbFrame = false;
    bool ladderFrame = false;
    LadderInfo InfoLadder;

    // The boy's frame call; returns whether he is on the ladder.
    bool Ladder(Vector2 _Input, bool its_grund);
    void ResetValue();
    // Leaves the ladder completely (death controller).
    void LadderReset();
    void ResetAfterDead() { InfoLadder.ResetAfterDead(); }

    void onStart() override;

    // The rig paths under the boy.
    static constexpr const char* FrontHandPath = "^ IK ^/Fron Arme Ik ^^";
    static constexpr const char* BackHandPath = "^ IK ^/Back Arme IK ^^";
    static constexpr const char* FrontLegPath = "^ IK ^/Front Leg IK ^^";
    static constexpr const char* BackLegPath = "^ IK ^/Back Kaal IK ^^";
    static constexpr const char* FrontRestPath =
        "B-O-N-E-S/Hip --/Front Thoda --/Front Kaal --/Front Sho 1 --/Front Lag Pos";
    static constexpr const char* BackRestPath = "B-O-N-E-S/Hip --/Back Thoda --/Back Kaal --/Back Sho 1 --/Back Lag Pos";

private:
    void lookUp();
    bool mount();
    void motion();
    void rungStep();
    void bottomStandPoints(int k, Vector2& body);
    void leaving(bool grounded);
    void sameLadder(bool grounded);
    void animation();
    void legTargetsActive(bool on);
    void setLegWeights(float w);
    void footArrived(int rung, Vector2 foot, bool& soundFrame);
    int clampRung(int i) const;
    Vector2 rungPos(int i) const;
    bool upInput() const { return InfoLadder._Input.y > 0; }
    bool downInput() const { return InfoLadder._Input.y < 0; }
    Transform* requireRig(const char* path, const char* what);
    void leaveLadder();

    // Links to the boy's parts built with other work (riding, head-room, aiming); idle until then.
    void linkLadderFrame(bool on);

    bool looked_ = false;
    bool wasOnLadder_ = false;
};

} // namespace Kestrune_456
