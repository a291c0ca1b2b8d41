/*
 * Shapes a shadow mesh from the object's children and the position of the level's light. Start-up
 * finds the light and material through AccessGetScript, collects the children as outline points
 * and gives the renderer a zeroed vertex array. Trigger contacts with the tagged object then
 * switch the per-frame work on and off. Each working frame rewrites two vertices per living point,
 * and the first one also sends the triangle list, which depends only on the number of points.
 */
#include "frame/Shadow_Mesh.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "engine/scene/StateDump.h"
#include "frame/AccessGetScript.h"
#include "frame/Shadow_Material.h"

using kestrune::engine::Log;
using kestrune::engine::Vector3;

namespace Kestrune_456 {

void Shadow_Mesh::outlineTriangles(int points, std::vector<int>& out) {
    out.clear();
    if (points < 2) return;
    const int n = 2 * points;
    for (int j = 0; j + 1 < points; ++j) {
        // Point j owns vertices 2j (near) and 2j + 1 (far), and b is the far one. For j = 0 the
        // quad is (2, 0, 1) and (2, 1, 3); with 3 points the closing quad below is (0, 4, 5) and
        // (0, 5, 1).
        const int b = 2 * j + 1;
        out.insert(out.end(), {b + 1, b - 1, b, b + 1, b, b + 2});
    }
    out.insert(out.end(), {0, n - 2, n - 1, 0, n - 1, 1});
}

void Shadow_Mesh::onStart() {
    const std::string where = "Shadow_Mesh on '" + kestrune::engine::StateDump::pathOf(gameObject()) + "'";
    if (const AccessGetScript* access = AccessGetScript::Of(*this)) {
        if (const kestrune::engine::Light2D* l = access->light2D_.get()) Light = &l->gameObject();
        // The material reference is copied once, here, so pointing the driver at another material
        // later does not change this mesh.
        if (const Shadow_Material* driver = access->shadow_Material_.get()) mat = driver->InShadowsMat;
    }
    Points.clear();
    for (kestrune::engine::Transform* child : transform().children()) Points.emplace_back(child);
    vertices.assign(2 * Points.size(), Vector3(0, 0, 0));
    if (auto* box = gameObject().getComponent<kestrune::engine::BoxCollider2D>()) box->setTrigger(true);
    meshRenderer = gameObject().getComponent<kestrune::engine::MeshRenderer>();
    if (kestrune::engine::MeshRenderer* r = meshRenderer.get()) {
        r->material = mat;
        // Hands over the array at its full size, so that onFrame can replace single vertices by
        // index.
        r->setVertices(vertices);
    } else {
        Log::warningOnce("Shadow_Mesh.renderer:" + std::to_string(serial()),
                         where + ": please add a MeshRenderer; the shadow is not drawn");
    }
    if (!Light)
        Log::warningOnce("Shadow_Mesh.light:" + std::to_string(serial()),
                         where + ": the level root's AccessGetScript has no light2D_; no shadow is cast");
}

void Shadow_Mesh::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag(kTriggerTag)) its_Trigger = true;
}

void Shadow_Mesh::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag(kTriggerTag)) its_Trigger = false;
}

void Shadow_Mesh::onFrame() {
    // Outside the trigger the vertices stay as last written; the shadow is frozen, not removed.
    if (!its_Trigger) return;
    const kestrune::engine::Object* light = Light.get();
    kestrune::engine::MeshRenderer* r = meshRenderer.get();
    if (!light || !r) return;
    const Vector3 L = light->transform().position();
    const Vector3 own = transform().position();
    for (size_t i = 0; i < Points.size(); ++i) {
        const kestrune::engine::Transform* q = Points[i].get();
        // A destroyed child keeps its last two vertices, so the indexes of the other points do not
        // shift.
        if (!q) continue;
        const Vector3 Q = q->position();
        vertices[2 * i] = q->localPosition();
        // Pushes the point on by its own distance from the light, times ShadowDistance, then makes
        // it relative to this object. With light x 2, point x 5, factor 1 and own x 4, the far
        // vertex lies at world x 8 and is stored as 4.
        vertices[2 * i + 1] = Vector3(Q.x - ShadowDistance.x * (L.x - Q.x) - own.x,
                                      Q.y - ShadowDistance.y * (L.y - Q.y) - own.y, 0);
        r->setVertex(static_cast<int>(2 * i), vertices[2 * i]);
        r->setVertex(static_cast<int>(2 * i + 1), vertices[2 * i + 1]);
    }
    // Sent after the vertices are filled, so the first triangles do not span the zeroed array.
    if (!oneFrame) {
        std::vector<int> triangles;
        outlineTriangles(static_cast<int>(Points.size()), triangles);
        r->setTriangles(triangles);
        oneFrame = true;
    }
}

KESTRUNE_COMPONENT(Shadow_Mesh, t) {
    KESTRUNE_FIELD(t, ShadowDistance);
    KESTRUNE_FIELD(t, its_Trigger);
    KESTRUNE_FIELD(t, oneFrame);
    KESTRUNE_STATE(t, Light);
    KESTRUNE_STATE(t, mat);
}

} // namespace Kestrune_456
