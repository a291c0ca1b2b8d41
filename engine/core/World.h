#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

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
        for (Component* c : components_)
            if (c && !c->isDestroying() && (includeInactive || c->gameObject().activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    void findAll(std::vector<T*>& out, bool includeInactive = false) const {
        for (Component* c : components_)
            if (c && !c->isDestroying() && (includeInactive || c->gameObject().activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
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
        return ref;
    }
    template <class S>
    S* system() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<S*>(s.get())) return t;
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
    void forEachRunnable(F&& call);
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
