/*
 * Simulates a hanging rope as a chain of points, draws it, and lets it tear or drop a hook with a
 * box. build creates one object per point; each physics step then moves the points, corrects their
 * spacing in ten passes and lets swing drive the weight whose offset leans the rope in the next
 * step. onFrame copies the points to the line and the objects. its_Trigger gates both the physics
 * step and the frame, and a failed build leaves valid_ false, which stops both. Resets arrive by a
 * shared flag read in resetPoll, from the frame or from the hook's step.
 */
#include "mechanisms/Rops_D.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "engine/scene/PeerLink.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/PendingPeers.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/HookTrigger.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::Object;
using kestrune::engine::PeerLink;
using kestrune::engine::Rigidbody2D;
using kestrune::engine::RigidbodyType2D;
using kestrune::engine::Transform;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

namespace {
constexpr int kRopeLayer = 16;
constexpr float kStraightStep = 0.257f; // spacing of the straight upper part
// Lies just above kStraightStep, so a straight link of 0.257 does not count as torn; only a
// stretched one does.
constexpr float kTearDistance = 0.27f;
Vector2 flat(const Vector3& v) { return {v.x, v.y}; }
} // namespace

// built_ is set before build runs, so enabling the object again neither makes a second rope nor
// retries a failed build.
void Rops_D::onEnable() {
    if (built_) return;
    built_ = true;
    build();
}

