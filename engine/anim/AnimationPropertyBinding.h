#pragma once

namespace kestrune::engine {

// One animated property of one object, resolved once when an animator binds its controller and
// written every frame its clip plays. Modules implement it for their own components.
class AnimationPropertyBinding {
public:
    virtual ~AnimationPropertyBinding() = default;
    // Writes the curve's value; does nothing once the target is gone.
    virtual void apply(float value) = 0;
};

} // namespace kestrune::engine
