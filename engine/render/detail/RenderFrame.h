#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace kestrune::engine {

// Everything one frame draws, in screen pixels (origin top-left, y down), independent of how it
// is painted. Renderers and the user interface fill it; the backend paints it. Its buffers keep
// their capacity from frame to frame, so a steady scene allocates nothing.
class RenderFrame {
public:
    struct Point {
        float x;
        float y;
    };
    // A colour that varies linearly over the screen: value(x, y) = base + dx * x + dy * y, with
    // channels on a 0..255 scale. Flat colours have zero gradients.
    struct Shade {
        float base[4] = {255, 255, 255, 255};
        float dx[4] = {0, 0, 0, 0};
        float dy[4] = {0, 0, 0, 0};

        static Shade flat(const Color& c);
        // cFrom at point `from`, cTo at point `to`, constant across the line between them.
        static Shade gradient(Point from, const Color& cFrom, Point to, const Color& cTo);
    };
    // Drawing passes, in this order: the lit world, then full-screen covers, then the user interface.
    enum class Pass : uint8_t { World = 0, Cover = 1, Overlay = 2 };
    // Back to front: pass, then group (sorting layer, or canvas order), then order (sorting order,
    // or position in the canvas), then the serial of the component, then the order of emission.
    struct SortKey {
        Pass pass = Pass::World;
        int32_t group = 0;
        int32_t order = 0;
        uint64_t serial = 0;
    };
    enum class TextAlign : uint8_t { Left = 0, Center = 1, Right = 2 };

    struct Polygon {
        uint32_t first = 0; // into points()
        uint32_t count = 0;
        Shade shade;
        bool outline = false; // a darker rim of one pixel, so shapes read apart
    };
    struct Text {
        uint32_t string = 0; // into strings()
        Rect box;            // pixels, top-left origin
        float fontSize = 16; // pixels
        Color color;
        TextAlign align = TextAlign::Left;
    };
    struct Light {
        float x = 0;      // pixels
        float y = 0;
        float radius = 0; // pixels
        float r = 1, g = 1, b = 1; // colour times intensity
    };
    struct Item {
        SortKey key;
        uint32_t sequence = 0;
        bool isText = false;
        uint32_t index = 0; // into polygons() or texts()
    };

    // Starts a new frame of the given screen size.
    void reset(int width, int height, const Color& background, float darkness);

    // A convex polygon, in either winding. Fewer than three points draw nothing.
    void addPolygon(const SortKey& key, const Point* points, uint32_t count, const Shade& shade, bool outline);
    void addText(const SortKey& key, std::string_view text, const Rect& box, float fontSize, const Color& color,
                 TextAlign align);
    void addLight(const Light& light) { lights_.push_back(light); }
    // Puts the items in drawing order.
    void sort();

    int width() const { return width_; }
    int height() const { return height_; }
    const Color& background() const { return background_; }
    float darkness() const { return darkness_; }
    const std::vector<Item>& items() const { return items_; }
    const std::vector<Point>& points() const { return points_; }
    const std::vector<Polygon>& polygons() const { return polygons_; }
    const std::vector<Text>& texts() const { return texts_; }
    const std::vector<Light>& lights() const { return lights_; }
    std::string_view string(uint32_t index) const { return strings_[index]; }

private:
    int width_ = 0;
    int height_ = 0;
    Color background_;
    float darkness_ = 0;
    std::vector<Item> items_;
    std::vector<Point> points_;
    std::vector<Polygon> polygons_;
    std::vector<Text> texts_;
    std::vector<Light> lights_;
    std::vector<std::string> strings_; // reused slots: assigning keeps their capacity
    uint32_t stringCount_ = 0;
};

} // namespace kestrune::engine
