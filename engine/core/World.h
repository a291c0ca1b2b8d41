#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/ComponentClass.h"
#include "engine/core/InputSource.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/TemplateSource.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Random.h"

namespace kestrune::engine {

// The scene and its loop: owns every object, runs the components in the fixed loop order,
// and hosts the engine systems (physics, animation, drawing, sound) and services.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects.
    Object& createObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Makes an object from a template file; nullptr (logged) when it cannot.
    Object* instantiate(std::string_view templateName, Transform* parent = nullptr);
    Object* instantiate(std::string_view templateName, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
    // Destroy at the end of this frame, or after a delay in scaled seconds. Destroying what is gone is a no-op.
    void destroy(Object* object, float delaySeconds = 0);
    void destroy(Component* component, float delaySeconds = 0);

    // Finding. All searches are in creation order, over active objects unless said otherwise.
    Object* find(std::string_view nameOrPath) const;
    Object* findWithTag(std::string_view tag) const;
    void findAllWithTag(std::string_view tag, std::vector<Object*>& out) const;
    template <class T>
    T* findFirst(bool includeInactive = false) const {
        for (Component* c : componentsOf(ComponentClass::slotOf<T>()))
            if (!c->isDestroying() && (includeInactive || c->gameObject().activeInHierarchy()))
                return c->componentClass().template cast<T>(c);
        return nullptr;
    }
    template <class T>
    void findAll(std::vector<T*>& out, bool includeInactive = false) const {
        for (Component* c : componentsOf(ComponentClass::slotOf<T>()))
            if (!c->isDestroying() && (includeInactive || c->gameObject().activeInHierarchy()))
                out.push_back(c->componentClass().template cast<T>(c));
    }
    // Live objects in creation order, and the scene roots in sibling order.
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    const std::vector<Object*>& roots() const { return roots_; }
    int rootIndex(const Object& object) const;

    // The loop: one frame of the given real time (the runner fixes it; the window measures it).
    void runFrame(float realDeltaTime);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    SequenceScheduler& sequences() { return sequences_; }

    // Systems take part in the loop; services are plain shared objects (input, display...).
    template <class S>
    S& addSystem(std::unique_ptr<S> system) {
        S& ref = *system;
        systems_.push_back(std::move(system));
        systemMemo_.clear(); // a lookup that found nothing may find this one now
        return ref;
    }
    template <class S>
    S* system() const {
        static const std::size_t slot = nextSystemSlot();
        if (slot < systemMemo_.size() && systemMemo_[slot]) return static_cast<S*>(systemMemo_[slot]);
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<S*>(s.get())) {
                if (slot >= systemMemo_.size()) systemMemo_.resize(slot + 1, nullptr);
                systemMemo_[slot] = t;
                return t;
            }
        return nullptr;
    }
    template <class S>
    S& setService(std::shared_ptr<S> service) {
        S& ref = *service;
        for (auto& e : services_)
            if (e.type == std::type_index(typeid(S))) {
                e.ptr = std::move(service);
                return ref;
            }
        services_.push_back({std::type_index(typeid(S)), std::move(service)});
        return ref;
    }
    template <class S>
    S* service() const {
        for (const auto& e : services_)
            if (e.type == std::type_index(typeid(S))) return static_cast<S*>(e.ptr.get());
        return nullptr;
    }
    // Returns the service, creating a default one if there is none yet.
    template <class S>
    S& serviceOrDefault() {
        if (S* s = service<S>()) return *s;
        return setService(std::make_shared<S>());
    }

    void setTemplateSource(std::shared_ptr<TemplateSource> source) { templates_ = std::move(source); }
    TemplateSource* templateSource() const { return templates_.get(); }
    void setInputSource(InputSource* source) { inputSource_ = source; }

    uint64_t transformEpoch() const { return transformEpoch_; }
    void bumpTransformEpoch() { ++transformEpoch_; }
    std::size_t componentCount() const { return liveComponents_; }

    // The live components that are a T (by its lookup slot), in creation order, destroying and
    // inactive ones included. Kept up to date from the first lookup of the type on.
    const std::vector<Component*>& componentsOf(uint32_t typeSlot) const;

private:
    friend class Object;
    friend class Component;
    friend class Transform;
    friend class SceneLoader; // the only caller of the batch-building calls below

    // Holds creation and enable calls while a batch of objects is built (a scene or a template),
    // so that references between them are in place first; the outermost release runs them in order.
    void holdLifecycle() { ++lifecycleHold_; }
    void releaseLifecycle();
    // Removes objects made during a failed load at once, without any lifecycle call.
    void discardUnborn(Object& object);

    struct ServiceEntry {
        std::type_index type;
        std::shared_ptr<void> ptr;
    };
    struct Delayed {
        Ref<Object> object;
        Ref<Component> component;
        double at;
    };

    void registerComponent(Component& c);
    void ensureCreated(Component& c);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void refreshActive(Object& o, bool parentActive);
    void onParentChanged(Object& o, bool wasActive);
    void onLayerChanged(Object& o);
    void runPendingStarts();
    template <class F>
    void forEachRunnable(std::vector<Component*>& list, F&& call);
    static std::size_t nextSystemSlot();
    void listComponent(Component& c);
    void unlistComponent(Component& c);
    void markDestroying(Object& o);
    void flushDestroyed();
    void destroyNow(Object& o);
    void removeComponent(Component& c);
    void compactComponents();

    Time time_;
    Random random_;
    SequenceScheduler sequences_{time_};
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::vector<Component*> components_;
    // The components whose class overrides the physics step, frame and after-frame hooks, in
    // creation order: the loop passes over the rest.
    std::vector<Component*> stepHooked_;
    std::vector<Component*> frameHooked_;
    std::vector<Component*> afterFrameHooked_;
    // Per looked-up type (by its slot): its components, once the type has been looked up.
    struct TypeList {
        bool built = false;
        std::vector<Component*> items;
    };
    mutable std::vector<TypeList> typeLists_;
    mutable std::vector<uint32_t> builtTypeSlots_;
    mutable std::vector<void*> systemMemo_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> heldCreates_;
    std::vector<Object*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<Delayed> delayed_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::vector<ServiceEntry> services_;
    std::shared_ptr<TemplateSource> templates_;
    InputSource* inputSource_ = nullptr;
    uint64_t nextSerial_ = 1;
    uint64_t transformEpoch_ = 0;
    std::size_t liveComponents_ = 0;
    int lifecycleHold_ = 0;
    bool componentsHaveHoles_ = false;
    bool rootsDirty_ = false;
};

} // namespace kestrune::engine