void Rops_D::build() {
    const std::string who = "Rops_D on '" + gameObject().name() + "'";
    refreshScript_ = gameObject().getComponent<RefreshScript>();
    if (AccessGetScript* access = AccessGetScript::Of(*this)) Sounds = access->Camera_;
    Graviry_Object = transform().find("Gravity");
    JointPos = transform().find("Joint");
    if (Transform* g = Graviry_Object.get()) forPlayerGravity = g->gameObject().getComponent<Rigidbody2D>();
    if (Transform* j = JointPos.get()) Distance_Joint = j->gameObject().getComponent<kestrune::engine::DistanceJoint2D>();
    lineRenderer = gameObject().getComponent<kestrune::engine::LineRenderer>();
    if (!JointPos) {
        Log::warningOnce(who + " Joint", who + ": child 'Joint' is missing; the rope has nothing to hang from and stays still");
        valid_ = false;
    }
    if (!Graviry_Object || !forPlayerGravity)
        Log::warningOnce(who + " Gravity", who + ": child 'Gravity' with a Rigidbody2D is missing; the rope does not swing");
    if (JointPos && !Distance_Joint)
        Log::warningOnce(who + " Distance_Joint", who + ": child 'Joint' has no DistanceJoint2D; its length is left alone");
    if (segmentLength < 2) {
        Log::warningOnce(who + " segmentLength", who + ": field 'segmentLength' is " + std::to_string(segmentLength) +
                                                     ", at least 2 points are needed; the rope is left out");
        valid_ = false;
    }
    if (!lineRenderer) Log::warningOnce(who + " line", who + ": no LineRenderer on the rope; it is not drawn");
    // Past this point there are a joint and at least two points. constrain, swing and hookReset
    // rely on that when they use JointPos and the first and last points without a test.
    if (!valid_) return;

    Object& holder = lineRenderer ? lineRenderer->gameObject() : gameObject();
    Object& rope = world().createObject("Rope", &holder.transform());
    rope.transform().setPosition(JointPos->position());
    const bool climbable = !NotBrokenRope && !NotClimbing;
    ropeSegments.clear();
    ropeSegments.reserve(static_cast<size_t>(segmentLength));
    Vector2 start = flat(transform().position());
    for (int i = 0; i < segmentLength; ++i) {
        ropeSegments.emplace_back(start);
        start.y -= ropeSegLen;
        Object& point = world().createObject("Rope Points", &rope.transform());
        point.transform().setPosition(rope.transform().position());
        // Each point carries its own body, so its trigger reports to itself and not to the rope's zone.
        point.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
        auto& circle = point.addComponent<kestrune::engine::CircleCollider2D>();
        circle.setRadius(0.1f);
        circle.setTrigger(true);
        if (i == segmentLength - 1) lineCollider2D = &circle;
        if (climbable) {
            point.setTag("rope2D");
            point.setLayer(kRopeLayer);
            // The last two points, 18 and 19 in a rope of 20, have both anchors straight below
            // them instead of to the sides.
            const bool end = i >= segmentLength - 2;
            Object& right = world().createObject("Right Ancur >>", &point.transform());
            right.transform().setLocalPosition(end ? Vector3(0, -2.4f, 0) : Vector3(0.3f, -1, 0));
            Object& left = world().createObject("Left Ancur <<", &point.transform());
            left.transform().setLocalPosition(end ? Vector3(0, -2.4f, 0) : Vector3(-0.3f, -1, 0));
        }
    }
    // resetPoll hangs a retied rope from these positions.
    startSegments_.clear();
    for (const RopeSegment& seg : ropeSegments) startSegments_.push_back(seg.posNow);
    // constrain uses this as an index without a further check. In a rope of 20 points, 25 becomes
    // 19.
    jointRopePath = Mathf::Clamp(jointRopePath, 0, segmentLength - 1);
    Ropes.clear();
    // onFrame pairs Ropes[i] with ropeSegments[i], so the children must stay in the order in which
    // they were created.
    for (Transform* c : rope.transform().children()) Ropes.emplace_back(c);
    // While this is true the rope can't tear, which gives it time to settle after being built.
    Normal = true;
    if (its_Trigger) startSequence(endNormal());
    if (ClimbingObjectBox_) {
        lastRopeTransform = transform().find("Box Hook/Hook Box");
        Box = transform().find("Box Hook/Climbing BOX");
        if (!lastRopeTransform || !Box)
            Log::warningOnce(who + " hook", who + ": child 'Box Hook/Hook Box' or 'Box Hook/Climbing BOX' is missing; the hook is left out");
        if (Transform* hook = lastRopeTransform.get()) {
            hookBody_ = hook->gameObject().getComponent<Rigidbody2D>();
            hookHinge_ = hook->gameObject().getComponent<kestrune::engine::HingeJoint2D>();
            if (Transform* p = hook->parent()) hookLine_ = p->gameObject().getComponent<kestrune::engine::LineRenderer>();
            if (!hookLine_) Log::warningOnce(who + " hook line", who + ": 'Box Hook' has no LineRenderer; the hook's line is not faded");
        }
    }
    if (!BrokeHock && forPlayerGravity) {
        forPlayerGravity->setMass(2.0f);
        forPlayerGravity->setGravityScale(2.0f);
    }
    if (Transform* box = Box.get()) {
        if (Component* push = PeerLink::find(&box->gameObject(), PendingPeers::iamClimbing_of_ObjectWightSpeed)) {
            PushObject = push;
            setClimbing(true);
        }
        startBoxPosition = box->position();
        if (!boxTrigger())
            Log::warningOnce(who + " HookTrigger", who + ": 'Box Hook/Climbing BOX' has no HookTrigger; the hook never gives way");
    }
    // These copies are taken once the rope is built, and resetPoll restores them when
    // NeedToLevelReset is set.
    storeBrokenRope = BrokeHock;
    storeNotBrocknRope = NotBrokenRope;
    storeEndRopeJoint = EndRopeJoint;
    storeNotClimbing = NotClimbing;
    storeIts_Trigger = its_Trigger;
    // The tear sound is armed only for a rope that starts tied at its lower end.
    soundFrame = EndRopeJoint;
    if (auto* line = lineRenderer.get()) {
        line->startWidth = line->endWidth = lineWidth_Big_Rope;
        line->setPositionCount(segmentLength);
    }
}

kestrune::engine::Sequence Rops_D::endNormal() {
    co_await kestrune::engine::WaitForSeconds{3.0};
    Normal = false;
}

HookTrigger* Rops_D::boxTrigger() const {
    Transform* box = Box.get();
    return box ? box->gameObject().getComponent<HookTrigger>() : nullptr;
}

// Passes the climbing state to the component found on the box; without one, nothing happens.
void Rops_D::setClimbing(bool on) {
    if (Component* push = PushObject.get())
        PeerLink::setField(&push->gameObject(), PendingPeers::iamClimbing_of_ObjectWightSpeed, on);
}

