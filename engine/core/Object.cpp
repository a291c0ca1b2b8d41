/*
 * Changes an object's own state first and then tells its world, which reads the object as already
 * updated.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace kestrune::engine {

Object::Object(World& world, std::string name, uint64_t serial)
    : world_(&world), serial_(serial), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

void Object::setLayer(int layer) {
    // Out-of-range values become 0 before the comparison, so 32 on an object in layer 0 changes
    // nothing.
    if (layer < 0 || layer > 31) layer = 0;
    if (layer == layer_) return;
    layer_ = layer;
    world_->onLayerChanged(*this);
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* p = transform_.parent();
    // A root counts as having an active parent.
    world_->refreshActive(*this, p ? p->gameObject().activeInHierarchy() : true);
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    // Already set when the templated addComponent made the component; registration comes after
    // both pointers are filled.
    if (!c.class_) c.class_ = &ComponentClass::ofDynamic(c);
    components_.push_back(std::move(component));
    world_->registerComponent(c);
    return c;
}

} // namespace kestrune::engine
