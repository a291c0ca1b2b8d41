#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace kestrune::engine {

class Object;

// Position, rotation and scale of an object relative to its parent. World values are derived
// through the chain on demand; a zero scale anywhere never produces NaN (it maps to 0).
class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& gameObject() const { return *owner_; }
    const std::shared_ptr<char>& lifeToken() const;

    // Local values.
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void setLocalPosition(const Vector3& p);
    void setLocalRotation(const Quaternion& q);
    void setLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& e) { setLocalRotation(Quaternion::Euler(e)); }

    // World values.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void setPosition(const Vector3& p);
    void setRotation(const Quaternion& q);
    void setPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& e) { setRotation(Quaternion::Euler(e)); }
    void translate(const Vector3& worldDelta) { setPosition(position() + worldDelta); }

    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }

    Vector3 transformPoint(const Vector3& local) const;
    Vector3 inverseTransformPoint(const Vector3& world) const;
    Vector3 transformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 inverseTransformDirection(const Vector3& world) const;
    Vector3 transformVector(const Vector3& local) const;
    Vector3 inverseTransformVector(const Vector3& world) const;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Keeps the world pose by default; nullptr detaches to the scene root.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    const Transform& root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    bool isChildOf(const Transform& other) const;
    // Direct child by exact name, or a path of names split on '/' only (names may hold spaces, '^', '-').
    Transform* find(std::string_view path) const;
    // Depth-first search of all descendants by name.
    Transform* findDeep(std::string_view name) const;

    // Bumped on every write to this transform; the world's epoch is bumped on any write.
    uint64_t version() const { return version_; }

    // The world images of the local origin and of the local x and y unit points (what a 2D drawing
    // needs), kept until this transform or one above it is written.
    struct WorldPoints {
        Vector3 origin, x, y;
    };
    const WorldPoints& worldPoints() const {
        if (pointsStale_) refreshWorldPoints();
        return points_;
    }

private:
    friend class Object;
    friend class World;
    void touched();
    void detachFromParent();
    void markPointsStale();
    void refreshWorldPoints() const;

    Object* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    uint64_t version_ = 0;
    mutable WorldPoints points_;
    mutable bool pointsStale_ = true; // when set, set on every descendant too
};

} // namespace kestrune::engine
