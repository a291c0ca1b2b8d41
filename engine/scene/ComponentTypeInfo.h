#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/LoadContext.h"

namespace kestrune::engine {

class Component;
class Object;

// Everything the scene loader, the state dump and clip events know about one component class.
struct ComponentTypeInfo {
    enum class ArgKind { None, Int, Float };
    // Input: a scene sets it. State: the component sets it itself at creation or while it runs; it is
    // dumped, but a scene naming it is refused (the value would be overwritten without a word).
    enum class FieldKind { Input, State };
    struct Field {
        std::string name;
        std::function<bool(Component&, const nlohmann::json&, LoadContext&)> read;
        std::function<nlohmann::json(const Component&)> write;
        FieldKind kind = FieldKind::Input;
    };
    struct Method {
        std::string name;
        ArgKind arg = ArgKind::None;
        std::function<void(Component&, double)> call;
    };

    std::string name;
    std::type_index type = typeid(void);
    std::optional<std::type_index> base;           // registered base class, resolved lazily
    std::function<Component&(Object&)> create;     // empty for abstract classes
    std::function<bool(const Component&)> isInstance;
    std::vector<Field> fields;
    std::vector<Method> methods;
};

} // namespace kestrune::engine
