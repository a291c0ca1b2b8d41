// Sprite and mesh shadows cast from the level's light, room darkness and the marker-opened box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneRunner.h"
#include "frame/AccessGetScript.h"
#include "frame/Drop_Shadow.h"
#include "frame/LightRoomShadow.h"
#include "frame/Shadow_Material.h"
#include "frame/Shadow_Mesh.h"
#include "frame/TriggerLightBoxCollider.h"

using namespace kestrune::engine;
using namespace Kestrune_456;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A level root holding the light and the step driver (with the shadow material), and a kinematic
// activation trigger to walk in and out of the casters' zones.
struct ShadowLevel {
    LogCapture log;
    SceneRunner runner;
    World& w = runner.world();
    Object& root = w.createObject("Level Root");
    Object* lightObject = nullptr;
    Material* material = nullptr;
    Object* trigger = nullptr;

    explicit ShadowLevel(bool withLight = true) {
        Log::resetOnce();
        auto& access = root.addComponent<AccessGetScript>();
        if (withLight) {
            lightObject = &w.createObject("Light", &root.transform());
            access.light2D_ = &lightObject->addComponent<Light2D>();
        }
        Object& driver = w.createObject("Driver", &root.transform());
        auto& d = driver.addComponent<Shadow_Material>();
        material = &w.createObject("Shadow Material", &root.transform()).addComponent<Material>();
        d.InShadowsMat = material;
        access.shadow_Material_ = &d;
        trigger = &w.createObject("Activation", &root.transform());
        trigger->setTag("TIRGGER OTHER SCRIPT");
        trigger->transform().setPosition(Vector3(-100, 0, 0));
        trigger->addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
        trigger->addComponent<BoxCollider2D>().setTrigger(true);
    }
    // A caster under the root at p, with a kinematic trigger zone (its object is built inactive and switched on
    // by the caller once set up).
    Object& caster(const char* name, Vector3 p, bool box = true) {
        Object& o = w.createObject(name, &root.transform());
        o.setActive(false);
        o.transform().setPosition(p);
        o.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
        if (box) o.addComponent<BoxCollider2D>().setSize(Vector2(2, 2));
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runner.runFrame(kDt);
    }
    void near(Vector3 p) {
        trigger->transform().setPosition(p);
        frames(4);
    }
    void away() { near(Vector3(-100, 0, 0)); }
};

Object* childNamed(Object& o, const std::string& name) {
    for (Transform* c : o.transform().children())
        if (c->gameObject().name() == name && !c->gameObject().isDestroying()) return &c->gameObject();
    return nullptr;
}

} // namespace

