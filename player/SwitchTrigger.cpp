/*
 * Turns the overlaps of the boy's zone into state that SwitchMove reads. The physics hooks pass
 * the other object to ZoneEnter, ZoneStay and ZoneExit, which sort it by layer and tag. While a
 * grip stays in reach, line casts look for the floor beside it and placeMarker puts the stand
 * point there; leaving a lever clears its state and marker. Zoom zones and sand zones are handled
 * on the way in and out, by changing the camera size and the boy's slope limit.
 */
#include "player/SwitchTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/MyGameTargetFPS.h"
#include "frame/ZoomTrigger.h"
#include "mechanisms/Gear_And_Switch.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"
#include "player/SwitchMove.h"

namespace Kestrune_456 {

using kestrune::engine::Object;
using kestrune::engine::Transform;
using kestrune::engine::Vector2;

namespace {
Vector2 flat(const kestrune::engine::Vector3& v) { return {v.x, v.y}; }
constexpr int kZoomZoneLayer = 18;
} // namespace

void SwitchTrigger::onCreate() { lookUp(); }

// The configured zoom is what ZoneExit restores; if the access object or the settings are absent,
// the field's own default of 6 stays.
void SwitchTrigger::onStart() {
    camera();
    if (AccessGetScript* access = AccessGetScript::Of(*this))
        if (MyGameTargetFPS* settings = access->MyGameTargetFps_.get())
            Default_Zooming_Value = settings->DefaultCameraZoomValue;
}

// The zone methods call this too, so they do not depend on onCreate having run. The body runs
// once, and without a Play_Boy among the parents the cast mask stays as it was.
void SwitchTrigger::lookUp() {
    if (looked_) return;
    looked_ = true;
    if (!switchMove_) switchMove_ = world().findFirst<SwitchMove>();
    if (!BOY) BOY = gameObject().getComponentInParent<Play_Boy>();
    if (BOY) mask = BOY->collisionMask;
    if (BOY && !_climb) _climb = BOY->gameObject().getComponent<RayCastsClimb>();
    if (!BoxCollider2D_) BoxCollider2D_ = gameObject().getComponent<kestrune::engine::BoxCollider2D>();
}

// Not bound to looked_, so a camera that appears later is still found.
Camera_Zoom* SwitchTrigger::camera() {
    if (!camera_) camera_ = world().findFirst<Camera_Zoom>();
    return camera_.get();
}

void SwitchTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) { ZoneEnter(other.gameObject()); }

void SwitchTrigger::onTriggerStay(kestrune::engine::Collider2D& other) { ZoneStay(other.gameObject()); }

void SwitchTrigger::onTriggerExit(kestrune::engine::Collider2D& other) { ZoneExit(other.gameObject()); }

// The pushing component of the boy comes with its own subsystem; until then the boy's own flag
// says whether he pushes.
bool SwitchTrigger::pushing() const { return BOY && BOY->onPush; }
bool SwitchTrigger::climbing() const { return _climb && _climb->itsClimb; }

void SwitchTrigger::setZoneOffset(Vector2 offset) {
    if (kestrune::engine::BoxCollider2D* box = BoxCollider2D_.get()) box->setOffset(offset);
}

// Clears the reference along with the object, so placeMarker sees that a new one is needed.
void SwitchTrigger::dropMarker() {
    if (Object* m = hitPosition.get()) world().destroy(m);
    hitPosition = nullptr;
}

// changer holds the side the marker was made for. A change of side destroys the old marker; on the
// same side an existing one is left where it is, although the casts repeat on each stay. The
// marker is a child of the object that was hit, so it follows a moving floor.
void SwitchTrigger::placeMarker(float side, Object& hitObject, Vector2 at) {
    if (changer != side) {
        dropMarker();
        changer = side;
    }
    if (hitPosition) return;
    Object& marker = world().createObject("Position");
    marker.transform().setParent(&hitObject.transform());
    marker.transform().setPosition({at.x, at.y, 0.0f});
    hitPosition = &marker;
}

