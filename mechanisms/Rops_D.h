#pragma once
#include "engine/scene/FieldBinding.h"
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace kestrune::engine {
class CircleCollider2D;
class DistanceJoint2D;
class HingeJoint2D;
class LineRenderer;
class Rigidbody2D;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Camera_Zoom;
class HookTrigger;
class RefreshScript;

// A hanging rope: a chain of points integrated by position (Verlet), drawn as a line, with a small
// trigger circle on every point for the boy's rope climbing. Its top hangs from "Joint", a weight
// "Gravity" swings it, a far end can be tied (EndRopeJoint) and tears when stretched. The hook
// variant carries a climbing box that gives way after three hard landings.
class Rops_D : public kestrune::engine::Component {
public:
    struct RopeSegment {
        kestrune::engine::Vector2 posNow{};
        kestrune::engine::Vector2 posOld{};
        RopeSegment() = default;
        explicit RopeSegment(kestrune::engine::Vector2 p) : posNow(p), posOld(p) {}
    };
    struct RopeInfo {
        float alpah = 1.0f;
        float anchorMex = 0.0f;
        void Reset() {
            alpah = 1.0f;
            anchorMex = 0.0f;
        }
        template <class L>
        static void reflect(L& f) {
            KESTRUNE_FIELD(f, alpah);
            KESTRUNE_FIELD(f, anchorMex);
        }
    };

    int segmentLength = 35;
    float ropeSegLen = 0.25f;
    float lineWidth_Big_Rope = 0.1f;
    std::vector<RopeSegment> ropeSegments;
    std::vector<kestrune::engine::Ref<kestrune::engine::Transform>> Ropes;
    kestrune::engine::Ref<kestrune::engine::Transform> JointPos;
    kestrune::engine::Ref<kestrune::engine::DistanceJoint2D> Distance_Joint;
    kestrune::engine::Ref<kestrune::engine::Transform> Graviry_Object;
    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> forPlayerGravity;
    kestrune::engine::Ref<kestrune::engine::Transform> JointEnd;
    int jointRopePath = 10;
    bool EndRopeJoint = false;
    bool NotBrokenRope = false;
    bool NotClimbing = false;
    bool Normal = false;
    bool its_Trigger = false;
    bool NeedToLevelReset = false;
    int path = 0;
    float hoizantalMove = 0.0f;
    float distance = 0.0f;
    int Index = 0;
    float MovingCenter = 0.0f;
    // The hook variant.
    kestrune::engine::Ref<kestrune::engine::Transform> ClimbingObjectBox_;
    kestrune::engine::Ref<kestrune::engine::Transform> Box;
    kestrune::engine::Ref<kestrune::engine::Transform> lastRopeTransform;
    kestrune::engine::Vector3 startBoxPosition{};
    bool BrokeHock = false;
    RopeInfo InfoRope;
    kestrune::engine::Ref<kestrune::engine::Component> PushObject;

    void onEnable() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onTriggerStay(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

    // Whether building found what the rope needs (at least two points and its "Joint").
    bool usable() const { return valid_; }
    bool tearSoundArmed() const { return soundFrame; }
    bool hookVariant() const { return ClimbingObjectBox_.get() != nullptr; }
    // One physics step and one frame of the rope, as the loop runs them (benchmarks, tests).
    void step() { onPhysicsStep(); }
    void draw() { onFrame(); }

private:
    void build();
    void simulate();
    void constrain();
    void swing();
    void hookStep();
    // The reset poll of the rope's hub; true when it found the flag raised.
    bool resetPoll();
    // Puts hook and box back; true once both stand exactly in place.
    bool hookReset();
    void hookLine(float r, float g, float b, float a);
    HookTrigger* boxTrigger() const;
    void setClimbing(bool on);
    void tearSound();
    kestrune::engine::Sequence endNormal();

    bool built_ = false;
    bool valid_ = true;
    bool storeBrokenRope = false, storeEndRopeJoint = false, storeNotBrocknRope = false, storeNotClimbing = false,
         storeIts_Trigger = false;
    bool soundFrame = false;
    std::vector<kestrune::engine::Vector2> startSegments_; // the points as built
    bool hookFalling_ = false;
    float hookFallTime_ = 0.0f;
    kestrune::engine::Ref<Camera_Zoom> Sounds;
    kestrune::engine::Ref<RefreshScript> refreshScript_;
    kestrune::engine::Ref<kestrune::engine::LineRenderer> lineRenderer;
    kestrune::engine::Ref<kestrune::engine::CircleCollider2D> lineCollider2D;
    kestrune::engine::Ref<kestrune::engine::HingeJoint2D> hookHinge_;
    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> hookBody_;
    kestrune::engine::Ref<kestrune::engine::LineRenderer> hookLine_;
};

} // namespace Kestrune_456
