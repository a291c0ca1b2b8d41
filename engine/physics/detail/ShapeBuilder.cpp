/*
 * Turns local-space polygons, circles and segment chains into Box2D fixtures on one body. Points
 * pass through the object's transform into world space, then into the body's frame, and each piece
 * is checked for finite values, reach and size before add() tests the body's inertia and creates
 * the fixture. Created fixtures go to the caller's list; refused pieces only raise the counters.
 * The inertia test reads the fixtures already on the body, so the result for a piece can depend on
 * those added before it.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace kestrune::engine {
namespace {

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// (0,0), (1,0), (0,1) gives 1.
float cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float signedArea(const std::vector<b2Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const b2Vec2& u = p[i];
        const b2Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5f * a;
}

// Drops repeated and collinear points of a closed polygon.
void simplify(std::vector<b2Vec2>& p) {
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size(); ++i) {
            const b2Vec2& prev = p[(i + p.size() - 1) % p.size()];
            const b2Vec2& cur = p[i];
            const b2Vec2& next = p[(i + 1) % p.size()];
            // cross / scale is the distance of cur from the line prev-next. The floor avoids
            // dividing by zero when both neighbours coincide; cross is then 0, so the tip of such
            // a spike is dropped.
            const float scale = std::max(1e-6f, (next - prev).Length());
            if (b2DistanceSquared(prev, cur) < 1e-12f || std::fabs(cross(prev, cur, next)) / scale < 1e-6f) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
                // Erasing changes the neighbours of nearby points, so the scan starts over. It may
                // end with two points left, which polygon() rejects.
                break;
            }
        }
    }
}

bool isConvexCcw(const std::vector<b2Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 0) return false;
    return true;
}

// Needs a counter-clockwise triangle. Points on its border count as inside.
bool pointInTriangle(b2Vec2 q, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return cross(a, b, q) >= 0 && cross(b, c, q) >= 0 && cross(c, a, q) >= 0;
}

} // namespace

// The body's transform is copied here, so moving the body later does not affect this builder. base
// and out are held by reference and must outlive it.
ShapeBuilder::ShapeBuilder(const Transform& transform, b2Body& body, const b2FixtureDef& base,
                           std::vector<b2Fixture*>& out)
    : transform_(transform), body_(body), bodyXf_(body.GetTransform()), base_(base), out_(out) {}

Vector2 ShapeBuilder::toWorld(Vector2 local) const {
    const Vector3 w = transform_.transformPoint(Vector3(local.x, local.y, 0));
    return Vector2(w.x, w.y);
}

b2Vec2 ShapeBuilder::toBody(Vector2 local) const {
    const Vector2 w = toWorld(local);
    // The inverse of the body's transform: with an unrotated body at (10,0), world (12,1) becomes
    // (2,1).
    return b2MulT(bodyXf_, b2Vec2(w.x, w.y));
}

bool ShapeBuilder::setConvex(b2PolygonShape& shape, const b2Vec2* points, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    float area = 0;
    b2Vec2 c(0, 0);
    const b2Vec2 ref = points[0];
    // Sums a fan of triangles around points[0], weighting each centroid by its area. Working
    // relative to ref keeps the numbers small for a piece far from the origin.
    for (int i = 1; i + 1 < count; ++i) {
        const b2Vec2 e1 = points[i] - ref, e2 = points[i + 1] - ref;
        const float a = 0.5f * b2Cross(e1, e2);
        area += a;
        c += a * (1.0f / 3.0f) * (e1 + e2);
    }
    // Written negated so that a NaN area fails too, as does the negative area of clockwise points.
    if (!(area > 1e-6f)) return false;
    shape.m_count = count;
    for (int i = 0; i < count; ++i) {
        shape.m_vertices[i] = points[i];
        b2Vec2 edge = points[(i + 1) % count] - points[i];
        // The shape is partly filled by now, so callers must discard it on false.
        if (edge.LengthSquared() < 1e-12f) return false;
        // Gives (edge.y, -edge.x), which points outward for counter-clockwise points: edge (1,0)
        // has normal (0,-1).
        b2Vec2 n = b2Cross(edge, 1.0f);
        n.Normalize();
        shape.m_normals[i] = n;
    }
    shape.m_centroid = ref + (1.0f / area) * c;
    shape.m_radius = b2_polygonRadius;
    return true;
}

// Takes a point or, from circle() and edges(), the farthest reach on each axis. Callers rule out
// non-finite values first, so those count only as skipped.
bool ShapeBuilder::inRange(b2Vec2 v) {
    if (std::fabs(v.x) <= kMaxExtent && std::fabs(v.y) <= kMaxExtent) return true;
    ++outOfRange_;
    ++skipped_;
    return false;
}

// Works the body's mass out as Box2D's ResetMassData will, in the same float arithmetic, with
// the new shape added: the inertia about the centre of mass must stay clearly positive.
bool ShapeBuilder::inertiaStaysPositive(const b2Shape& shape) const {
    if (body_.GetType() != b2_dynamicBody || !(base_.density > 0)) return true;
    float mass = 0, inertia = 0;
    b2Vec2 center(0, 0);
    auto addMass = [&](const b2MassData& md) {
        mass += md.mass;
        center += md.mass * md.center;
        inertia += md.I;
    };
    for (const b2Fixture* f = body_.GetFixtureList(); f; f = f->GetNext()) {
        if (!(f->GetDensity() > 0)) continue;
        b2MassData md;
        f->GetMassData(&md);
        addMass(md);
    }
    b2MassData md;
    shape.ComputeMass(&md, base_.density);
    addMass(md);
    if (!(mass > 0) || !(inertia > 0)) return true; // Box2D then gives the body no inertia at all
    center *= 1.0f / mass;
    // Parallel axis theorem: moves the inertia from the body's origin to the centre of mass. A
    // lone piece of mass 1 and own inertia 0.005 at distance 100 has about 10000 at the origin;
    // 0.005 is far below the margin of 10, so it is refused.
    const float centred = inertia - mass * b2Dot(center, center);
    // A margin, since the densities are set again later and rounding may differ a little then.
    return std::isfinite(centred) && centred > 1e-3f * inertia;
}

void ShapeBuilder::add(const b2Shape& shape) {
    if (!inertiaStaysPositive(shape)) {
        ++unbalanced_;
        ++skipped_;
        return;
    }
    // The definition is copied because base_ is const and shared by all pieces. CreateFixture
    // clones the shape, so callers can pass one from their stack. Box2D creates no fixtures while
    // its world is locked, so this must run outside a step.
    b2FixtureDef def = base_;
    def.shape = &shape;
    out_.push_back(body_.CreateFixture(&def));
}

void ShapeBuilder::convexPiece(const b2Vec2* points, int count) {
    b2PolygonShape shape;
    if (setConvex(shape, points, count)) add(shape);
    else ++skipped_;
}

void ShapeBuilder::polygon(const Vector2* points, int count) {
    // Reused between calls: a collider mirrored or resized is rebuilt in play (the boy turning
    // rebuilds his boxes), and that must not cost a heap allocation once the scratch is big enough.
    static thread_local std::vector<b2Vec2> scratch;
    std::vector<b2Vec2>& p = scratch;
    p.clear();
    p.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const b2Vec2 v = toBody(points[i]);
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            ++skipped_;
            return;
        }
        // One point out of reach refuses the whole outline, counted once.
        if (!inRange(v)) return;
        p.push_back(v);
    }
    // Must come before the convexity test, which demands a strict left turn at each corner and
    // would fail on a collinear point.
    simplify(p);
    if (p.size() < 3) {
        ++skipped_;
        return;
    }
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end()); // a mirrored transform turns the winding
    if (isConvexCcw(p) && p.size() <= static_cast<size_t>(b2_maxPolygonVertices)) {
        convexPiece(p.data(), static_cast<int>(p.size()));
        return;
    }
    // Ear clipping: concave or many-sided outlines become triangles.
    std::vector<b2Vec2> rest = p;
    // Each pass removes one point or leaves the loop, so n - 3 passes are enough; the guard is a
    // second bound. Ten points need 7 passes and get 108.
    int guard = static_cast<int>(rest.size()) * static_cast<int>(rest.size()) + 8;
    while (rest.size() > 3 && guard-- > 0) {
        bool clipped = false;
        const size_t n = rest.size();
        for (size_t i = 0; i < n; ++i) {
            const b2Vec2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
            // A reflex or flat corner cannot be an ear.
            if (cross(a, b, c) <= 0) continue;
            bool inside = false;
            for (size_t k = 0; k < n && !inside; ++k) {
                // The ear's own corners lie on its border and would count as inside.
                if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
                inside = pointInTriangle(rest[k], a, b, c);
            }
            if (inside) continue;
            const b2Vec2 tri[3] = {a, b, c};
            convexPiece(tri, 3);
            // The corner goes even when convexPiece() skipped the triangle as too thin, so the
            // loop still advances.
            rest.erase(rest.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break; // self-intersecting outline: keep what was clipped
    }
    if (rest.size() == 3) convexPiece(rest.data(), 3);
    else if (rest.size() > 3) ++skipped_;
}

Rect ShapeBuilder::boundsOf(const Transform& t, const std::vector<Vector2>& pts, Vector2 offset, float grow) {
    // Without points the result is an empty rectangle at the object's position, not grown.
    if (pts.empty()) {
        const Vector3 p = t.position();
        return Rect(p.x, p.y, 0, 0);
    }
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vector3 w = t.transformPoint(Vector3(pts[i].x + offset.x, pts[i].y + offset.y, 0));
        // The first point seeds all four limits, so the zeros above never pull the bounds toward
        // the origin.
        if (i == 0 || w.x < minX) minX = w.x;
        if (i == 0 || w.y < minY) minY = w.y;
        if (i == 0 || w.x > maxX) maxX = w.x;
        if (i == 0 || w.y > maxY) maxY = w.y;
    }
    return Rect(minX - grow, minY - grow, maxX - minX + 2 * grow, maxY - minY + 2 * grow);
}

void ShapeBuilder::circle(Vector2 center, float radius) {
    const Vector3 s = transform_.lossyScale();
    // A circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 under scale
    // (-2,1) becomes 1.
    const float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    const b2Vec2 c = toBody(center);
    if (!(r >= kMinRadius) || !std::isfinite(r) || !std::isfinite(c.x) || !std::isfinite(c.y)) {
        ++skipped_;
        return;
    }
    // Tests the far side, not the centre: a centre at x = -9999 with radius 2 reaches 10001 and is
    // refused.
    if (!inRange(b2Vec2(std::fabs(c.x) + r, std::fabs(c.y) + r))) return;
    b2CircleShape shape;
    shape.m_p = c;
    shape.m_radius = r;
    add(shape);
}

void ShapeBuilder::edges(const Vector2* points, int count, float edgeRadius) {
    // n points make n - 1 segments. A bad segment is skipped alone and the rest of the chain is
    // still built.
    for (int i = 0; i + 1 < count; ++i) {
        const b2Vec2 a = toBody(points[i]), b = toBody(points[i + 1]);
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y) ||
            b2DistanceSquared(a, b) < 1e-10f) {
            ++skipped_;
            continue;
        }
        const float grow = b2_polygonRadius + std::max(0.0f, edgeRadius);
        if (!inRange(b2Vec2(std::max(std::fabs(a.x), std::fabs(b.x)) + grow, std::max(std::fabs(a.y), std::fabs(b.y)) + grow)))
            continue;
        b2EdgeShape shape;
        shape.SetTwoSided(a, b);
        shape.m_radius = b2_polygonRadius + std::max(0.0f, edgeRadius); // the core radius is the part above the skin
        add(shape);
    }
}

} // namespace kestrune::engine