// Runs after every constraint pass, ten times per step, so soundFrame is what limits the sound to
// one per tear. The choice is between 229 and 230, both ends included.
void Rops_D::tearSound() {
    if (EndRopeJoint || !soundFrame) return;
    soundFrame = false;
    if (Camera_Zoom* hub = Sounds.get()) hub->Play(world().random().RangeInclusive(229, 230));
}

void Rops_D::onTriggerStay(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("TIRGGER OTHER SCRIPT")) its_Trigger = true;
}

void Rops_D::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("TIRGGER OTHER SCRIPT")) its_Trigger = false;
}

// The order matters: simulate moves the points freely, the passes pull them back to their spacing,
// and swing then sets Index and MovingCenter for the next step. More passes make the rope stiffer.
void Rops_D::onPhysicsStep() {
    if (!valid_ || !built_ || !its_Trigger) return;
    simulate();
    for (int pass = 0; pass < 10; ++pass) constrain();
    swing();
}

void Rops_D::simulate() {
    const Vector2 gravity(0.0f, -0.5f * time().fixedDeltaTime());
    for (size_t i = 1; i < ropeSegments.size(); ++i) {
        RopeSegment& s = ropeSegments[i];
        const Vector2 velocity = (s.posNow - s.posOld) * 0.95f;
        s.posOld = s.posNow;
        s.posNow = s.posNow + velocity + gravity;
    }
}

// One correction pass. The pinned points are set first each time, because the link corrections
// below push them away again.
void Rops_D::constrain() {
    ropeSegments[0].posNow = flat(JointPos->position());
    if (EndRopeJoint)
        if (Transform* end = JointEnd.get()) ropeSegments[static_cast<size_t>(jointRopePath)].posNow = flat(end->position());
    // Points from the joint towards the weight. With the weight 10 to the right, MovingCenter is
    // -10, the direction is 45 degrees down to the right and each link is about 0.18 across and
    // 0.18 down.
    const Vector2 straight = Vector2(-MovingCenter, -10.0f).normalized() * kStraightStep;
    const size_t n = ropeSegments.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        RopeSegment& a = ropeSegments[i];
        RopeSegment& b = ropeSegments[i + 1];
        // Links up to Index are laid out straight, the ones below it swing freely.
        if (static_cast<int>(i) > Index) {
            const float d = Vector2::Distance(a.posNow, b.posNow);
            Vector2 dir;
            if (d > ropeSegLen) dir = (a.posNow - b.posNow).normalized();
            else if (d < ropeSegLen) dir = (b.posNow - a.posNow).normalized();
            // Each end moves by 0.8 of the error, so a single link overshoots: 0.1 too long
            // becomes 0.06 too short. Repeated passes shrink the error. A link of exact length
            // gives a factor of zero and stays put.
            const Vector2 change = dir * (std::fabs(d - ropeSegLen) * 0.8f);
            a.posNow = a.posNow - change;
            b.posNow = b.posNow + change;
        } else {
            b.posNow = a.posNow + straight;
        }
        // Tested after the link is corrected, so a tear needs stretch that the correction could
        // not remove. Once EndRopeJoint is false, the next pass no longer pins the lower end.
        if (EndRopeJoint && !Normal && !NotBrokenRope && Vector2::Distance(a.posNow, b.posNow) > kTearDistance)
            EndRopeJoint = false;
    }
    tearSound();
}

void Rops_D::swing() {
    // Chosen before hookStep, so if the hook gives way in this step, the stronger push begins with
    // the next one.
    const float f = hookVariant() && BrokeHock ? 0.5f : 2.0f;
    if (hookVariant()) hookStep();
    if (auto* joint = Distance_Joint.get()) joint->setDistance(distance);
    if (Rigidbody2D* weight = forPlayerGravity.get()) weight->addForce({f * hoizantalMove, 0.0f});
    if (Transform* g = Graviry_Object.get()) MovingCenter = JointPos->position().x - g->position().x;
    // Three links beyond path are kept straight too. In a rope of 20 points, path 4 gives Index 7,
    // and from path 17 on Index is 19, which makes the whole rope straight; path 0 leaves just the
    // first link straight.
    if (path <= 0) Index = 0;
    else if (path < segmentLength - 3) Index = path + 3;
    else Index = segmentLength - 1;
}

