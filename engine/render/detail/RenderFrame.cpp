/*
 * Records a frame as flat arrays: each add call appends its data to the point, polygon, text or
 * string storage, plus one item that refers to it by index. Sorting therefore moves the items
 * alone, and the indices they hold stay valid until the next reset. A frame goes through reset,
 * then the adds in whatever order suits the callers, then sort, which puts the items in painting
 * order.
 */
#include "engine/render/detail/RenderFrame.h"

#include <algorithm>

namespace kestrune::engine {

RenderFrame::Shade RenderFrame::Shade::flat(const Color& c) {
    Shade s;
    s.base[0] = c.r * 255.0f;
    s.base[1] = c.g * 255.0f;
    s.base[2] = c.b * 255.0f;
    s.base[3] = c.a * 255.0f;
    return s;
}

RenderFrame::Shade RenderFrame::Shade::gradient(Point from, const Color& cFrom, Point to, const Color& cTo) {
    const float vx = to.x - from.x;
    const float vy = to.y - from.y;
    const float len2 = vx * vx + vy * vy;
    // Points closer than 0.001 pixel give no usable direction, so both colours are averaged. The
    // negated test also sends a NaN length here.
    if (!(len2 > 1e-6f)) return flat(Color::LerpUnclamped(cFrom, cTo, 0.5f));
    const float a[4] = {cFrom.r * 255.0f, cFrom.g * 255.0f, cFrom.b * 255.0f, cFrom.a * 255.0f};
    const float b[4] = {cTo.r * 255.0f, cTo.g * 255.0f, cTo.b * 255.0f, cTo.a * 255.0f};
    Shade s;
    for (int i = 0; i < 4; ++i) {
        // value = a + (b - a) * ((p - from) . v) / |v|^2
        const float k = (b[i] - a[i]) / len2;
        s.dx[i] = k * vx;
        s.dy[i] = k * vy;
        // Moves the origin from `from` to (0, 0), so base may lie outside 0..255. A channel going
        // 0 to 255 between x = 10 and x = 20 gets dx = 25.5 and base = -255, which gives 127.5 at
        // x = 15.
        s.base[i] = a[i] - s.dx[i] * from.x - s.dy[i] * from.y;
    }
    return s;
}

void RenderFrame::reset(int width, int height, const Color& background, float darkness) {
    width_ = width;
    height_ = height;
    background_ = background;
    darkness_ = darkness;
    items_.clear();
    points_.clear();
    polygons_.clear();
    texts_.clear();
    lights_.clear();
    // The strings stay allocated; slots from this count on are free for addText to overwrite.
    stringCount_ = 0;
}

void RenderFrame::addPolygon(const SortKey& key, const Point* points, uint32_t count, const Shade& shade,
                             bool outline) {
    if (count < 3) return;
    Polygon p;
    p.first = static_cast<uint32_t>(points_.size());
    p.count = count;
    p.shade = shade;
    p.outline = outline;
    points_.insert(points_.end(), points, points + count);
    // Must come before the push below, as the current size is the new polygon's index.
    items_.push_back({key, static_cast<uint32_t>(items_.size()), false, static_cast<uint32_t>(polygons_.size())});
    polygons_.push_back(p);
}

void RenderFrame::addText(const SortKey& key, std::string_view text, const Rect& box, float fontSize,
                          const Color& color, TextAlign align) {
    if (text.empty()) return;
    if (stringCount_ == strings_.size()) strings_.emplace_back();
    strings_[stringCount_].assign(text.data(), text.size());
    Text t;
    t.string = stringCount_++;
    t.box = box;
    t.fontSize = fontSize;
    t.color = color;
    t.align = align;
    items_.push_back({key, static_cast<uint32_t>(items_.size()), true, static_cast<uint32_t>(texts_.size())});
    texts_.push_back(t);
}

void RenderFrame::sort() {
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.key.pass != b.key.pass) return a.key.pass < b.key.pass;
        if (a.key.group != b.key.group) return a.key.group < b.key.group;
        if (a.key.order != b.key.order) return a.key.order < b.key.order;
        if (a.key.serial != b.key.serial) return a.key.serial < b.key.serial;
        // std::sort is not stable, so the unique sequence keeps items with equal keys in the order
        // they were added.
        return a.sequence < b.sequence;
    });
}

} // namespace kestrune::engine