// Type 0 mirrors the sprite: at (P + M) / 2 with M = (3P - L) / 2, x scale 4 |P - M|, y ShadowSize.y; with the
// light on the object the scale is 0. Type 1 sits at -WallDistance (L - P) with scale ShadowSize. The shadow
// is made while the trigger is near, one sorting order lower, and removed when it leaves.
TEST(Drop_Shadow, CastsItsSpriteAwayFromTheLightWhileTheTriggerIsNear) {
    struct Case {
        int type;
        Vector3 light;
        Vector3 position; // expected world position of the shadow
        Vector3 scale;
    };
    const Vector3 P(10, 2, 0);
    const Case cases[] = {
        {0, Vector3(14, 2, 0), Vector3(9, 2, 0), Vector3(8, 0.5f, 1)},  // M = (8, 2): |P - M| = 2
        {0, Vector3(10, 5, 0), Vector3(10, 1.25f, 0), Vector3(6, 0.5f, 1)},
        {0, P, P, Vector3(0, 0.5f, 1)},                                   // light on the object
        {1, Vector3(14, 4, 0), Vector3(10 - 1.5f * 4, 2 - 1.5f * 2, 0), Vector3(3, 0.5f, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ShadowLevel l;
        l.lightObject->transform().setPosition(c.light);
        Object& prop = l.caster("Crate", P);
        auto& sprite = prop.addComponent<SpriteRenderer>();
        sprite.sortingOrder = 4;
        auto& s = prop.addComponent<Drop_Shadow>();
        s.ShadowType = c.type;
        s.ShadowSize = Vector2(3, 0.5f);
        s.WallDistance = 1.5f;
        prop.setActive(true);
        l.frames(3);
        EXPECT_EQ(childNamed(prop, "Shadow"), nullptr) << "none until the trigger is near";

        l.near(P);
        Object* shadow = childNamed(prop, "Shadow");
        ASSERT_NE(shadow, nullptr);
        const auto* r = shadow->getComponent<SpriteRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->sortingOrder, 3);
        EXPECT_EQ(r->color, Color(0, 0, 0, 0.5f));
        const Vector3 at = shadow->transform().position();
        EXPECT_NEAR(at.x, c.position.x, 1e-4f);
        EXPECT_NEAR(at.y, c.position.y, 1e-4f);
        const Vector3 sc = shadow->transform().localScale();
        EXPECT_NEAR(sc.x, c.scale.x, 1e-4f);
        EXPECT_NEAR(sc.y, c.scale.y, 1e-4f);

        l.away();
        EXPECT_EQ(childNamed(prop, "Shadow"), nullptr);
        EXPECT_FALSE(s.shadowON || s.start);
    }
}

// The mesh wall: vertex 2i the point, 2i + 1 pushed away from the light by ShadowDistance, relative to the
// object; triangles as the outline table says; the driver's shared material. Under 2 points: no triangles.
TEST(Shadow_Mesh, BuildsTheWallFromItsPointsAndDrawsNothingUnderTwoPoints) {
    std::vector<int> tris;
    Shadow_Mesh::outlineTriangles(3, tris);
    EXPECT_EQ(tris, (std::vector<int>{2, 0, 1, 2, 1, 3, 4, 2, 3, 4, 3, 5, 0, 4, 5, 0, 5, 1}));
    for (int n : {0, 1}) {
        Shadow_Mesh::outlineTriangles(n, tris);
        EXPECT_TRUE(tris.empty()) << n;
    }

    ShadowLevel l;
    l.lightObject->transform().setPosition(Vector3(0, 10, 0));
    Object& wall = l.caster("Wall", Vector3(5, 0, 0));
    auto& mesh = wall.addComponent<MeshRenderer>();
    const Vector3 local[] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    for (const Vector3& p : local) l.w.createObject("Point", &wall.transform()).transform().setLocalPosition(p);
    auto& s = wall.addComponent<Shadow_Mesh>();
    s.ShadowDistance = Vector2(0.5f, 2);
    wall.setActive(true);
    l.frames(2);
    EXPECT_EQ(mesh.material.get(), l.material);
    EXPECT_TRUE(wall.getComponent<BoxCollider2D>()->isTrigger());
    EXPECT_TRUE(mesh.triangles().empty()) << "built on the first frame the trigger is near";

    l.near(Vector3(5, 0, 0));
    ASSERT_EQ(mesh.vertices().size(), 6u);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{2, 0, 1, 2, 1, 3, 4, 2, 3, 4, 3, 5, 0, 4, 5, 0, 5, 1}));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Vector3 Q = wall.transform().position() + local[i];
        const Vector3 L(0, 10, 0);
        EXPECT_EQ(mesh.vertices()[static_cast<size_t>(2 * i)], local[i]);
        const Vector3 far = mesh.vertices()[static_cast<size_t>(2 * i + 1)];
        EXPECT_NEAR(far.x, Q.x - 0.5f * (L.x - Q.x) - 5, 1e-4f);
        EXPECT_NEAR(far.y, Q.y - 2 * (L.y - Q.y), 1e-4f);
        EXPECT_EQ(far.z, 0);
    }
    // Moving the light moves the far vertices; the near ones stay.
    l.lightObject->transform().setPosition(Vector3(20, 10, 0));
    l.frames(1);
    EXPECT_EQ(mesh.vertices()[0], local[0]);
    EXPECT_NEAR(mesh.vertices()[1].x, 4 - 0.5f * (20 - 4) - 5, 1e-4f);

    for (int points : {0, 1}) {
        SCOPED_TRACE(points);
        ShadowLevel k;
        Object& w = k.caster("Wall", Vector3(0, 0, 0));
        auto& m = w.addComponent<MeshRenderer>();
        for (int i = 0; i < points; ++i) k.w.createObject("Point", &w.transform());
        w.addComponent<Shadow_Mesh>();
        w.setActive(true);
        k.near(Vector3(0, 0, 0));
        EXPECT_TRUE(m.triangles().empty());
    }
}

