#pragma once
#include "engine/physics/Collider2D.h"

namespace kestrune::engine {

// An axis-aligned box in the object's local space (size and offset), scaled and rotated with it.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void setSize(Vector2 size);
    Rect bounds() const override;

    static void describe(ComponentType<BoxCollider2D>& t);

protected:
    void buildShapes(ShapeBuilder& builder) const override;

private:
    Vector2 size_{1, 1};
};

} // namespace kestrune::engine
