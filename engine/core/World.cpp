/*
 * Owns objects, systems and timed sequences and moves them on by one frame per runFrame() call:
 * clocks, input, due physics steps, frame hooks, waits, after-frame hooks, then destruction. A
 * registered component is listed under the hooks its class has; ensureCreated() and
 * runPendingStarts() take it through create, enable and start, and forEachRunnable() calls it only
 * after that. destroy() marks and queues, and flushDestroyed() frees, so an object destroyed by a
 * hook lasts until the end of the frame. While a lifecycle hold is open, create calls wait for
 * releaseLifecycle().
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"

namespace kestrune::engine {

World::World() {
    objects_.reserve(256);
    components_.reserve(1024);
}

World::~World() {
    // Tear down without lifecycle calls: the game is over, nothing may run on half-gone objects.
    sequences_.stopAll();
    // Systems hear of each component while both sides are still alive. The objects are then freed
    // before the systems, so the systems still exist while component destructors run.
    for (auto& o : objects_) {
        for (auto& c : o->components_)
            for (auto& s : systems_) s->onComponentRemoved(*c);
    }
    objects_.clear();
    systems_.clear();
}

Object& World::createObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<Object>(*this, std::move(name), nextSerial_++);
    Object& o = *owned;
    objects_.push_back(std::move(owned));
    if (parent) {
        // Linked directly instead of through setParent(): a new transform starts with stale
        // points, so the rule that a stale parent has only stale descendants holds without a call
        // to touched().
        o.transform_.parent_ = parent;
        parent->children_.push_back(&o.transform_);
        o.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    } else {
        roots_.push_back(&o);
    }
    return o;
}

Object* World::instantiate(std::string_view templateName, Transform* parent) {
    if (!templates_) {
        Log::error("cannot instantiate template '" + std::string(templateName) + "': no template source");
        return nullptr;
    }
    return templates_->instantiate(*this, templateName, parent, Placement{});
}

Object* World::instantiate(std::string_view templateName, const Vector3& position, const Quaternion& rotation,
                           Transform* parent) {
    if (!templates_) {
        Log::error("cannot instantiate template '" + std::string(templateName) + "': no template source");
        return nullptr;
    }
    return templates_->instantiate(*this, templateName, parent, Placement{true, position, rotation});
}

int World::rootIndex(const Object& object) const {
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

// ---- lifecycle -------------------------------------------------------------------------------

void World::registerComponent(Component& c) {
    c.serial_ = nextSerial_++;
    components_.push_back(&c);
    listComponent(c);
    ++liveComponents_;
    // Queued even if it cannot start yet; runPendingStarts() keeps it until it is created, enabled
    // and active.
    pendingStart_.push_back(&c);
    if (lifecycleHold_ > 0) {
        heldCreates_.push_back(&c);
        return;
    }
    // Under an inactive object the create call waits until refreshActive() turns the object on.
    if (c.object_->activeInHierarchy()) ensureCreated(c);
}

void World::releaseLifecycle() {
    // Holds nest: with two open, the first release goes from 2 to 1 and returns, and the second
    // does the work. A release without a hold is ignored.
    if (lifecycleHold_ == 0 || --lifecycleHold_ > 0) return;
    if (rootsDirty_) {
        // Keep the first place of each object that is a root now, in order.
        std::vector<Object*> kept;
        kept.reserve(roots_.size());
        // The flag finds repeats without searching kept. If B now has a parent, the list A, B, A
        // becomes A.
        for (Object* o : roots_)
            if (!o->transform_.parent_ && !o->rootListed_) {
                o->rootListed_ = true;
                kept.push_back(o);
            }
        for (Object* o : kept) o->rootListed_ = false;
        roots_.swap(kept);
        rootsDirty_ = false;
    }
    std::vector<Component*> held;
    // Swapped out first, so a create call that opens a new hold can fill heldCreates_ without
    // disturbing this loop.
    held.swap(heldCreates_);
    for (Component* c : held)
        if (!c->destroying_ && c->object_->activeInHierarchy()) ensureCreated(*c);
}

void World::ensureCreated(Component& c) {
    if (!c.created_) {
        // Set before the call, so a nested ensureCreated() does not run onCreate() twice.
        c.created_ = true;
        c.onCreate();
    }
    // Tested after onCreate(), which may itself have disabled or destroyed the component or
    // switched off its object.
    if (c.enabled_ && !c.enableCalled_ && !c.destroying_ && c.object_->activeInHierarchy()) {
        c.enableCalled_ = true;
        c.onEnable();
    }
}

void World::enableComponent(Component& c) {
    if (lifecycleHold_ > 0) return; // the release runs it
    if (!c.object_->activeInHierarchy()) return;
    ensureCreated(c);
    // This may be a second entry for the same component; runPendingStarts() drops it once started_
    // is set.
    if (!c.started_) pendingStart_.push_back(&c);
}

void World::disableComponent(Component& c) {
    // Pairs each onDisable() with an earlier onEnable(); clearing the flag first keeps a nested
    // disable from repeating the call.
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.onDisable();
    }
}

void World::refreshActive(Object& o, bool parentActive) {
    // Both the object and its parent chain must be on: a child with activeSelf_ false stays off
    // when its parent turns on, and so does everything below it.
    const bool now = parentActive && o.activeSelf_;
    if (now != o.activeInHierarchy_) {
        o.activeInHierarchy_ = now;
        if (now) {
            if (lifecycleHold_ == 0)
                for (size_t i = 0; i < o.components_.size(); ++i) {
                    Component& c = *o.components_[i];
                    if (c.destroying_) continue;
                    ensureCreated(c);
                    if (!c.started_) pendingStart_.push_back(&c);
                }
        } else {
            // Sequences are stopped before the disable hooks run. One that is executing right now
            // still goes on to its next wait.
            sequences_.stopObject(o);
            for (size_t i = 0; i < o.components_.size(); ++i) disableComponent(*o.components_[i]);
        }
        for (auto& s : systems_) s->onActiveChanged(o);
    }
    // Index loop: a hook may add children.
    for (size_t i = 0; i < o.transform_.children_.size(); ++i)
        refreshActive(o.transform_.children_[i]->gameObject(), o.activeInHierarchy_);
}

void World::onParentChanged(Object& o, bool wasActive) {
    (void)wasActive;
    if (lifecycleHold_ > 0) {
        // A scene or template being built: the root list is rebuilt once at the release.
        rootsDirty_ = true;
        if (!o.transform_.parent_) roots_.push_back(&o);
    } else {
        auto it = std::find(roots_.begin(), roots_.end(), &o);
        if (o.transform_.parent_) {
            if (it != roots_.end()) roots_.erase(it);
        } else if (it == roots_.end()) {
            roots_.push_back(&o);
        }
    }
    const Transform* p = o.transform_.parent_;
    // A root counts as having an active parent. Systems hear of the move only after the active
    // states are settled.
    refreshActive(o, p ? p->gameObject().activeInHierarchy() : true);
    for (auto& s : systems_) s->onParentChanged(o);
}

void World::onLayerChanged(Object& o) {
    for (auto& s : systems_) s->onLayerChanged(o);
}

void World::runPendingStarts() {
    if (pendingStart_.empty()) return;
    // Index loop: a start call may create more components.
    size_t keep = 0;
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c->started_ || c->destroying_) continue;
        if (c->created_ && c->enabled_ && c->object_->activeInHierarchy()) {
            c->started_ = true;
            c->onStart();
        } else {
            // keep never passes i, so waiting entries slide forward in order and no unread entry
            // is overwritten.
            pendingStart_[keep++] = c;
        }
    }
    // Entries before `keep` are the ones still waiting; anything appended during the loop was handled.
    pendingStart_.resize(keep);
}

template <class F>
void World::forEachRunnable(std::vector<Component*>& list, F&& call) {
    runPendingStarts();
    // Index loop over the length at the start: what a hook adds runs from the next pass on.
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Component* c = list[i];
        if (c && c->started_ && c->enabled_ && !c->destroying_ && c->object_->activeInHierarchy_) call(*c);
    }
}

void World::runFrame(float realDeltaTime) {
    if (!(realDeltaTime >= 0)) realDeltaTime = 0; // NaN or negative from a broken clock
    Time& t = time_;
    ++t.frameCount_;
    t.unscaledDeltaTime_ = realDeltaTime;
    t.realTime_ += realDeltaTime;
    // The cap applies before the scale. With the default settings a 0.5 s frame adds about 0.333 s
    // of game time, which on a new world gives 16 steps of 0.02 s (0.32 s); the rest carries over
    // to the next frame. Real time still gains the full 0.5 s.
    const float scaled = std::min(realDeltaTime, t.maximumDeltaTime_) * t.timeScale_;
    t.deltaTime_ = scaled;
    t.time_ += scaled;

    if (inputSource_) inputSource_->poll(*this);
    for (auto& s : systems_) s->onFrameBegin(*this);

    // Fixed steps until the fixed clock catches up with the scaled clock (none at time scale 0).
    while (t.fixedTime_ + t.fixedDeltaTime_ <= t.time_ + 1e-7) {
        t.fixedTime_ += t.fixedDeltaTime_;
        // Until this is cleared, time() and deltaTime() give the fixed clock to hooks, systems and
        // sequences alike.
        t.inPhysicsStep_ = true;
        forEachRunnable(stepHooked_, [](Component& c) { c.onPhysicsStep(); });
        for (auto& s : systems_) s->onPhysicsStep(*this, t.fixedDeltaTime_);
        sequences_.resumePhysicsStep();
        t.inPhysicsStep_ = false;
    }

    forEachRunnable(frameHooked_, [](Component& c) { c.onFrame(); });
    sequences_.resumeFrame();
    for (auto& s : systems_) s->onAfterUpdate(*this, scaled);

    // Each pass runs pending starts first, so an active component created in onFrame() can get
    // onStart() and then onAfterFrame() in this same frame.
    forEachRunnable(afterFrameHooked_, [](Component& c) { c.onAfterFrame(); });
    sequences_.resumeEndOfFrame();
    for (auto& s : systems_) s->onFrameEnd(*this);

    flushDestroyed();
}

// ---- per-hook and per-type lists ------------------------------------------------------------

std::size_t World::nextSystemSlot() {
    // One counter for all worlds in the process, so a number is not handed out again for a second
    // world.
    static std::size_t next = 0;
    return next++;
}

void World::listComponent(Component& c) {
    const ComponentClass& k = c.componentClass();
    if (k.has(ComponentClass::PhysicsStep)) stepHooked_.push_back(&c);
    if (k.has(ComponentClass::Frame)) frameHooked_.push_back(&c);
    if (k.has(ComponentClass::AfterFrame)) afterFrameHooked_.push_back(&c);
    // Only type lists that were asked for once are kept up to date; componentsOf() builds the
    // others from components_ when needed.
    for (uint32_t slot : builtTypeSlots_)
        if (k.is(slot, &c)) typeLists_[slot].items.push_back(&c);
}

void World::unlistComponent(Component& c) {
    const ComponentClass& k = c.componentClass();
    // Holes, not erasing: a loop pass may be running over these lists; the end of the frame compacts them.
    auto hole = [&](std::vector<Component*>& list) {
        auto it = std::find(list.begin(), list.end(), &c);
        if (it != list.end()) *it = nullptr;
    };
    if (k.has(ComponentClass::PhysicsStep)) hole(stepHooked_);
    if (k.has(ComponentClass::Frame)) hole(frameHooked_);
    if (k.has(ComponentClass::AfterFrame)) hole(afterFrameHooked_);
    for (uint32_t slot : builtTypeSlots_)
        if (k.is(slot, &c)) {
            // Unlike the hook lists, type lists lose the entry at once, so removing a component of
            // that type while walking one shifts the entries.
            auto& items = typeLists_[slot].items;
            auto it = std::find(items.begin(), items.end(), &c);
            if (it != items.end()) items.erase(it);
        }
}

const std::vector<Component*>& World::componentsOf(uint32_t typeSlot) const {
    if (typeSlot >= typeLists_.size()) typeLists_.resize(typeSlot + 1);
    TypeList& list = typeLists_[typeSlot];
    // The first request scans all components and later ones return the kept list. It also holds
    // disabled, inactive and destroying components, so callers must check for those.
    if (!list.built) {
        list.built = true;
        for (Component* c : components_)
            if (c && c->componentClass().is(typeSlot, c)) list.items.push_back(c);
        builtTypeSlots_.push_back(typeSlot);
    }
    return list.items;
}

// ---- destruction -----------------------------------------------------------------------------

void World::destroy(Object* object, float delaySeconds) {
    if (!object || object->destroying_ || &object->world() != this) return;
    if (delaySeconds > 0) {
        // The Ref reads empty if the object is gone sooner. The deadline is in scaled time, so it
        // does not come nearer while the time scale is 0.
        delayed_.push_back({Ref<Object>(object), Ref<Component>(), time_.time() + delaySeconds});
        return;
    }
    // Marking is immediate although freeing waits: finds and hook passes skip the subtree from now
    // on, and a second destroy() of anything in it does nothing.
    markDestroying(*object);
    destroyQueue_.push_back(object);
}

void World::destroy(Component* component, float delaySeconds) {
    if (!component || component->destroying_ || &component->world() != this) return;
    if (delaySeconds > 0) {
        delayed_.push_back({Ref<Object>(), Ref<Component>(component), time_.time() + delaySeconds});
        return;
    }
    component->destroying_ = true;
    componentDestroyQueue_.push_back(component);
}

void World::markDestroying(Object& o) {
    o.destroying_ = true;
    for (auto& c : o.components_) c->destroying_ = true;
    for (Transform* ch : o.transform_.children_) markDestroying(ch->gameObject());
}

void World::removeComponent(Component& c) {
    // Disable and destroy calls go only to a component that had the matching enable or create
    // call.
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.onDisable();
    }
    if (c.created_) c.onDestroy();
    // Comes after the hooks, so a sequence they started for this component is stopped too.
    sequences_.stopOwner(c);
    for (auto& s : systems_) s->onComponentRemoved(c);
    auto it = std::find(components_.begin(), components_.end(), &c);
    if (it != components_.end()) *it = nullptr;
    unlistComponent(c);
    componentsHaveHoles_ = true;
    --liveComponents_;
}

void World::destroyNow(Object& o) {
    // Children first, so that a parent's destroy call sees its children already gone.
    while (!o.transform_.children_.empty()) destroyNow(o.transform_.children_.back()->gameObject());
    for (size_t i = 0; i < o.components_.size(); ++i) removeComponent(*o.components_[i]);
    // Catches sequences tied to this object but owned by a component elsewhere.
    sequences_.stopObject(o);
    // This also shortens the parent's child list, which is what ends the loop above when
    // destroyNow() was called for a child.
    o.transform_.detachFromParent();
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &o), roots_.end());
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &o; });
    if (it != objects_.end()) objects_.erase(it); // frees the object: every Ref to it now reads empty
}

void World::flushDestroyed() {
    const double now = time_.time();
    for (size_t i = 0; i < delayed_.size();) {
        Delayed& d = delayed_[i];
        if (!d.object && !d.component) {
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
            continue;
        }
        if (d.at <= now) {
            // Copied out before the erase, which invalidates d.
            Object* o = d.object.get();
            Component* c = d.component.get();
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
            if (o) destroy(o);
            if (c) destroy(c);
            continue;
        }
        ++i;
    }
    // Destroy calls may destroy more; bounded so a component that recreates itself cannot hang the loop.
    for (int round = 0; round < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
        // Swapped out, so what the hooks destroy lands in the next round. Whatever is left after
        // 64 rounds stays queued for the next flush.
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue_);
        for (Component* c : comps) {
            Object& o = *c->object_;
            // An object that is only marked because its ancestor is queued is not in the queue
            // itself, so its component is removed here, ahead of it.
            if (o.destroying_ && std::find(destroyQueue_.begin(), destroyQueue_.end(), &o) != destroyQueue_.end())
                continue; // goes with its object
            removeComponent(*c);
            auto it = std::find_if(o.components_.begin(), o.components_.end(),
                                   [&](const auto& p) { return p.get() == c; });
            if (it != o.components_.end()) o.components_.erase(it);
        }
        std::vector<Object*> objs;
        objs.swap(destroyQueue_);
        // Only the top of each destroyed subtree: children go with it.
        std::vector<Ref<Object>> tops;
        tops.reserve(objs.size());
        for (Object* o : objs) {
            // Destroying a child and then its parent in one frame queues both; only the parent
            // becomes a top, since destroyNow() takes the child with it.
            bool underQueued = false;
            for (const Transform* p = o->transform_.parent_; p; p = p->parent_)
                if (std::find(objs.begin(), objs.end(), &p->gameObject()) != objs.end()) underQueued = true;
            if (!underQueued) tops.emplace_back(o);
        }
        for (auto& ref : tops)
            if (Object* o = ref.get()) destroyNow(*o);
    }
    if (componentsHaveHoles_) compactComponents();
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [](Component* c) { return c->destroying_; }),
                        pendingStart_.end());
}

// Closes the gaps left by removed components and keeps the order. Type lists need no pass here
// because their entries are erased directly.
void World::compactComponents() {
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    for (auto* list : {&stepHooked_, &frameHooked_, &afterFrameHooked_})
        list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
    componentsHaveHoles_ = false;
}

// Frees a subtree at once instead of at the end of the frame; systems are told, but no component
// hook is called.
void World::discardUnborn(Object& object) {
    markDestroying(object);
    // Grows while it is being read, which puts each parent before its children.
    std::vector<Object*> subtree{&object};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->transform_.children_) subtree.push_back(&c->gameObject());
    // No hook has run on these components: drop every list entry first, then free them silently.
    std::unordered_set<Component*> doomed;
    for (Object* o : subtree)
        for (auto& c : o->components_) doomed.insert(c.get());
    auto isDoomed = [&](Component* c) { return doomed.count(c) > 0; };
    heldCreates_.erase(std::remove_if(heldCreates_.begin(), heldCreates_.end(), isDoomed), heldCreates_.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), isDoomed), pendingStart_.end());
    for (Component*& c : components_)
        if (c && isDoomed(c)) {
            for (auto& s : systems_) s->onComponentRemoved(*c);
            unlistComponent(*c);
            c = nullptr;
            --liveComponents_;
        }
    compactComponents();
    // Goes backwards, so children are freed while the parent whose list they detach from still
    // exists.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        Object& o = **it;
        o.transform_.detachFromParent();
        roots_.erase(std::remove(roots_.begin(), roots_.end(), &o), roots_.end());
        auto oit = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &o; });
        if (oit != objects_.end()) objects_.erase(oit);
    }
}

// ---- finding ---------------------------------------------------------------------------------

Object* World::find(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        // Objects are kept in creation order, so the oldest active match wins.
        for (const auto& o : objects_)
            if (o->activeInHierarchy_ && !o->destroying_ && o->name_ == nameOrPath) return o.get();
        return nullptr;
    }
    // The head may be any object of that name, not just a root. For "Room/Door", if the first Room
    // has no active Door, the next Room is tried.
    const std::string_view head = nameOrPath.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->destroying_ || o->name_ != head) continue;
        if (Transform* t = o->transform_.find(nameOrPath.substr(slash + 1)))
            if (t->gameObject().activeInHierarchy_) return &t->gameObject();
    }
    return nullptr;
}

Object* World::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroying_ && o->tag_ == tag) return o.get();
    return nullptr;
}

// Appends to out without clearing it.
void World::findAllWithTag(std::string_view tag, std::vector<Object*>& out) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroying_ && o->tag_ == tag) out.push_back(o.get());
}

} // namespace kestrune::engine
