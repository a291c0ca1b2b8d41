/*
 * Defines the scene object, which owns its components and embeds its transform. Both ways of
 * adding a component end in attach, which stores it and registers it with the world. Lookups go
 * through each component's ComponentClass, so T may be a base class, and they skip components
 * whose destruction was requested. The searches over children and parents repeat the single-object
 * lookup along the transform tree.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentClass.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Transform.h"

namespace kestrune::engine {

class World;

// A scene object: name, tag, layer, active flag, a transform and its components.
// Objects are owned by their world; hold them through Ref<Object>.
class Object : public LifeToken {
public:
    Object(World& world, std::string name, uint64_t serial);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return *world_; }
    uint64_t serial() const { return serial_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool isDestroying() const { return destroying_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        // Set before attach, so the record with T's real hooks is used instead of one found by
        // runtime type. The Component:: qualifier still reaches the base field if T has a member
        // of the same name.
        ref.Component::class_ = &ComponentClass::of<T>();
        attach(std::move(owned));
        return ref;
    }
    // The concrete type is unknown here, so the class is looked up by runtime type and may assume
    // every hook.
    Component& addComponent(std::unique_ptr<Component> component) { return attach(std::move(component)); }

    template <class T>
    T* getComponent() const {
        // Runs in the order of attachment, so the earliest match wins.
        for (const auto& c : components_)
            if (!c->isDestroying())
                if (auto* t = c->componentClass().template cast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        // Appends to out without clearing it, which lets getComponentsInChildren gather a whole
        // tree in one vector.
        for (const auto& c : components_)
            if (!c->isDestroying())
                if (auto* t = c->componentClass().template cast<T>(c.get())) out.push_back(t);
    }
    // Self first, then children depth first in order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search for its whole branch, not just for itself. With
        // children B and C, and D under B, the order is self, B, D, C.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().template getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        getComponents<T>(out);
        for (Transform* c : transform_.children())
            c->gameObject().template getComponentsInChildren<T>(out, includeInactive);
    }
    // Self first, then each parent up to the root.
    template <class T>
    T* getComponentInParent() const {
        // Activity is not tested here, so a component on an inactive parent is found too.
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().template getComponent<T>()) return c;
        return nullptr;
    }

    // Includes components being destroyed, unlike the lookups. Adding a component can reallocate
    // the list and invalidate iterators over it.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Component;
    Component& attach(std::unique_ptr<Component> component);

    World* world_;
    uint64_t serial_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // The state that lookups and startSequence test; activeSelf_ holds only the object's own
    // setting.
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool rootListed_ = false; // scratch mark of the world's root-list rebuild
    Transform transform_;
    // Declared after transform_, so components are destroyed first and the transform still exists
    // while their destructors run.
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace kestrune::engine
