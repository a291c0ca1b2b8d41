#pragma once
#include "engine/math/Vector2.h"

namespace kestrune::engine {

// Axis-aligned rectangle from (x, y) with the given size. Contains() includes the min edges and
// excludes the max edges, so tiled rects never both claim a point; a negative size contains nothing.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
};

constexpr bool operator==(const Rect& l, const Rect& r) {
    return l.x == r.x && l.y == r.y && l.width == r.width && l.height == r.height;
}
constexpr bool operator!=(const Rect& l, const Rect& r) { return !(l == r); }

}  // namespace kestrune::engine
