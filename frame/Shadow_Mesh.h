#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace kestrune::engine {
class Material;
class MeshRenderer;
class Object;
class Transform;
} // namespace kestrune::engine

namespace Kestrune_456 {

// A shadow wall cast from its child points away from the level's light while the activation trigger is
// near: each point gives a near vertex (the point) and a far one (pushed away from the light by
// ShadowDistance), and each pair of neighbouring points a quad, the last closing the outline.
class Shadow_Mesh : public kestrune::engine::Component {
public:
    static constexpr const char* kTriggerTag = "TIRGGER OTHER SCRIPT";
    kestrune::engine::Vector2 ShadowDistance{1, 1};
    bool its_Trigger = false;
    bool oneFrame = false; // the triangles are built
    kestrune::engine::Ref<kestrune::engine::Object> Light;
    std::vector<kestrune::engine::Ref<kestrune::engine::Transform>> Points;
    std::vector<kestrune::engine::Vector3> vertices;
    std::vector<kestrune::engine::Vector2> pointConer;
    kestrune::engine::Ref<kestrune::engine::Material> mat;
    kestrune::engine::Ref<kestrune::engine::MeshRenderer> meshRenderer;

    // The triangles of an outline of `points` points (2 vertices each); none under 2 points.
    static void outlineTriangles(int points, std::vector<int>& out);

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
