/*
 * Computes world values by walking from a transform up its parents, applying scale, then rotation,
 * then position at each level, and writes world values by undoing the parent's chain. Local values
 * are the stored truth; three world points are cached for drawing. The pose setters end in
 * touched(), which marks those points stale down the subtree, and the next read refills them.
 * Reparenting relinks the child lists and then hands over to the world, which updates its roots
 * and active states.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace kestrune::engine {
namespace {

// A zero, tiny or non-finite scale gets the inverse 0, so dividing a finite value by it gives 0
// and not infinity or NaN.
float safeInverse(float s) { return (std::fabs(s) < 1e-12f || !std::isfinite(s)) ? 0.0f : 1.0f / s; }

Vector3 mul(const Vector3& a, const Vector3& b) { return Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }

Vector3 divSafe(const Vector3& a, const Vector3& s) {
    return Vector3(a.x * safeInverse(s.x), a.y * safeInverse(s.y), a.z * safeInverse(s.z));
}

} // namespace

const std::shared_ptr<char>& Transform::lifeToken() const { return owner_->lifeToken(); }

void Transform::touched() {
    ++version_;
    owner_->world().bumpTransformEpoch();
    markPointsStale();
}

// A stale transform has only stale descendants (a refresh never reads a parent's cache), so the
// walk stops at the first one already stale.
void Transform::markPointsStale() {
    if (pointsStale_) return;
    pointsStale_ = true;
    for (Transform* c : children_) c->markPointsStale();
}

// If a child were fresh under a stale parent, the next write to that parent would return early
// from markPointsStale() and the child would keep its old points.
void Transform::refreshWorldPoints() const {
    // Keep every transform above a fresh one fresh too, so that marking can stop early.
    if (parent_ && parent_->pointsStale_) parent_->refreshWorldPoints();
    points_.origin = transformPoint(Vector3(0, 0, 0));
    points_.x = transformPoint(Vector3(1, 0, 0));
    points_.y = transformPoint(Vector3(0, 1, 0));
    pointsStale_ = false;
}

void Transform::setLocalPosition(const Vector3& p) {
    localPosition_ = p;
    touched();
}

void Transform::setLocalRotation(const Quaternion& q) {
    localRotation_ = Quaternion::Normalize(q);
    touched();
}

void Transform::setLocalScale(const Vector3& s) {
    localScale_ = s;
    touched();
}

// Starts from the local position because a transform's own rotation and scale do not move its
// origin. Local (1,0,0) under an unrotated parent at (10,0,0) with scale 2 gives (12,0,0).
Vector3 Transform::position() const {
    Vector3 p = localPosition_;
    for (const Transform* t = parent_; t; t = t->parent_)
        p = t->localPosition_ + t->localRotation_ * mul(t->localScale_, p);
    return p;
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
    return q;
}

// A per-axis product that ignores rotations, so it is only approximate when a rotated child sits
// under a non-uniform scale.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = mul(t->localScale_, s);
    return s;
}

void Transform::setPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    touched();
}

void Transform::setRotation(const Quaternion& q) {
    Quaternion n = Quaternion::Normalize(q);
    // World rotation is parent times local, so the local part is the inverse of the parent's
    // rotation times the target.
    localRotation_ = parent_ ? Quaternion::Normalize(Quaternion::Inverse(parent_->rotation()) * n) : n;
    touched();
}

void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
    setPosition(p);
    setRotation(q);
}

Vector3 Transform::transformPoint(const Vector3& local) const {
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->parent_)
        p = t->localPosition_ + t->localRotation_ * mul(t->localScale_, p);
    return p;
}

// Undoes the levels from the root down, the reverse of transformPoint(), and within a level
// removes position, then rotation, then scale. World (12,0,0) for an unrotated root at (10,0,0)
// with scale 2 gives (1,0,0). An axis of scale 0 gives 0.
Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    Vector3 local = parent_ ? parent_->inverseTransformPoint(world) : world;
    return divSafe(Quaternion::Inverse(localRotation_) * (local - localPosition_), localScale_);
}

Vector3 Transform::inverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(rotation()) * world;
}

Vector3 Transform::transformVector(const Vector3& local) const {
    Vector3 v = local;
    for (const Transform* t = this; t; t = t->parent_) v = t->localRotation_ * mul(t->localScale_, v);
    return v;
}

Vector3 Transform::inverseTransformVector(const Vector3& world) const {
    Vector3 v = parent_ ? parent_->inverseTransformVector(world) : world;
    return divSafe(Quaternion::Inverse(localRotation_) * v, localScale_);
}

// Only unlinks; the world's root list and the stale marks are left to the caller.
void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Refuse a cycle: a transform cannot go under itself or its own descendant.
    for (const Transform* t = newParent; t; t = t->parent_)
        if (t == this) return;
    Vector3 worldPos, worldScale;
    Quaternion worldRot;
    if (worldPositionStays) {
        // Read before the relinking below, because these calls walk the old parent chain.
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    const bool wasActive = owner_->activeInHierarchy();
    detachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->inverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? Quaternion::Normalize(Quaternion::Inverse(parent_->rotation()) * worldRot) : worldRot;
        localScale_ = parent_ ? divSafe(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Needed even when the local values were kept, because the world pose depends on the new
    // chain. It comes before the world's hooks so that they do not read old points.
    touched();
    owner_->world().onParentChanged(*owner_, wasActive);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

const Transform& Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::siblingIndex() const {
    if (!parent_) return owner_->world().rootIndex(*owner_);
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The range is taken after the removal: moving A in A, B, C to index 5 clamps to 2 and gives
    // B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// True for the transform itself as well.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// Takes the first match not being destroyed at each level and does not go back to try a later
// sibling of the same name.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->owner_->name() == part && !c->owner_->isDestroying()) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        if (slash == std::string_view::npos) return const_cast<Transform*>(next);
        current = next;
        path = path.substr(slash + 1);
    }
    return nullptr;
}

Transform* Transform::findDeep(std::string_view name) const {
    for (Transform* c : children_) {
        // The subtree of one child is searched before the next child, so a deep match can win over
        // a later direct child.
        if (c->owner_->name() == name && !c->owner_->isDestroying()) return c;
        if (Transform* t = c->findDeep(name)) return t;
    }
    return nullptr;
}

} // namespace kestrune::engine
