#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "player/ObjectInfo.h"

namespace kestrune::engine {
class Animator;
class Rigidbody2D;
} // namespace kestrune::engine

namespace Kestrune_456 {

class ObjectWightSpeed;
class Play_Boy;
class RayCastsClimb;
class RIP;

// The boy's pushing, pulling and door handles. Its frame step, called inside the boy step, finds
// the "BoxObject" in front of him, decides whether he pushes or pulls, places him at a stand point
// behind it and, while he does not push, holds a door handle in reach. Its physics step drives the
// held object's body at a speed set by the object's weight, and a held handle object by the input.
class ObjectController : public kestrune::engine::Component {
public:
    using Vector2 = kestrune::engine::Vector2;
    template <class T>
    using Ref = kestrune::engine::Ref<T>;

    ObjectInfo Info_Object;
    bool OnPush = false;
    bool itsReadyToOpen = false;
    Vector2 CastSize{0.5f, 0.5f};
    Vector2 CastPosition;
    int PushingMask = 0;
    int ColitionMaskGrund = 0;
    int colitionMask = 0;
    Ref<kestrune::engine::Transform> thisTransform;
    int faceingRight = 1;
    bool BoxHit = false;
    float BoxMoveValue = 0;
    Ref<kestrune::engine::Transform> pikObject;
    Ref<kestrune::engine::Rigidbody2D> MovingOgject;
    Vector2 thisPosition;
    Vector2 SetPosition;
    bool locle_object = false;
    bool bigObject = false;
    bool nullObjects = false;
    bool RigdbodyStatic = false;
    bool getBoxControle = false;
    bool onPushFrame = false;
    float hitBack = 0;
    float doorHight = 1.8f;
    float distance = 0;
    float smoothPush = 0;
    float animValue = 0;
    float boxOrDoor = 0;
    float moveDrop = 0;
    float getWightAndSetWight = 0;
    float LocationForPosition = 0;
    int changer = 0;
    int animation0 = 0, animation1 = 0, animation2 = 0, animation3 = 0, animation22 = 0, animation4 = 0;
    int pushObjectDarction = 0;
    int Face_Right = 0;
    bool itsReadyToOpenFrame = false;
    bool animationFrame = false;
    bool timeMoveFrame = false;
    float pushBoxAnimationFrame = 0;
    Ref<Play_Boy> BOY;
    Ref<RayCastsClimb> _climb;
    Ref<kestrune::engine::Animator> Anim_;
    Ref<RIP> RIP_;
    Ref<ObjectWightSpeed> objectWight;
    Ref<kestrune::engine::Rigidbody2D> ControlObjectRig2D;
    bool switchs = false;
    bool handBrock = false;
    // The tilt of the met object this frame (degrees off its nearest face), as the animator gets it.
    float tilt = 0;

    // The weight factor |(weight - 110) / 10|, the division truncating toward zero.
    static int WeightFactor(int weight) { return weight > 110 ? (weight - 110) / 10 : (110 - weight) / 10; }
    // Whether an object turned by alpha degrees stands close enough to a face to be pushed, and its tilt.
    static bool TiltAllows(float alpha, float& tiltOut);

    ObjectController();
    void Object_Control_Updatse(Vector2 topRight, Vector2 topLeft);
    void ObjectMove(float slope_box);
    void HeandOnGeat(float times, float moveInput);
    void AnimationPushBox(float timeMove, float Box_Slope, float locleScale);
    void ResetObjectControl();

    void onCreate() override;
    void onEnable() override;
    void onPhysicsStep() override;

private:
    void release();
    void tail(float clipSpeed, float s);
    void backProbe(float x, float y);
    bool climbing() const;
    void setIkFlag(const char* which, bool value);
    void warnOnce(const std::string& key, const std::string& text) const;
    bool looked_ = false;
};

} // namespace Kestrune_456