// The layer test and the tag tests are independent, so one object can be both a zoom zone and a
// tagged zone.
void SwitchTrigger::ZoneEnter(Object& other) {
    lookUp();
    if (other.layer() == kZoomZoneLayer) {
        // A zoom zone: the camera eases to the zone's size while the boy is in it.
        if (Camera_Zoom* cam = camera()) {
            if (const ZoomTrigger* zoom = other.getComponent<ZoomTrigger>())
                cam->CorentZoomerSize = zoom->ZoomFocusSize;
            else
                kestrune::engine::Log::warningOnce(
                    "SwitchTrigger:zoom:" + kestrune::engine::StateDump::pathOf(other),
                    "SwitchTrigger: zoom zone '" + kestrune::engine::StateDump::pathOf(other) +
                        "' (layer 18) has no ZoomTrigger with a ZoomFocusSize; the camera keeps its zoom");
        }
    }
    if (other.compareTag("Climing Gear")) {
        // Lets GearMecanical work while the boy is off the ground.
        if (SwitchMove* move = switchMove_.get()) move->triggerClimingGear = true;
        Get_Gear = true;
        // A lever that is already known keeps its grip; the new one does not replace it.
        if (!gear_And_Switch) {
            Trigger_Object = &other.transform();
            if (Transform* p = other.transform().parent()) gear_And_Switch = p->gameObject().getComponent<Gear_And_Switch>();
        }
    } else if (other.compareTag("Sand Slid Zone")) {
        if (BOY) {
            BOY->SandSlidZone = true;
            // Lowers the slope limit inside the sand; ZoneExit sets it to 40.
            BOY->maxSlopeAngle = 20.0f;
        }
    }
}

void SwitchTrigger::ZoneStay(Object& other) {
    lookUp();
    if (other.compareTag("GEAR")) stayAtLever(other);
    else if (other.compareTag("Rotat Gear")) stayAtCrank(other);
}

// Pushing removes the marker and skips the rest. Otherwise the first grip found is kept until an
// exit clears it, and the stand point is searched for on the boy's side of it.
void SwitchTrigger::stayAtLever(Object& grip) {
    if (pushing()) {
        dropMarker();
        return;
    }
    Get_Gear = true;
    // Moves the zone up while he climbs; leaving a lever on foot sets it to 0.82.
    if (climbing()) setZoneOffset({0.0f, 1.2f});
    if (!Trigger_Object) {
        Trigger_Object = &grip.transform();
        if (Transform* p = grip.transform().parent()) gear_And_Switch = p->gameObject().getComponent<Gear_And_Switch>();
    }
    const Vector2 g = flat(grip.transform().position());
    Object* hit = nullptr;
    Vector2 centroid;
    if (gear_And_Switch && gear_And_Switch->Gear_is_on_Grund) {
        // A climbing lever: the stand point is beside the grip, on the boy's side.
        const Transform* boy = transform().parent() ? transform().parent()->parent() : nullptr;
        // Uses the zone's grandparent for the boy's x, or the zone itself if there is none.
        const float bx = boy ? boy->position().x : transform().position().x;
        const float side = bx >= g.x ? 1.0f : -1.0f;
        // For a grip at (10, 2) with the boy to its right, the cast goes from (10.974, 2.3) down
        // to y 1.3.
        const Vector2 from{g.x + side * 0.974f, g.y + 0.3f};
        if (lineCast(from, from + Vector2{0.0f, -1.0f}, hit, centroid)) placeMarker(side, *hit, centroid);
        // A miss leaves the marker from an earlier stay in place.
        return;
    }
    const Transform* zoneParent = transform().parent();
    const float bx = zoneParent ? zoneParent->position().x : transform().position().x;
    const float side = bx >= g.x ? 1.0f : -1.0f;
    const Vector2 top{g.x, g.y + 1.0f};
    Object* wallHit = nullptr;
    Vector2 wallAt;
    // Looks 1.25 units toward the boy's side, one unit above the grip, for a wall that would block
    // the stand point.
    const bool wall = lineCast(top, top + Vector2{side * 1.25f, 0.0f}, wallHit, wallAt);
    // A wall moves the stand point to the other side of the grip. For a grip at (10, 2) and the
    // boy on the right, the cast falls at x 11, or at x 9 with a wall, from y 3 to 1. The marker
    // is still filed under the boy's side.
    const Vector2 from{g.x + (wall ? -side : side), g.y + 1.0f};
    if (lineCast(from, from + Vector2{0.0f, -2.0f}, hit, centroid)) placeMarker(side, *hit, centroid);
}