void Rops_D::hookLine(float r, float g, float b, float a) {
    if (auto* line = hookLine_.get()) line->startColor = line->endColor = kestrune::engine::Color(r, g, b, a);
}

// Puts the hook at the rope's last point and the box at its start, then reports whether both
// really stand there. The caller keeps the reset flag raised on false, so this may run over
// several steps and must give the same result each time.
bool Rops_D::hookReset() {
    InfoRope.Reset();
    hookFalling_ = false;
    hookFallTime_ = 0.0f;
    const Vector2 last = ropeSegments.back().posNow;
    Transform* hook = lastRopeTransform.get();
    Transform* box = Box.get();
    if (Rigidbody2D* body = hookBody_.get()) {
        // Made static and stopped first, so a hook that was falling does not carry its motion into
        // the new place.
        body->setBodyType(RigidbodyType2D::Static);
        body->setVelocity({0, 0});
    }
    if (auto* hinge = hookHinge_.get()) hinge->setEnabled(true);
    if (hook) hook->setPosition({last.x, last.y, 0.0f});
    if (box) {
        box->setPositionAndRotation({startBoxPosition.x, startBoxPosition.y, 0.0f}, kestrune::engine::Quaternion::identity());
        if (Rigidbody2D* b = box->gameObject().getComponent<Rigidbody2D>()) {
            b->setVelocity({0, 0});
            b->setAngularVelocity(0);
        }
    }
    // With the old count of three or more, hookStep would release the hook again straight away.
    if (HookTrigger* t = boxTrigger()) t->ropeBrokenHits = 0;
    hookLine(1, 1, 1, InfoRope.alpah);
    // The limit is on the squared distance, so 1e-10 means within 0.00001 units. A missing hook or
    // box counts as in place; otherwise the flag would stay raised for good.
    const bool hookIn = !hook || (flat(hook->position()) - last).sqrMagnitude() < 1e-10f;
    const bool boxIn = !box || (flat(box->position()) - flat(startBoxPosition)).sqrMagnitude() < 1e-10f;
    return hookIn && boxIn;
}

bool Rops_D::resetPoll() {
    RefreshScript* hub = refreshScript_.get();
    if (!hub || !hub->ResetScript) return false;
    if (NeedToLevelReset) {
        BrokeHock = storeBrokenRope;
        NotBrokenRope = storeNotBrocknRope;
        EndRopeJoint = storeEndRopeJoint;
        NotClimbing = storeNotClimbing;
        its_Trigger = storeIts_Trigger;
        if (EndRopeJoint) {
            soundFrame = true;
            // Tied again where the cut rope swung, its points would be torn apart at once: they hang
            // as built, and the rope gets its first wait again before it can tear.
            for (size_t i = 0; i < ropeSegments.size() && i < startSegments_.size(); ++i)
                ropeSegments[i] = RopeSegment(startSegments_[i]);
            // If the first wait is still running, it is left to finish and no second sequence is
            // started beside it.
            if (!Normal) {
                Normal = true;
                startSequence(endNormal());
            }
        }
    }
    // The hub's flag serves one poll: whichever of the rope's two polls sees it first puts back all
    // there is, and the flag stays raised until the hook and its box stand exactly in place.
    if (!hookVariant() || hookReset()) hub->ResetScript = false;
    return true;
}

