/*
 * Writes one animated number into one part of a transform, or into its object's active flag.
 * resolve turns a property name into a binding once, and apply then works from the stored kind and
 * axis without looking at text again. Each binding changes a single axis, so several can drive the
 * same vector together.
 */
#include "engine/anim/TransformPropertyBinding.h"

#include "engine/anim/AnimationProperties.h"
#include "engine/core/Object.h"

namespace kestrune::engine {
namespace {

void setAxis(Vector3& v, int axis, float value) {
    if (axis == 0) v.x = value;
    else if (axis == 1) v.y = value;
    else v.z = value;
}

float getAxis(const Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

} // namespace

TransformPropertyBinding::TransformPropertyBinding(Transform& target, Kind kind, int axis)
    : target_(&target), kind_(kind), axis_(axis) {}

void TransformPropertyBinding::apply(float value) {
    Transform* t = target_.get();
    // The binding holds only a Ref, so a transform that is no longer there makes this a no-op.
    if (!t) return;
    switch (kind_) {
    case Kind::Position: {
        // The whole vector is read back and only one axis replaced, which keeps what the bindings
        // of the other axes wrote.
        Vector3 p = t->localPosition();
        if (getAxis(p, axis_) == value) return;
        setAxis(p, axis_, value);
        t->setLocalPosition(p);
        break;
    }
    case Kind::Euler: {
        Vector3 e = t->localEulerAngles();
        setAxis(e, axis_, value);
        t->setLocalEulerAngles(e);
        break;
    }
    case Kind::Scale: {
        Vector3 s = t->localScale();
        if (getAxis(s, axis_) == value) return;
        setAxis(s, axis_, value);
        t->setLocalScale(s);
        break;
    }
    case Kind::Active: {
        // Curves deliver floats, so the flag switches at a threshold: 0.49 is off, 0.5 is on.
        // setActive is called only on a change.
        const bool on = value >= 0.5f;
        if (t->gameObject().activeSelf() != on) t->gameObject().setActive(on);
        break;
    }
    }
}

std::unique_ptr<AnimationPropertyBinding> TransformPropertyBinding::resolve(Object& target, std::string_view property) {
    // The one name without an axis, so it is matched before the dot is required. The axis 0 is a
    // filler that apply ignores for this kind.
    if (property == "active") return std::make_unique<TransformPropertyBinding>(target.transform(), Kind::Active, 0);
    const auto dot = property.rfind('.');
    // Exactly one character must follow the last dot. "localPosition.x" has its dot at 13 and size
    // 15, so it passes; "localPosition." and "localPosition.xy" give nullptr.
    if (dot == std::string_view::npos || dot + 2 != property.size()) return nullptr;
    const char a = property.back();
    const int axis = a == 'x' ? 0 : a == 'y' ? 1 : a == 'z' ? 2 : -1;
    if (axis < 0) return nullptr;
    const std::string_view base = property.substr(0, dot);
    Kind kind;
    if (base == "localPosition") kind = Kind::Position;
    else if (base == "localEulerAngles") kind = Kind::Euler;
    else if (base == "localScale") kind = Kind::Scale;
    else return nullptr;
    return std::make_unique<TransformPropertyBinding>(target.transform(), kind, axis);
}

} // namespace kestrune::engine
