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

// All component classes that scenes may name. Each class binds its fields in a block beside it,
//     KESTRUNE_COMPONENT(Lever, t) { KESTRUNE_FIELD(t, speed); t.method("Pull", &Lever::Pull); }
// and its folder's registration list adds it, in written order:
//     KESTRUNE_ADD_COMPONENT(registry, Lever);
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

// Defines the class's describe function; the registration list of its folder calls it.
#define KESTRUNE_COMPONENT(Type, builder)                                                                           \
    void describeComponent([[maybe_unused]] ::kestrune::engine::ComponentType<Type>& builder)

// One line of a registration list: the class's describe function is declared here, so a listed class
// without its block is a link error.
#define KESTRUNE_ADD_COMPONENT(registry, Type)                                                                      \
    do {                                                                                                            \
        void describeComponent(::kestrune::engine::ComponentType<Type>&);                                          \
        (registry).add<Type>(#Type, &describeComponent);                                                           \
    } while (false)

// For classes defined inside a test program, whose objects are all linked: registers from a static
// initialiser, with no list.
#define KESTRUNE_REGISTER_COMPONENT(Type, builder)                                                                  \
    static void kestruneDescribe_##Type(::kestrune::engine::ComponentType<Type>& builder);                         \
    [[maybe_unused]] static const bool kestruneRegistered_##Type =                                                 \
        ::kestrune::engine::ComponentRegistry::instance().add<Type>(#Type, &kestruneDescribe_##Type);              \
    static void kestruneDescribe_##Type([[maybe_unused]] ::kestrune::engine::ComponentType<Type>& builder)
