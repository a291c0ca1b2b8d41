/*
 * Poses a two-bone limb in the XY plane with the law of cosines, then turns the root and middle
 * joints by a weighted share of the way. Each solve finds the joints from the effector's parents,
 * undoes its own previous write, saves the rotations it finds, and turns both bones. The saved
 * rotations and transform versions carry over to the next solve or to onDisable, where restorePose
 * uses them. That undo has to come before the save, or a partial weight would add up from frame to
 * frame.
 */
#include "engine/anim/IKSolver2D.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"

namespace kestrune::engine {
namespace {

float angleOf(const Vector3& v) { return std::atan2(v.y, v.x) * Mathf::Rad2Deg; }

// A rotation by +d on a bone turns its children by -d in the world when its parent is mirrored.
float mirrorSign(const Transform* parent) {
    // A negative x*y means one of the two axes is flipped. Both flipped give a positive product,
    // which is a plain half turn, so the sign stays +1.
    if (!parent) return 1;
    const Vector3 s = parent->lossyScale();
    return s.x * s.y < 0 ? -1.0f : 1.0f;
}

void turn(Transform& bone, float worldDegrees) {
    const float local = worldDegrees * mirrorSign(bone.parent());
    // Multiplying on the left applies the turn in the parent's space, about its z axis, on top of
    // the rotation the bone already has.
    bone.setLocalRotation(Quaternion::AngleAxis(local, Vector3(0, 0, 1)) * bone.localRotation());
}

} // namespace

void IKSolver2D::describe(ComponentType<IKSolver2D>& t) {
    KESTRUNE_FIELD(t, effector);
    KESTRUNE_FIELD(t, target);
    KESTRUNE_FIELD(t, weight);
    KESTRUNE_FIELD(t, flip);
}

KESTRUNE_COMPONENT(IKSolver2D, t) { IKSolver2D::describe(t); }

void IKSolver2D::onCreate() {
    if (auto* system = world().system<AnimationSystem>()) system->add(*this);
}

void IKSolver2D::onDisable() { restorePose(); }

void IKSolver2D::restorePose() {
    if (!wrote_) return;
    wrote_ = false;
    Transform* root = root_.get();
    Transform* mid = mid_.get();
    // A changed version means something else has posed the bone since the last solve, so that
    // newer pose stays. Each bone is judged on its own.
    if (root && root->version() == rootVersion_) root->setLocalRotation(rootBase_);
    if (mid && mid->version() == midVersion_) mid->setLocalRotation(midBase_);
}

void IKSolver2D::solve() {
    Transform* tip = effector.get();
    Transform* mid = tip ? tip->parent() : nullptr;
    Transform* root = mid ? mid->parent() : nullptr;
    if (!root) {
        if (!reportedChain_)
            Log::warning("IK solver on '" + StateDump::pathOf(gameObject()) +
                         "': the effector needs a parent and a grandparent (a two-bone limb); not solved");
        reportedChain_ = true;
        return;
    }
    reportedChain_ = false;
    // The saved rotations belong to the previous pair of bones. Clearing wrote_ keeps restorePose
    // from writing them onto the new pair.
    if (root != root_.get() || mid != mid_.get()) {
        wrote_ = false;
        root_ = root;
        mid_ = mid;
    }
    restorePose();
    const float w = clampedWeight();
    // The restore above has already run, so at weight 0 the limb shows the pose without IK.
    if (w <= 0) return;

    rootBase_ = root->localRotation();
    midBase_ = mid->localRotation();

    const Vector3 a = root->position();
    const Vector3 b = mid->position();
    const Vector3 c = tip->position();
    const Vector3 t = targetTransform()->position();
    const float l1 = std::hypot(b.x - a.x, b.y - a.y);
    const float l2 = std::hypot(c.x - b.x, c.y - b.y);
    // A bone without length has no direction, and l1 is a divisor below. wrote_ is still false
    // here, so there is nothing to undo later.
    if (l1 < 1e-6f || l2 < 1e-6f) return;

    // Distance to the target, kept within the limb's reach so acos stays defined.
    float d = std::hypot(t.x - a.x, t.y - a.y);
    const float reachMin = std::fabs(l1 - l2) + 1e-5f;
    const float reachMax = l1 + l2 - 1e-5f;
    d = Mathf::Clamp(d, reachMin, reachMax);
    // With the target exactly on the root there is no direction to it, so the limb keeps pointing
    // where its tip points now.
    const float toTarget = (t.x == a.x && t.y == a.y) ? angleOf(c - a) : angleOf(t - a);
    // With bones 3 and 4 and the target 5 away this is (9 + 25 - 16) / 30 = 0.6, a root bend of
    // about 53 degrees. A target 10 away is first pulled in to just under 7, leaving the limb
    // almost straight.
    const float cosRoot = Mathf::Clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1.0f, 1.0f);
    const float bend = std::acos(cosRoot) * Mathf::Rad2Deg * (flip ? -1.0f : 1.0f);

    // The solved pose as bone directions in the world; the joints turn by their share of the way.
    const float rootWanted = toTarget + bend;
    const float rootNow = angleOf(b - a);
    const Vector3 midSolved(a.x + l1 * std::cos(rootWanted * Mathf::Deg2Rad),
                            a.y + l1 * std::sin(rootWanted * Mathf::Deg2Rad), 0);
    const Vector3 reach(a.x + d * std::cos(toTarget * Mathf::Deg2Rad), a.y + d * std::sin(toTarget * Mathf::Deg2Rad), 0);
    // The middle joint is measured relative to the root bone because turning the root carries it
    // along. In the 3-4-5 case with the target along +x, the root bone points at 53 degrees and
    // the second at -37, so the joint wants -90.
    const float relativeWanted = Mathf::DeltaAngle(rootWanted, angleOf(reach - midSolved));
    const float relativeNow = Mathf::DeltaAngle(rootNow, angleOf(c - b));

    turn(*root, Mathf::DeltaAngle(rootNow, rootWanted) * w);
    turn(*mid, Mathf::DeltaAngle(relativeNow, relativeWanted) * w);
    // Read after both turns, so the solver's own writes do not count as someone else's at the next
    // restore.
    rootVersion_ = root->version();
    midVersion_ = mid->version();
    wrote_ = true;
}

} // namespace kestrune::engine
