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

    int skipped() const { return skipped_; }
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
    int skipped_ = 0;
};

} // namespace kestrune::engine
