#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace kestrune::engine {

class Component;
class Collider2D;
class Collision2D;

// What the world knows about one concrete component class: the hooks it overrides, so the loop and
// the contact events pass over classes that would do nothing there, and a memo of its casts to the
// types code looks components up by, so that a lookup costs a table read instead of an RTTI walk.
class ComponentClass {
public:
    enum Hook : uint32_t {
        PhysicsStep = 1u << 0,
        Frame = 1u << 1,
        AfterFrame = 1u << 2,
        TriggerEnter = 1u << 3,
        TriggerStay = 1u << 4,
        TriggerExit = 1u << 5,
        CollisionEnter = 1u << 6,
        CollisionStay = 1u << 7,
        CollisionExit = 1u << 8,
        AllHooks = (1u << 9) - 1,
    };

    ComponentClass(const std::type_info& type, uint32_t hooks) : type_(&type), hooks_(hooks) {}
    ComponentClass(const ComponentClass&) = delete;
    ComponentClass& operator=(const ComponentClass&) = delete;

    // The class of T, its hooks read from T's own declarations.
    template <class T>
    static const ComponentClass& of() {
        static const ComponentClass& c = record(typeid(T), hooksOf<T>());
        return c;
    }
    // The class of a component whose type was not known where it was made: the class of that type if
    // it was ever made through of(), else one that assumes every hook.
    static const ComponentClass& ofDynamic(const Component& c);

    const std::type_info& type() const { return *type_; }
    uint32_t hooks() const { return hooks_; }
    bool has(Hook h) const { return (hooks_ & h) != 0; }

    // A component of this class seen as a T, or nullptr when it is not one.
    template <class T>
    T* cast(Component* c) const {
        const std::ptrdiff_t o = offset(slotOf<T>(), c);
        if (o == kNot) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + o);
    }
    // Whether a component of this class is the type with the given lookup slot.
    bool is(uint32_t slot, Component* c) const { return offset(slot, c) != kNot; }

    // A small number per looked-up type, handed out on first use.
    template <class T>
    static uint32_t slotOf() {
        static const uint32_t slot = newSlot(&probe<T>);
        return slot;
    }

    // The hooks T overrides. A hook that cannot be read (hidden, overloaded) counts as overridden.
    template <class T>
    static constexpr uint32_t hooksOf() {
        uint32_t h = 0;
#define KESTRUNE_HOOK_BIT(fn, bit, ...)                                                                                 \
    if constexpr (requires { &T::fn; }) {                                                                             \
        if constexpr (!std::is_same_v<decltype(&T::fn), void (Component::*)(__VA_ARGS__)>) h |= bit;                \
    } else {                                                                                                          \
        h |= bit;                                                                                                     \
    }
        KESTRUNE_HOOK_BIT(onPhysicsStep, PhysicsStep)
        KESTRUNE_HOOK_BIT(onFrame, Frame)
        KESTRUNE_HOOK_BIT(onAfterFrame, AfterFrame)
        KESTRUNE_HOOK_BIT(onTriggerEnter, TriggerEnter, Collider2D&)
        KESTRUNE_HOOK_BIT(onTriggerStay, TriggerStay, Collider2D&)
        KESTRUNE_HOOK_BIT(onTriggerExit, TriggerExit, Collider2D&)
        KESTRUNE_HOOK_BIT(onCollisionEnter, CollisionEnter, const Collision2D&)
        KESTRUNE_HOOK_BIT(onCollisionStay, CollisionStay, const Collision2D&)
        KESTRUNE_HOOK_BIT(onCollisionExit, CollisionExit, const Collision2D&)
#undef KESTRUNE_HOOK_BIT
        return h;
    }

private:
    static constexpr std::ptrdiff_t kNot = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN + 1;
    using Probe = std::ptrdiff_t (*)(Component*);

    template <class T>
    static std::ptrdiff_t probe(Component* c) {
        T* t = dynamic_cast<T*>(c);
        if (!t) return kNot;
        return reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c);
    }
    static uint32_t newSlot(Probe probe);
    static const ComponentClass& record(const std::type_info& type, uint32_t hooks);
    std::ptrdiff_t slowOffset(uint32_t slot, Component* c) const;

    // The layout of a complete object is fixed by its class, so one probe serves every component of it.
    std::ptrdiff_t offset(uint32_t slot, Component* c) const {
        if (slot < offsets_.size()) {
            const std::ptrdiff_t o = offsets_[slot];
            if (o != kUnknown) return o;
        }
        return slowOffset(slot, c);
    }

    const std::type_info* type_;
    uint32_t hooks_;
    mutable std::vector<std::ptrdiff_t> offsets_;
};

} // namespace kestrune::engine
