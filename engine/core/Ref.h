#pragma once
#include <memory>
#include <type_traits>

namespace kestrune::engine {

// Weak handle to an object, transform or component. Reads as empty once its target is
// destroyed (at the end of the frame of the destroy call), never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.rawUnchecked()), life_(other.lifeWeak()) {}

    Ref& operator=(T* p) { reset(p); return *this; }
    Ref& operator=(std::nullptr_t) { reset(nullptr); return *this; }

    void reset(T* p = nullptr) {
        ptr_ = p;
        if (p) life_ = p->lifeToken(); else life_.reset();
    }

    T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    template <class U>
    bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // Whether anything was ever assigned (even if it is gone now).
    bool wasSet() const { return ptr_ != nullptr; }

    T* rawUnchecked() const { return ptr_; }
    const std::weak_ptr<char>& lifeWeak() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

} // namespace kestrune::engine
