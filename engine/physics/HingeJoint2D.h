#pragma once
#include "engine/physics/AnchoredJoint2D.h"
#include "engine/physics/JointAngleLimits2D.h"
#include "engine/physics/JointMotor2D.h"

namespace kestrune::engine {

// Lets the own body turn about the anchor relative to the connected body; optional angle limits
// (degrees, relative to the angle when the joint was first made) and motor, both writable every step.
class HingeJoint2D : public AnchoredJoint2D {
public:
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    JointAngleLimits2D limits() const { return limits_; }
    void setLimits(JointAngleLimits2D limits);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    void setMotor(JointMotor2D motor);
    // Angle of the own body relative to the connected body, less the reference, in degrees.
    float jointAngle() const;
    float jointSpeed() const;
    float referenceAngle() const;

    static void describe(ComponentType<HingeJoint2D>& t);

protected:
    b2Joint* create(b2World& world, b2Body& connected, b2Body& own) override;

private:
    void applyLimits();
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    bool useMotor_ = false;
    JointMotor2D motor_;
};

} // namespace kestrune::engine
