#pragma once
#include <memory>
#include <string_view>

#include "engine/anim/AnimationPropertyBinding.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace kestrune::engine {

class Object;

// The transform properties clips may key: localPosition.x/y/z, localEulerAngles.x/y/z,
// localScale.x/y/z, and "active" (the object is active while the value is 0.5 or more).
class TransformPropertyBinding : public AnimationPropertyBinding {
public:
    enum class Kind { Position, Euler, Scale, Active };

    TransformPropertyBinding(Transform& target, Kind kind, int axis);
    void apply(float value) override;

    static std::unique_ptr<AnimationPropertyBinding> resolve(Object& target, std::string_view property);

private:
    Ref<Transform> target_;
    Kind kind_;
    int axis_;
};

} // namespace kestrune::engine
