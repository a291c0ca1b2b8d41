#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

class b2World;
class b2Body;
class b2Joint;

namespace kestrune::engine {

template <class T>
class ComponentType;
class PhysicsSystem;
class Rigidbody2D;

// Base of the joints. A joint binds the body on its own object to its connected body, or to a
// fixed point in the world when it has none. Disabling it (or its object) takes it out of the
// simulation and keeps its definition; enabling it puts it back. Several may sit on one object.
class Joint2D : public Component {
public:
    Joint2D();
    ~Joint2D() override;

    Rigidbody2D* connectedBody() const { return connected_.get(); }
    void setConnectedBody(Rigidbody2D* body);
    // Whether the two bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);
    // The body on this joint's object.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the joint acts in the simulation now (after the last synchronisation).
    bool inSimulation() const { return joint_ != nullptr; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    static void describe(ComponentType<Joint2D>& t);

protected:
    friend class PhysicsSystem;

    // Makes the Box2D joint between the connected body (A, or the world's ground) and the own body (B).
    virtual b2Joint* create(b2World& world, b2Body& connected, b2Body& own) = 0;
    // A value that Box2D cannot change in place: the joint is made again at the next synchronisation.
    void rebuild();
    // Wakes both bodies after a change made in place, so that sleeping ones notice it.
    void wakeBodies();
    // A key for Log::warningOnce unique to this joint in this world.
    std::string onceKey(const char* what) const;
    bool finite(float v, const char* what) const;
    bool finite(Vector2 v, const char* what) const;

    b2Joint* joint_ = nullptr;
    Ref<Rigidbody2D> connected_;
    bool enableCollision_ = false;
    // The relative angle (radians) when the joint was first made; kept across off and on.
    bool hasReference_ = false;
    float referenceAngle_ = 0;

private:
    PhysicsSystem* system_ = nullptr;
    bool dirty_ = true;
    bool listedDirty_ = false;
};

} // namespace kestrune::engine
