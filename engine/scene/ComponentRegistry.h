#pragma once
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/ComponentTypeInfo.h"

namespace kestrune::engine {

// All component classes that scenes may name, filled by registrations next to each class:
//     KESTRUNE_REGISTER_COMPONENT(Lever, t) { t.field("speed", &Lever::speed); t.method("Pull", &Lever::Pull); }
class ComponentRegistry {
public:
    static ComponentRegistry& instance();

    template <class T>
    bool add(std::string name, void (*describe)(ComponentType<T>&)) {
        ComponentTypeInfo& info = infos_.emplace_back();
        info.name = std::move(name);
        info.type = std::type_index(typeid(T));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.create = [](Object& o) -> Component& { return o.addComponent<T>(); };
        info.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        ComponentType<T> builder(info);
        describe(builder);
        byName_[info.name] = &info;
        byType_[info.type] = &info;
        return true;
    }

    const ComponentTypeInfo* find(std::string_view name) const;
    const ComponentTypeInfo* find(std::type_index type) const;
    // The registered class of a live component (its most derived registered type).
    const ComponentTypeInfo* typeOf(const Component& c) const;
    const ComponentTypeInfo* baseOf(const ComponentTypeInfo& info) const;
    // A field of the class or of its registered bases.
    const ComponentTypeInfo::Field* findField(const ComponentTypeInfo& info, std::string_view field) const;
    const ComponentTypeInfo::Method* findMethod(const ComponentTypeInfo& info, std::string_view method) const;
    // Fields of the class and its bases, base first.
    void allFields(const ComponentTypeInfo& info, std::vector<const ComponentTypeInfo::Field*>& out) const;

    // Calls the named method on every component of the object that registered it. Returns whether any did.
    bool invoke(Object& object, std::string_view method, std::optional<double> argument = std::nullopt) const;

private:
    std::deque<ComponentTypeInfo> infos_; // stable addresses
    std::unordered_map<std::string, const ComponentTypeInfo*> byName_;
    std::unordered_map<std::type_index, const ComponentTypeInfo*> byType_;
};

} // namespace kestrune::engine

#define KESTRUNE_REGISTER_COMPONENT(Type, builder)                                                                  \
    static void kestruneDescribe_##Type(::kestrune::engine::ComponentType<Type>& builder);                         \
    [[maybe_unused]] static const bool kestruneRegistered_##Type =                                                 \
        ::kestrune::engine::ComponentRegistry::instance().add<Type>(#Type, &kestruneDescribe_##Type);              \
    static void kestruneDescribe_##Type([[maybe_unused]] ::kestrune::engine::ComponentType<Type>& builder)
