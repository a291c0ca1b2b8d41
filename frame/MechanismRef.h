#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/FixedStepped.h"

namespace Kestrune_456 {

// Weak handle to a driver-stepped mechanism. Reads as empty once the mechanism's component is
// destroyed, so a slot that outlives its mechanism never reaches freed memory.
class MechanismRef {
public:
    MechanismRef() = default;
    MechanismRef(std::nullptr_t) {}
    // Holds the component only if it is a stepped mechanism; anything else leaves it empty.
    MechanismRef(kestrune::engine::Component* component) { reset(component); }

    void reset(kestrune::engine::Component* component = nullptr) {
        stepper_ = component ? dynamic_cast<FixedStepped*>(component) : nullptr;
        component_ = stepper_ ? component : nullptr;
    }
    MechanismRef& operator=(std::nullptr_t) {
        reset();
        return *this;
    }

    FixedStepped* get() const { return component_ ? stepper_ : nullptr; }
    kestrune::engine::Component* component() const { return component_.get(); }
    template <class T>
    T* as() const {
        return dynamic_cast<T*>(component_.get());
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const MechanismRef& other) const { return component() == other.component(); }
    bool operator==(const kestrune::engine::Component* other) const { return component() == other; }

private:
    kestrune::engine::Ref<kestrune::engine::Component> component_;
    FixedStepped* stepper_ = nullptr;
};

} // namespace Kestrune_456
