#pragma once
#include "engine/physics/AnchoredJoint2D.h"

namespace kestrune::engine {

// Holds the bodies at their relative pose; a frequency above 0 makes the hold a spring.
class FixedJoint2D : public AnchoredJoint2D {
public:
    float frequency() const { return frequency_; }
    void setFrequency(float hz);
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float ratio);

    static void describe(ComponentType<FixedJoint2D>& t);

protected:
    b2Joint* create(b2World& world, b2Body& connected, b2Body& own) override;

private:
    void applySpring();
    float frequency_ = 0;
    float dampingRatio_ = 0;
};

} // namespace kestrune::engine