// Here the side comes from the zone's own position. The floor is sought 0.8 units to that side,
// from the height of the crank down to 2 units below it.
void SwitchTrigger::stayAtCrank(Object& grip) {
    RotatTriggerObject = &grip.transform();
    RotatTrigger = true;
    const Vector2 c = flat(grip.transform().position());
    flip = transform().position().x >= c.x ? 1 : -1;
    const Vector2 from{c.x + static_cast<float>(flip) * 0.8f, c.y};
    Object* hit = nullptr;
    Vector2 centroid;
    if (lineCast(from, from + Vector2{0.0f, -2.0f}, hit, centroid))
        placeMarker(static_cast<float>(flip), *hit, centroid);
}

// Undoes what entering and staying set, by the same layer and tags.
void SwitchTrigger::ZoneExit(Object& other) {
    lookUp();
    if (other.layer() == kZoomZoneLayer)
        if (Camera_Zoom* cam = camera()) cam->CorentZoomerSize = Default_Zooming_Value;
    if (other.compareTag("GEAR")) {
        if (!climbing()) setZoneOffset({0.0f, 0.82f});
        Get_Gear = false;
        Trigger_Object = nullptr;
        gear_And_Switch = nullptr;
        // Zero matches neither side, so the next placeMarker starts fresh.
        changer = 0.0f;
        dropMarker();
    } else if (other.compareTag("Rotat Gear")) {
        RotatTriggerObject = nullptr;
        RotatTrigger = false;
    } else if (other.compareTag("Climing Gear")) {
        // Without this flag GearMecanical needs the ground again, and a hold in the air ends.
        if (SwitchMove* move = switchMove_.get()) move->triggerClimingGear = false;
        Trigger_Object = nullptr;
        Get_Gear = false;
    } else if (other.compareTag("Sand Slid Zone")) {
        if (BOY) {
            BOY->SandSlidZone = false;
            BOY->maxSlopeAngle = 40.0f;
        }
    }
}

// The centroid is written on a miss as well, so callers use it only after a true result.
bool SwitchTrigger::lineCast(Vector2 from, Vector2 to, Object*& hitObject, Vector2& centroid) const {
    const kestrune::engine::RaycastHit2D hit = kestrune::engine::Physics2D::Linecast(world(), from, to, mask);
    hitObject = hit ? hit.gameObject() : nullptr;
    centroid = hit.centroid;
    return hitObject != nullptr;
}

// Components found by lookUp and camera are not listed; the grip state, the marker and the mask
// are.
KESTRUNE_COMPONENT(SwitchTrigger, t) {
    KESTRUNE_FIELD(t, Get_Gear);
    KESTRUNE_FIELD(t, Trigger_Object);
    KESTRUNE_FIELD(t, gear_And_Switch);
    KESTRUNE_FIELD(t, RotatTrigger);
    KESTRUNE_FIELD(t, RotatTriggerObject);
    KESTRUNE_FIELD(t, flip);
    KESTRUNE_FIELD(t, changer);
    KESTRUNE_FIELD(t, hitPosition);
    KESTRUNE_FIELD(t, mask);
    KESTRUNE_FIELD(t, Default_Zooming_Value);
}

} // namespace Kestrune_456
