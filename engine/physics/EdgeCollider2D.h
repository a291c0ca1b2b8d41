#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace kestrune::engine {

// An open chain of segments through points in the object's local space, optionally thickened.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();
    const std::vector<Vector2>& points() const { return points_; }
    void setPoints(const std::vector<Vector2>& points);
    float edgeRadius() const { return edgeRadius_; }
    void setEdgeRadius(float r);
    Rect bounds() const override;

    static void describe(ComponentType<EdgeCollider2D>& t);

protected:
    void buildShapes(ShapeBuilder& builder) const override;

private:
    std::vector<Vector2> points_;
    float edgeRadius_ = 0;
};

} // namespace kestrune::engine
