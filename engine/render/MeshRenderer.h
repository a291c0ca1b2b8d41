#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace kestrune::engine {

// A mesh built at run time: vertices in the object's space (rewrite them every frame as needed),
// triangles as triples of vertex indices (built once), drawn in one colour: its material's when it has one
// (a material shared by many meshes), else its own.
// Triangles naming a vertex that does not exist are skipped, logged once.
class MeshRenderer : public Renderer {
public:
    Color color = Color::black();
    Ref<Material> material;

    Color drawColor() const;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    // Copies into the mesh's own storage, which keeps its capacity.
    void setVertices(const std::vector<Vector3>& vertices) { vertices_.assign(vertices.begin(), vertices.end()); }
    void setVertex(int index, const Vector3& v);
    void setTriangles(const std::vector<int>& triangles) { triangles_.assign(triangles.begin(), triangles.end()); }
    void clear();

    void emit(RenderFrame& frame, const View& view, RenderFrame::SortKey key) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

} // namespace kestrune::engine
