#pragma once
#include "engine/physics/Collider2D.h"

namespace kestrune::engine {

// A circle; its radius scales with the larger of the object's x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    Rect bounds() const override;

    static void describe(ComponentType<CircleCollider2D>& t);

protected:
    void buildShapes(ShapeBuilder& builder) const override;

private:
    float radius_ = 0.5f;
};

} // namespace kestrune::engine
