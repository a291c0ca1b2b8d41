#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace kestrune::engine {

// A closed outline of points in the object's local space (either winding; concave outlines are
// split into triangles). The points may be rewritten at any time.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();
    const std::vector<Vector2>& points() const { return points_; }
    void setPoints(const std::vector<Vector2>& points);
    Rect bounds() const override;

    static void describe(ComponentType<PolygonCollider2D>& t);

protected:
    void buildShapes(ShapeBuilder& builder) const override;

private:
    std::vector<Vector2> points_;
};

} // namespace kestrune::engine
