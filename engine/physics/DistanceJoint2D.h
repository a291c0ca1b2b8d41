#pragma once
#include "engine/physics/AnchoredJoint2D.h"

namespace kestrune::engine {

// Keeps the anchors at a distance: exactly (a rod) or at most (a rope, maxDistanceOnly).
// With auto-configuration the distance is the anchors' distance when the joint is first made.
class DistanceJoint2D : public AnchoredJoint2D {
public:
    float distance() const { return distance_; }
    void setDistance(float d);
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void setMaxDistanceOnly(bool on);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void setAutoConfigureDistance(bool on);

    static void describe(ComponentType<DistanceJoint2D>& t);

protected:
    b2Joint* create(b2World& world, b2Body& connected, b2Body& own) override;

private:
    void applyLength();
    float distance_ = 1;
    bool maxDistanceOnly_ = false;
    bool autoConfigureDistance_ = true;
    bool distanceConfigured_ = false;
};

} // namespace kestrune::engine