// Despite its name, BrokeHock is true while the hook still holds. The reset is polled first, so a
// restored hook is already treated as holding in this same step.
void Rops_D::hookStep() {
    resetPoll();
    HookTrigger* hits = boxTrigger();
    if (BrokeHock) {
        // The third hit releases the hook.
        if (hits && hits->ropeBrokenHits > 2) {
            BrokeHock = false;
        } else {
            // Each hit lets the anchor sink 0.1 further, at 0.01 per step: after two hits the
            // limit is -0.2. The hook therefore sags over about ten steps per hit instead of
            // jumping.
            const float floor = static_cast<float>(hits ? hits->ropeBrokenHits : 0) * -0.1f;
            if (InfoRope.anchorMex > floor) InfoRope.anchorMex -= 0.01f;
            const Vector2 last = ropeSegments.back().posNow;
            // The hook is put back on the rope's last point every step, so it follows the swing.
            if (Transform* hook = lastRopeTransform.get()) hook->setPosition({last.x, last.y, 0.0f});
            if (auto* hinge = hookHinge_.get()) hinge->setAnchor({0.0f, InfoRope.anchorMex});
        }
    }
    // Runs until the line has faded out. From an alpha of 1 that takes about 100 steps, or 2
    // seconds at a step of 0.02. The freeze below happens in this block as well, so the fade must
    // last longer than the one second of falling.
    if (!BrokeHock && InfoRope.alpah >= 0.0f) {
        // Starts the fall clock once per release; hookReset lowers the flag for the next one.
        if (!hookFalling_) {
            hookFalling_ = true;
            hookFallTime_ = 0.0f;
        }
        hookFallTime_ += time().deltaTime();
        if (Rigidbody2D* body = hookBody_.get()) {
            // One second after the hook gives way it freezes where it fell.
            if (hookFallTime_ < 1.0f) {
                body->setBodyType(RigidbodyType2D::Dynamic);
                body->setGravityScale(2.0f);
            } else {
                body->setBodyType(RigidbodyType2D::Static);
            }
        }
        if (auto* hinge = hookHinge_.get()) hinge->setEnabled(false);
        hookLine(0, 0, 0, InfoRope.alpah);
        InfoRope.alpah -= 0.01f;
    }
    // Sent every step, so the box learns of a release or a reset in the step in which it happens.
    setClimbing(BrokeHock);
}

void Rops_D::onFrame() {
    if (!valid_ || !built_ || !its_Trigger) return;
    kestrune::engine::LineRenderer* line = lineRenderer.get();
    const size_t n = ropeSegments.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 p = ropeSegments[i].posNow;
        if (line) line->setPosition(static_cast<int>(i), {p.x, p.y, 0.0f});
        // Point 0 is drawn but not turned or moved as an object, since it has no point above it to
        // aim at.
        if (i == 0 || i >= Ropes.size()) continue;
        if (Transform* point = Ropes[i].get()) {
            const Vector2 up = ropeSegments[i - 1].posNow - p;
            // Turns the point so that its up axis aims at the one above. Directly above gives 90 -
            // 90 = 0, and above to the right at 45 degrees gives -45.
            const float z = std::atan2(up.y, up.x) * Mathf::Rad2Deg - 90.0f;
            point->setPositionAndRotation({p.x, p.y, 0.0f}, kestrune::engine::Quaternion::Euler(0, 0, z));
        }
    }
    // Ropes without a hook have no other poll, while hooked ones also poll in hookStep.
    if (NeedToLevelReset) resetPoll();
}

// path, hoizantalMove and distance are inputs that the methods here read but do not change.
// its_Trigger, EndRopeJoint and BrokeHock are fields that do change during play, which is why
// build keeps copies of them for a reset.
KESTRUNE_COMPONENT(Rops_D, t) {
    KESTRUNE_FIELD(t, segmentLength);
    KESTRUNE_FIELD(t, ropeSegLen);
    KESTRUNE_FIELD(t, lineWidth_Big_Rope);
    KESTRUNE_FIELD(t, JointEnd);
    KESTRUNE_FIELD(t, jointRopePath);
    KESTRUNE_FIELD(t, EndRopeJoint);
    KESTRUNE_FIELD(t, NotBrokenRope);
    KESTRUNE_FIELD(t, NotClimbing);
    KESTRUNE_STATE(t, Normal);
    KESTRUNE_FIELD(t, its_Trigger);
    KESTRUNE_FIELD(t, NeedToLevelReset);
    KESTRUNE_FIELD(t, path);
    KESTRUNE_FIELD(t, hoizantalMove);
    KESTRUNE_FIELD(t, distance);
    KESTRUNE_STATE(t, Index);
    KESTRUNE_STATE(t, MovingCenter);
    KESTRUNE_FIELD(t, ClimbingObjectBox_);
    KESTRUNE_STATE(t, startBoxPosition);
    KESTRUNE_FIELD(t, BrokeHock);
    KESTRUNE_STATE(t, InfoRope);
}

} // namespace Kestrune_456
