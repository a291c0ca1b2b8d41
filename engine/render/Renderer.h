#pragma once
#include "engine/core/Component.h"
#include "engine/render/detail/RenderFrame.h"
#include "engine/render/SortingLayerName.h"
#include "engine/render/View.h"

namespace kestrune::engine {

class Transform;

// Base of everything drawn in the world: where it sorts. Back to front: the sorting layer's place
// in the scene's list, then sortingOrder, then creation order. Disabling the component or its
// object hides it.
class Renderer : public Component {
public:
    SortingLayerName sortingLayer;
    int sortingOrder = 0;

    // The world pose of an object as a 2D affine map: world = origin + x * axisX + y * axisY.
    struct Axes {
        float ox = 0, oy = 0;
        float xx = 1, xy = 0; // image of the local x axis
        float yx = 0, yy = 1; // image of the local y axis
        void map(float x, float y, float& wx, float& wy) const {
            wx = ox + xx * x + yx * y;
            wy = oy + xy * x + yy * y;
        }
    };
    static Axes axesOf(const Transform& t);
    // Whether any part of the points' bounding box is on the screen.
    static bool onScreen(const RenderFrame::Point* points, uint32_t count, const View& view);

    // Adds this renderer's shapes to the frame with the given key (the system fills in the sort).
    virtual void emit(RenderFrame& frame, const View& view, RenderFrame::SortKey key) const = 0;
};

} // namespace kestrune::engine
