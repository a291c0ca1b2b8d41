#pragma once
#include "engine/physics/Joint2D.h"

namespace kestrune::engine {

// Drives the own body toward an offset and angle relative to the connected body, with limited
// force and torque. With auto-configuration the offsets are the ones when the joint is first made.
class RelativeJoint2D : public Joint2D {
public:
    Vector2 linearOffset() const { return linearOffset_; }
    void setLinearOffset(Vector2 offset);
    float angularOffset() const { return angularOffset_; }
    void setAngularOffset(float degrees);
    float maxForce() const { return maxForce_; }
    void setMaxForce(float f);
    float maxTorque() const { return maxTorque_; }
    void setMaxTorque(float t);
    float correctionScale() const { return correctionScale_; }
    void setCorrectionScale(float s);
    bool autoConfigureOffset() const { return autoConfigureOffset_; }
    void setAutoConfigureOffset(bool on);

    static void describe(ComponentType<RelativeJoint2D>& t);

protected:
    b2Joint* create(b2World& world, b2Body& connected, b2Body& own) override;

private:
    Vector2 linearOffset_;
    float angularOffset_ = 0;
    float maxForce_ = 10000;
    float maxTorque_ = 10000;
    float correctionScale_ = 0.3f;
    bool autoConfigureOffset_ = true;
    bool offsetConfigured_ = false;
};

} // namespace kestrune::engine
