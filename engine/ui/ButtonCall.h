#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/FieldCodec.h"

namespace kestrune::engine {

// What a button calls: a method registered by name on the components of an object, with an
// argument for methods that take one. In scene data
//   { "target": { "ref": 12 }, "method": "ChoiceLevel", "argument": 4 }
// and the method must exist on the target with the matching argument, or the scene is refused.
struct ButtonCall {
    Ref<Object> target;
    std::string method;
    std::optional<double> argument;
};

template <>
struct FieldCodec<ButtonCall> {
    static bool read(const nlohmann::json& j, ButtonCall& v, LoadContext& ctx);
    static nlohmann::json write(const ButtonCall& v);
};

} // namespace kestrune::engine
