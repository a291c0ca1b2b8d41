#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace kestrune::engine {

// A polyline through its points (world space, or the object's space when useWorldSpace is
// false), its width and colour going from the start values to the end values along its length.
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points are at the origin; shrinking drops the last ones.
    void setPositionCount(int count);
    // Out-of-range indices are ignored (logged once).
    void setPosition(int index, const Vector3& position);
    Vector3 getPosition(int index) const;

    void emit(RenderFrame& frame, const View& view, RenderFrame::SortKey key) const override;
};

} // namespace kestrune::engine
