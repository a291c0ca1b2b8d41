#pragma once

namespace kestrune::engine {

class World;
class Object;
class Component;

// An engine service that takes part in the loop (physics, animation, drawing, sound).
// Systems run in the order they were added, at these points of a frame.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // After input, before the physics steps.
    virtual void onFrameBegin(World&) {}
    // Inside each physics step, after every component's step: simulate and send contact events.
    virtual void onPhysicsStep(World&, float fixedDeltaTime) {}
    // After the frame updates and the sequences they resumed (animators, per-frame simulation).
    virtual void onAfterUpdate(World&, float deltaTime) {}
    // After the after-frame updates: drawing and sound.
    virtual void onFrameEnd(World&) {}
    // A component is about to be deleted (its object may be going too).
    virtual void onComponentRemoved(Component&) {}
    // An object's active-in-hierarchy state changed.
    virtual void onActiveChanged(Object&) {}
    // An object's layer changed.
    virtual void onLayerChanged(Object&) {}
    // An object moved in the hierarchy.
    virtual void onParentChanged(Object&) {}
};

} // namespace kestrune::engine
