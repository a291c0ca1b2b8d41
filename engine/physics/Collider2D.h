#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace kestrune::engine {

template <class T>
class ComponentType;
class PhysicsSystem;
class Rigidbody2D;
class ShapeBuilder;

// Base of the 2D collider shapes. A collider belongs to the nearest body on its object or an
// ancestor; without one it is static. Disabling it, or switching its object off, takes it out of
// the simulation and sends the exit events of its contacts.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // Shape offset in the object's local space.
    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 offset);

    // The material of this collider, else its body's, else the default.
    PhysicsMaterial2D material() const;
    void setSharedMaterial(const PhysicsMaterial2D& m);

    // The body this collider belongs to (nullptr: static).
    Rigidbody2D* attachedRigidbody() const;
    // World-space axis-aligned bounds of the shape as the transform places it now.
    virtual Rect bounds() const = 0;
    // Whether the world point lies inside (or on the edge of) the shape.
    bool overlapPoint(Vector2 worldPoint) const;
    // Whether the shape takes part in the simulation now.
    bool inSimulation() const { return !fixtures_.empty(); }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    static void describe(ComponentType<Collider2D>& t);

protected:
    friend class PhysicsSystem;
    friend class ShapeBuilder;

    // Emits the shape in the object's local space (offset included).
    virtual void buildShapes(ShapeBuilder& builder) const = 0;
    // A shape value changed: rebuild at the next synchronisation.
    void shapeChanged();
    bool finite(Vector2 v, const char* what) const;
    bool finite(float v, const char* what) const;

    bool isTrigger_ = false;
    Vector2 offset_;
    PhysicsMaterial2D material_;
    bool hasMaterial_ = false;

private:
    PhysicsSystem* system_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    b2Body* body_ = nullptr;         // the body holding the fixtures
    b2Body* ownBody_ = nullptr;      // static body of a collider without a rigid body
    Rigidbody2D* attachedRb_ = nullptr;
    uint64_t chainVersion_ = 0;      // versions of the transforms from here up to the body's
    Vector3 bakedScale_;             // the body object's scale the shape was baked with
    bool dirty_ = true;
    bool listedDirty_ = false;
    int livePairs_ = 0;              // contact pairs naming this collider
    std::vector<uint32_t> pairSlots_; // their slots (and stale ones), so removal looks at its own pairs only
};

} // namespace kestrune::engine
