#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "player/Climb_Infos.h"
#include "player/FlipRaysClimbing.h"

namespace kestrune::engine {
class Animator;
}

namespace Kestrune_456 {

class Camera_Zoom;
class Play_Boy;
class RIP;

// The boy's ledge and wall climbing. His sensors (TriggersClimbing) report ledge markers; the
// boy's step calls IN_Climbing once per frame, which accepts a marker, moves the boy over the
// edge along the up, edge and down points of the probes, and feeds the animator. The state is
// the set of flags below; other components read itsClimb.
class RayCastsClimb : public FlipRaysClimbing {
public:
    using Transform = kestrune::engine::Transform;
    template <class T>
    using Ref = kestrune::engine::Ref<T>;

    // ---- Scene-set ----
    int collisionMask = 0;
    float SPEED = 5;
    float changePlatformSpeed = 1;

    // ---- Reported marker ----
    bool itsTrigger = false;
    Ref<Transform> hitTransform;
    int triggerNumber = 0;
    bool climbingOnBox = false;
    Vector2 HitPosition{};
    Vector2 thisPosition{};

    // ---- Climb state ----
    bool itsClimb = false;
    int NumOfClimb = 0;
    int TrueOrFalse = 0;
    bool Climbing_Ray_Hits = false;
    bool ResetClimb = false;
    bool AtouClimb = false;
    bool LadderToClimb = false;
    bool onLadder = false;
    Ref<Transform> oldTransform;
    bool createClimbPosition = false;
    bool gearClimb = false;

    // ---- Hand-broken crawl ----
    bool handBrockAnimation = false;
    bool resetHandBrock = false;
    bool handBrock = false;
    bool animationMove = false;
    bool animationFrame = false;
    std::array<Vector2, 15> animationPosition{};
    int PositionChanger = 0;
    float speedArray = 0;
    float AnimationForSwitchMove = 0;
    int animationChanger = 0;

    bool Cant_Climb_False = false;
    bool IkPosition = false;
    bool IKBlockPlayeMove = false;
    float getDistance = 0;
    bool stickAnimationOn = false;
    bool BoyCallStickAnimationOn = false;
    bool climbLissind = false;
    bool minitsFrame = false;
    float minitsTime = 5;
    bool onClimbFrame = false;
    bool onPlayerClimbFrame = false;
    int animFrame = 0;
    int soundFrame = 0;
    bool ikHolder = false;
    bool zeroTime = false;
    bool ResetAKClimb = false;
    bool downClimbfalseDontUpClimb = false;

    Climb_Infos Info_CLIMB;

    // ---- Found at first enable ----
    Ref<Play_Boy> BOY;
    Ref<kestrune::engine::Animator> animator_;
    Ref<RIP> rip_;
    Ref<Camera_Zoom> sound_;

    // The boy's frame call.
    void IN_Climbing(bool OnSuperMan, float inputUpDown, float inputLeftRight, bool ladder);
    void ResetHandBrock();
    // Called by the death controller when a level part is chosen or respawned.
    void ResetFlipRays();
    void ResetValue();
    void ResetAfterDead() { Info_CLIMB.ResetAfterDead(); }
    // Animation events of the hand-broken clip.
    void getAnimationSignle();
    void getAnimationClose();

    // The up, edge and down markers of the current climb (empty between climbs).
    Transform* upMarker() const { return up_.get(); }
    Transform* edgeMarker() const { return edge_.get(); }
    Transform* downMarker() const { return down_.get(); }

    // The fifteen points of the hand-broken crawl, in order.
    static const std::array<Vector2, 15>& HandBrockPath();

    void onCreate() override;
    void onStart() override;

private:
    void lookUp();
    void frameStep(bool onSuperMan);
    void detection();
    void climbSystem();
    void climbMotion(Vector2 upPoint, Vector2 edgePoint, Vector2 downPoint);
    void endUp();
    void endDown();
    void EndOfClimb();
    void wallDance();
    void climbSounds(float d);
    void bodyRotation();
    void handBrokenStep(bool onSuperMan);
    void sendAnimation();
    void createMarkers();
    void destroyMarkers();
    bool markersLost() const;
    Vector2 segment(Vector2 a, Vector2 b) const;
    int ownFacing() const;
    bool grounded() const;
    void playSound(int n);

    // Links to the boy's parts that come with other work; each is idle while its partner is absent.
    bool linkCrouched() const;
    void linkClimbFrame(bool on);
    void linkIkHold(bool hold);
    void linkLastAutoMove();
    void linkSwitchOn();

    Ref<Transform> up_;
    Ref<Transform> edge_;
    Ref<Transform> down_;
    bool looked_ = false;
    bool climbSent_ = false;
    int hashFalse_ = 0, hashClimb_ = 0, hashHitWall_ = 0, hashChange_ = 0, hashHeight_ = 0, hashFloat_ = 0,
        hashDance_ = 0, hashSwitch_ = 0, hashSwitchIn_ = 0, hashHandBrock_ = 0;
};

} // namespace Kestrune_456
