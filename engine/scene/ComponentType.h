#pragma once
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/scene/ComponentTypeInfo.h"
#include "engine/scene/FieldCodec.h"

namespace kestrune::engine {

// Builder handed to a class's registration: its scene-set fields, base class and the methods
// that clips and buttons may call by name.
template <class T>
class ComponentType {
public:
    using Type = T;

    explicit ComponentType(ComponentTypeInfo& info) : info_(info) {}

    template <class B>
    ComponentType& base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.base = std::type_index(typeid(B));
        return *this;
    }

    // A value the scene sets (KESTRUNE_FIELD binds it under the member's own name).
    template <class M, class C>
    ComponentType& field(std::string name, M C::*member) {
        return bind(std::move(name), member, ComponentTypeInfo::FieldKind::Input);
    }
    // A value the component sets itself: dumped, refused from a scene (KESTRUNE_STATE).
    template <class M, class C>
    ComponentType& state(std::string name, M C::*member) {
        return bind(std::move(name), member, ComponentTypeInfo::FieldKind::State);
    }

    template <class C>
    ComponentType& method(std::string name, void (C::*fn)()) {
        info_.methods.push_back({std::move(name), ComponentTypeInfo::ArgKind::None,
                                 [fn](Component& c, double) { (static_cast<C&>(static_cast<T&>(c)).*fn)(); }});
        return *this;
    }
    template <class C>
    ComponentType& method(std::string name, void (C::*fn)(int)) {
        info_.methods.push_back({std::move(name), ComponentTypeInfo::ArgKind::Int, [fn](Component& c, double a) {
                                     // Clip data may hold any number: keep the conversion defined.
                                     const double v = a == a ? (a < -2147483648.0 ? -2147483648.0 : (a > 2147483647.0 ? 2147483647.0 : a)) : 0.0;
                                     (static_cast<C&>(static_cast<T&>(c)).*fn)(static_cast<int>(v));
                                 }});
        return *this;
    }
    template <class C>
    ComponentType& method(std::string name, void (C::*fn)(float)) {
        info_.methods.push_back({std::move(name), ComponentTypeInfo::ArgKind::Float, [fn](Component& c, double a) {
                                     (static_cast<C&>(static_cast<T&>(c)).*fn)(static_cast<float>(a));
                                 }});
        return *this;
    }

private:
    template <class M, class C>
    ComponentType& bind(std::string name, M C::*member, ComponentTypeInfo::FieldKind kind) {
        static_assert(std::is_base_of_v<C, T>, "field of another class");
        info_.fields.push_back(ComponentTypeInfo::Field{
            std::move(name),
            [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                return FieldCodec<M, void>::read(j, static_cast<C&>(static_cast<T&>(c)).*member, ctx);
            },
            [member](const Component& c) {
                return FieldCodec<M, void>::write(static_cast<const C&>(static_cast<const T&>(c)).*member);
            },
            kind});
        return *this;
    }

    ComponentTypeInfo& info_;
};

} // namespace kestrune::engine
