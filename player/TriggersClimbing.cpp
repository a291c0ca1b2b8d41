/*
 * Turns the contacts of the boy's sensors into flags on components two levels up the hierarchy.
 * lookUp runs at onStart or at the first contact, whichever comes first, finds those components
 * once and decides whether the sensor works at all. Stay contacts then latch a ledge through
 * report, enter contacts raise the wall and ladder flags, and exit contacts lower them. The latch
 * in RayCastsClimb is shared by the sensors, so each of them must respect a report made by
 * another.
 */
#include "player/TriggersClimbing.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "player/LadderWallClimb.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"

namespace Kestrune_456 {

using kestrune::engine::Collider2D;
using kestrune::engine::Log;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

namespace {
constexpr int kWallLayer = 23;
constexpr int kLadderLayer = 19;
} // namespace

void TriggersClimbing::onStart() { lookUp(); }

// looked_ is set before the search, so a failed search is final: components added to the
// grandparent later are not picked up, and the warning appears once.
void TriggersClimbing::lookUp() {
    if (looked_) return;
    looked_ = true;
    const std::string who = "TriggersClimbing on '" + gameObject().name() + "'";
    kestrune::engine::Transform* parent = transform().parent();
    kestrune::engine::Transform* boy = parent ? parent->parent() : nullptr;
    if (boy) {
        BOY = boy->gameObject().getComponent<Play_Boy>();
        climb_ = boy->gameObject().getComponent<RayCastsClimb>();
        ladder_ = boy->gameObject().getComponent<LadderWallClimb>();
    }
    usable_ = BOY && climb_;
    if (!usable_) {
        Log::warning(who + ": no Play_Boy and RayCastsClimb on the sensor's grandparent; the sensor does nothing");
        return;
    }
    if (triggerNumber == 3) {
        polygon2D = gameObject().getComponent<kestrune::engine::PolygonCollider2D>();
        // Points 2 and 3 are the bottom edge, which onTriggerStay moves; another order here would
        // bend the wrong side.
        PolygonPoints = {Vector2(0.25f, 0.37f), Vector2(-0.14f, 0.37f), Vector2(-0.14f, -0.44f), Vector2(0.13f, -0.44f)};
        if (!polygon2D) {
            Log::warning(who + ": sensor 3 has no PolygonCollider2D; the sensor does nothing");
            usable_ = false;
        }
    }
}

void TriggersClimbing::report(Collider2D& other) {
    RayCastsClimb& c = *climb_;
    // The first sensor to report wins.
    if (c.itsTrigger) return;
    c.triggerNumber = triggerNumber;
    c.hitTransform = &other.transform();
    c.itsTrigger = true;
    c.climbingOnBox = other.gameObject().name() == "Climb Box";
}

void TriggersClimbing::onTriggerStay(Collider2D& other) {
    lookUp();
    if (!usable_) return;
    kestrune::engine::Object& o = other.gameObject();
    if (triggerNumber != 0 && o.compareTag(climbTag)) {
        const float ud = climb_->Info_CLIMB.inputUpDown;
        const float lr = climb_->Info_CLIMB.inputLeftRight;
        if (triggerNumber == 3 && (ud != 0 || lr != 0)) report(other);
        if (ud > 0 && triggerNumber != 4) report(other);
        if (ud < 0 && triggerNumber == 4) report(other);
        // In the air every tagged sensor except 4 reports without input. On the ground, no
        // vertical input drops the latch, whichever sensor set it.
        if (BOY->Its_Grund) {
            if (ud == 0) climb_->itsTrigger = false;
        } else if (triggerNumber != 4) {
            report(other);
        }
    }
    // A Grund_Angle of 90 gives 0 here; 100 gives 10, which turns sensor 4 to 10 degrees and puts
    // the bottom edge of sensor 3 at 10 * 0.01 - 0.35 = -0.25. This part runs for untagged
    // contacts too.
    const float ground = BOY->Grund_Angle - 90;
    if (triggerNumber == 4 && o.layer() == kWallLayer) transform().setEulerAngles(Vector3(0, 0, ground));
    if (triggerNumber == 3 && polygon2D) {
        const float y = ground * 0.01f - 0.35f;
        // Rebuilding the shape only when the ground turned keeps the steady step free of work.
        if (y != appliedY_) {
            // appliedY_ starts at 1e9, so the first stay contact applies the shape whatever the
            // ground angle is.
            appliedY_ = y;
            PolygonPoints[2].y = PolygonPoints[3].y = y;
            pointsScratch_.assign(PolygonPoints.begin(), PolygonPoints.end());
            polygon2D->setPoints(pointsScratch_);
        }
    }
}

void TriggersClimbing::onTriggerEnter(Collider2D& other) {
    lookUp();
    if (!usable_) return;
    const int layer = other.gameObject().layer();
    if (wallSensor() && layer == kWallLayer) BOY->wallHitTrigger = true;
    // The first ladder touched is kept until the flag falls, so a second overlapping ladder cannot
    // replace triggerInputObject.
    if ((triggerNumber == 1 || triggerNumber == 2) && layer == kLadderLayer && ladder_ && !ladder_->ladderTrigger) {
        ladder_->ladderTrigger = true;
        ladder_->triggerInputObject = &other.transform();
    }
}

void TriggersClimbing::onTriggerExit(Collider2D& other) {
    lookUp();
    if (!usable_) return;
    kestrune::engine::Object& o = other.gameObject();
    RayCastsClimb& c = *climb_;
    // If sensor 1 holds the latch, sensor 2 leaving the marker changes nothing, and during a climb
    // even the holder keeps it.
    if (triggerNumber != 0 && o.compareTag("Climb Yallow") && !c.itsClimb && triggerNumber == c.triggerNumber &&
        c.itsTrigger) {
        c.triggerNumber = 0;
        c.itsTrigger = false;
        c.climbingOnBox = false;
    }
    if (wallSensor() && o.layer() == kWallLayer) BOY->wallHitTrigger = false;
    if ((triggerNumber == 1 || triggerNumber == 2) && o.layer() == kLadderLayer) {
        if (ladder_ && !ladder_->OnLadder) ladder_->ladderTrigger = false;
        return;
    }
    if (wallSensor() && !c.itsClimb) c.Info_CLIMB.climbDance = false;
}

// Clears flags only; triggerNumber and hitTransform keep their last values. References that lookUp
// has not filled are skipped.
void TriggersClimbing::ResetTriggerValue() {
    if (RayCastsClimb* c = climb_.get()) c->itsTrigger = false;
    if (Play_Boy* b = BOY.get()) b->wallHitTrigger = false;
    if (LadderWallClimb* l = ladder_.get()) l->ladderTrigger = false;
}

KESTRUNE_COMPONENT(TriggersClimbing, t) {
    KESTRUNE_FIELD(t, triggerNumber);
    KESTRUNE_FIELD(t, nameOfTrigger);
    KESTRUNE_FIELD(t, climbTag);
    t.method("ResetTriggerValue", &TriggersClimbing::ResetTriggerValue);
}

} // namespace Kestrune_456
