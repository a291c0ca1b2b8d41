#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/LifeToken.h"
#include "engine/core/Sequence.h"

namespace kestrune::engine {

class Object;
class Transform;
class World;
class Time;
class Collider2D;
class Collision2D;
class ComponentClass;

// Base of every behaviour attached to an object. The world calls the hooks in the loop order;
// a disabled component gets no step or update calls, but its methods can still be called directly.
class Component : public LifeToken {
public:
    Component() = default;
    virtual ~Component() = default;

    Object& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Destroy was requested; the component goes away at the end of the frame.
    bool isDestroying() const { return destroying_; }

    // Creation order, unique in the world; the loop runs components in this order.
    uint64_t serial() const { return serial_; }
    // The hooks and lookup memo of the component's class (set when it is attached).
    const ComponentClass& componentClass() const { return *class_; }

    // Starts an independent timed sequence owned by this component. It runs at once until its first wait.
    // Sequences end when they finish, when stopped here, or when the object is deactivated or destroyed;
    // disabling the component does not stop them.
    SequenceId startSequence(Sequence sequence);
    void stopSequence(SequenceId id);
    void stopAllSequences();

    // Lifecycle hooks.
    virtual void onCreate() {}      // once, when the object is first active
    virtual void onEnable() {}      // every time it becomes active and enabled
    virtual void onStart() {}       // once, before the first physics step or frame update
    virtual void onPhysicsStep() {} // each fixed step
    virtual void onFrame() {}       // each frame
    virtual void onAfterFrame() {}  // each frame, after every frame update
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Contact events; they reach disabled components too.
    virtual void onTriggerEnter(Collider2D& other) {}
    virtual void onTriggerStay(Collider2D& other) {}
    virtual void onTriggerExit(Collider2D& other) {}
    virtual void onCollisionEnter(const Collision2D& collision) {}
    virtual void onCollisionStay(const Collision2D& collision) {}
    virtual void onCollisionExit(const Collision2D& collision) {}

private:
    friend class Object;
    friend class World;

    Object* object_ = nullptr;
    const ComponentClass* class_ = nullptr;
    uint64_t serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableCalled_ = false; // onEnable ran and onDisable has not
    bool destroying_ = false;
};

} // namespace kestrune::engine
