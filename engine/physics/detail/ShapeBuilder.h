#pragma once
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {

class Transform;

// Engine-internal (includes Box2D). Turns a collider's shapes, given in its object's local
// space, into fixtures on a body: points go through the object's full transform (so a negative
// scale mirrors them) and then into the body's frame. Degenerate pieces are skipped.
class ShapeBuilder {
public:
    ShapeBuilder(const Transform& transform, b2Body& body, const b2FixtureDef& base, std::vector<b2Fixture*>& out);

    // Any simple polygon (convex or not, either winding); concave ones are split into triangles.
    void polygon(const Vector2* points, int count);
    void circle(Vector2 center, float radius);
    // Open chain of segments.
    void edges(const Vector2* points, int count, float edgeRadius);

    // Box2D is tuned for shapes of about 0.1 to 10 units and misbehaves far outside: a shape
    // reaching more than this far from its body's origin (a huge size, offset or scale) aborts
    // inside its time of impact or mass code, or turns the body's pose into NaN. Such a piece is
    // refused. Below the other end, pieces of area under 1e-6 or radius under 1e-4 are degenerate
    // and skipped.
    static constexpr float kMaxExtent = 1e4f;
    static constexpr float kMinRadius = 1e-4f;

    int skipped() const { return skipped_; }
    // Pieces refused for reaching beyond kMaxExtent (also counted in skipped()).
    int outOfRange() const { return outOfRange_; }
    // Solid pieces of a dynamic body refused because, with them, the body's turning inertia about
    // its centre of mass cancels out in float precision (a small shape far from the body's
    // origin): Box2D asserts on that when the fixture is added. Also counted in skipped().
    int unbalanced() const { return unbalanced_; }
    // World point of a local point.
    Vector2 toWorld(Vector2 local) const;

    // Fills a polygon from convex, counter-clockwise points without Box2D's hull asserts.
    // Returns false when the piece is degenerate.
    static bool setConvex(b2PolygonShape& shape, const b2Vec2* points, int count);

    // World bounds of local points (plus offset) through a transform, grown by `grow` on every side.
    static Rect boundsOf(const Transform& t, const std::vector<Vector2>& points, Vector2 offset, float grow);

private:
    b2Vec2 toBody(Vector2 local) const;
    void convexPiece(const b2Vec2* points, int count);
    void add(const b2Shape& shape);

    const Transform& transform_;
    b2Body& body_;
    b2Transform bodyXf_;
    const b2FixtureDef& base_;
    std::vector<b2Fixture*>& out_;
    bool inRange(b2Vec2 v);
    bool inertiaStaysPositive(const b2Shape& shape) const;
    int skipped_ = 0;
    int outOfRange_ = 0;
    int unbalanced_ = 0;
};

} // namespace kestrune::engine