// Room darkness: a / thisDistance for a marker less than 2.25 below or above and a under 10 and under
// thisDistance; 1 a floor away; alpha 1 again when the marker leaves.
TEST(LightRoomShadow, DarknessFollowsTheMarkersDistanceOverThisDistance) {
    struct Case {
        Vector3 marker;
        float alpha;
    };
    const Case cases[] = {
        {Vector3(10.5f, 0, 0), 0.125f}, {Vector3(7, 1, 0), 0.75f}, {Vector3(10, 0, 0), 0.0f},
        {Vector3(10, 2.5f, 0), 1.0f},   {Vector3(15, 0, 0), 1.0f}, // beyond thisDistance: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker.x);
        ShadowLevel l;
        Object& room = l.caster("Room", Vector3(10, 0, 0), false);
        room.addComponent<BoxCollider2D>().setSize(Vector2(20, 10));
        room.getComponent<BoxCollider2D>()->setTrigger(true);
        auto& sprite = room.addComponent<SpriteRenderer>();
        auto& dark = room.addComponent<LightRoomShadow>();
        dark.thisDistance = 4;
        room.setActive(true);
        Object& marker = l.w.createObject("Marker");
        marker.setTag("Light Triger");
        marker.addComponent<BoxCollider2D>().setTrigger(true);
        marker.transform().setPosition(c.marker);
        l.frames(4);
        EXPECT_NEAR(sprite.color.a, c.alpha, 1e-5f);
        marker.transform().setPosition(Vector3(100, 0, 0));
        l.frames(4);
        EXPECT_EQ(sprite.color.a, 1.0f);
    }
}

// The marker-opened box: a trigger while a "Nothing" collider overlaps it, solid again after.
TEST(TriggerLightBoxCollider, IsATriggerWhileTheMarkerOverlapsIt) {
    ShadowLevel l;
    Object& box = l.caster("Box", Vector3(0, 0, 0));
    box.addComponent<TriggerLightBoxCollider>();
    box.setActive(true);
    Object& marker = l.w.createObject("Marker");
    marker.setTag("Nothing");
    marker.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
    marker.addComponent<BoxCollider2D>().setTrigger(true);
    marker.transform().setPosition(Vector3(50, 0, 0));
    l.frames(3);
    auto* collider = box.getComponent<BoxCollider2D>();
    EXPECT_FALSE(collider->isTrigger());
    marker.transform().setPosition(Vector3(0, 0, 0));
    l.frames(4);
    EXPECT_TRUE(collider->isTrigger());
    marker.transform().setPosition(Vector3(50, 0, 0));
    l.frames(4);
    EXPECT_FALSE(collider->isTrigger());
}

// Missing pieces: each is reported once with the message the casters use, and nothing is cast or changed.
TEST(ShadowOverlays, MissingLightSpriteOrColliderIsReportedOnceAndNothingIsDone) {
    {
        ShadowLevel l(false);
        Object& prop = l.caster("Crate", Vector3(0, 0, 0));
        prop.addComponent<SpriteRenderer>();
        prop.addComponent<Drop_Shadow>();
        Object& loose = l.caster("Loose Crate", Vector3(0, 0, 0), false);
        loose.addComponent<SpriteRenderer>();
        loose.addComponent<Drop_Shadow>();
        loose.setActive(true);
        Object& wall = l.caster("Wall", Vector3(0, 0, 0));
        auto& mesh = wall.addComponent<MeshRenderer>();
        l.w.createObject("Point", &wall.transform());
        l.w.createObject("Point", &wall.transform());
        wall.addComponent<Shadow_Mesh>();
        prop.setActive(true);
        wall.setActive(true);
        l.near(Vector3(0, 0, 0));
        l.frames(10);
        EXPECT_EQ(l.log.count("Drop_Shadow on 'Level Root/Loose Crate': please add BoxCollider2D and make itsTrigger"),
                  1);
        EXPECT_EQ(l.log.count("please add BoxCollider2D and make itsTrigger"), 1);
        EXPECT_EQ(l.log.count("Drop_Shadow on 'Level Root/Crate': the level root's AccessGetScript has no light2D_"), 1);
        EXPECT_EQ(l.log.count("Shadow_Mesh on 'Level Root/Wall': the level root's AccessGetScript has no light2D_"), 1);
        EXPECT_TRUE(mesh.triangles().empty());
    }
    {
        ShadowLevel l;
        Object& room = l.caster("Room", Vector3(0, 0, 0));
        room.addComponent<LightRoomShadow>();
        Object& box = l.caster("Box", Vector3(5, 0, 0), false);
        box.addComponent<TriggerLightBoxCollider>();
        Object& prop = l.caster("Crate", Vector3(9, 0, 0));
        prop.addComponent<Drop_Shadow>();
        room.setActive(true);
        box.setActive(true);
        prop.setActive(true);
        l.near(Vector3(9, 0, 0));
        l.frames(10);
        EXPECT_EQ(l.log.count("This Object Need to add SpriteRenderer"), 1);
        EXPECT_EQ(l.log.count("TriggerLightBoxCollider on 'Level Root/Box': please add BoxCollider2D"), 1);
        EXPECT_EQ(l.log.count("please add a SpriteRenderer"), 1);
        EXPECT_EQ(childNamed(prop, "Shadow"), nullptr);
    }
}
