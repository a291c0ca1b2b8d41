/*
 * Tests whether a body part is pinched between two surfaces and, on the first tight enough pinch,
 * swaps it for spawned gore. VarticalDead and HorizontalDead cast outwards from CenterPos,
 * recentre that point between the surfaces, and burst the part once, guarded by Blass. A burst
 * hides the sprites, switches joints off, turns the boy's box collider into a trigger and reports
 * through the boy's RIP, whose NewBodyParts list receives what was spawned. OK_Iam_Reset_Value
 * restores the part's own state so that it can burst again. onEnable has to run first, as it finds
 * the boy and the centre.
 */
#include "hazards/BlassBloods.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RIP.h"
#include "player/BodyTuochRAYS.h"
#include "player/Play_Boy.h"

namespace Kestrune_456 {

using kestrune::engine::HingeJoint2D;
using kestrune::engine::Mathf;
using kestrune::engine::Object;
using kestrune::engine::ParticleSystem;
using kestrune::engine::Physics2D;
using kestrune::engine::Quaternion;
using kestrune::engine::RaycastHit2D;
using kestrune::engine::Transform;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;
using kestrune::engine::WaitForSeconds;

KESTRUNE_COMPONENT(BlassBloods, t) {
    KESTRUNE_FIELD(t, bloodRope);
    KESTRUNE_FIELD(t, bloodParts);
    KESTRUNE_FIELD(t, Blood_Splatter_Rotat);
    KESTRUNE_FIELD(t, BloodSplatter_Prefab);
    KESTRUNE_FIELD(t, childSprite);
    KESTRUNE_FIELD(t, H_Joint2D);
    KESTRUNE_FIELD(t, Blass);
    KESTRUNE_FIELD(t, ResetParts);
    KESTRUNE_FIELD(t, BrokenBloodRope);
    t.method("OK_Iam_Reset_Value", &BlassBloods::OK_Iam_Reset_Value);
}

void BlassBloods::onEnable() {
    // The lookups and the random draw happen once. A later enable keeps the first results, so the
    // centre's home is not read again after a pinch has moved it.
    if (looked_) return;
    looked_ = true;
    if (Transform* centre = transform().find("Center")) {
        CenterPos = centre;
        position = centre->localPosition();
    }
    Object* boy = world().find("++ Player ++");
    if (!boy) {
        kestrune::engine::Log::error("** pleas add Boy transform **");
    } else {
        Boy = &boy->transform();
        bodyBoxCollider2D = boy->getComponent<kestrune::engine::BoxCollider2D>();
        RIP_Boy = boy->getComponent<RIP>();
        if (RIP_Boy) {
            // These four names come from the boy's RIP and replace what the members held;
            // BloodSplatter_Prefab stays as set on this part.
            BodyPieces_Prefab = RIP_Boy->Prefab_BodyPieces;
            BloodSpray_Prefab = RIP_Boy->Prefab_BloodSpray;
            BloodRain_Prefab = RIP_Boy->Prefab_RainBlood;
            BloodRope_Prefab = RIP_Boy->Prefab_BloodRope;
        }
        if (auto* controller = boy->getComponent<Play_Boy>()) Mask = controller->collisionMask;
    }
    bodyPartsSprites = gameObject().getComponent<kestrune::engine::SpriteRenderer>();
    // One draw serves three uses in strandStep: with 1.6, the strands tear at 1.6 units apart or
    // after 1.6 seconds, and get an x scale of 0.8.
    CutDistance = world().random().Range(1.f, 2.f);
    duration = 3;
}

// ---------------------------------------------------------------- helpers

Transform* BlassBloods::spawnUnderParticals(const TemplateName& name, const Vector3& at) {
    // Gives null when there is no RIP, no template name, no holder or no object made, so callers
    // test the result before using it.
    if (!RIP_Boy || name.empty()) return nullptr;
    Object* holder = RIP_Boy->Parant_Partcals.get();
    if (!holder) return nullptr;
    Object* made = world().instantiate(name.name, at, Quaternion::identity(), &holder->transform());
    if (!made) return nullptr;
    RIP_Boy->NewBodyParts.push_back(&made->transform());
    return &made->transform();
}

// Scatters up to bloodParts pieces, each from a random template and on a random one of the two
// surfaces. An empty name or a hit without a transform uses up its turn, so fewer may appear.
void BlassBloods::piecesAt(const RaycastHit2D& first, const RaycastHit2D& second, bool vertical) {
    if (!RIP_Boy || RIP_Boy->Prefab_BodyPeas.empty()) return;
    const Vector3 p = transform().position();
    auto& random = world().random();
    for (int i = 0; i < bloodParts; ++i) {
        const auto& names = RIP_Boy->Prefab_BodyPeas;
        const TemplateName& name = names[static_cast<size_t>(random.Range(0, static_cast<int>(names.size())))];
        const RaycastHit2D& hit = random.Range(0, 2) == 0 ? first : second;
        Transform* surface = hit.transform();
        if (name.empty() || !surface) continue;
        // The pieces form a row that starts at the part, 0.06 apart: piece 3 sits 0.18 along x for
        // a vertical pinch, or 0.18 along y for a horizontal one. The other coordinate comes from
        // the chosen hit.
        const Vector3 at = vertical ? Vector3(p.x + 0.06f * static_cast<float>(i), hit.centroid.y, 0)
                                    : Vector3(hit.centroid.x, p.y + 0.06f * static_cast<float>(i), 0);
        // The surface becomes the parent, so the piece moves along with it.
        if (Object* piece = world().instantiate(name.name, at, Quaternion::identity(), surface))
            RIP_Boy->NewBodyParts.push_back(&piece->transform());
    }
}

void BlassBloods::jointsEnabled(bool on) {
    for (const auto& holder : H_Joint2D) {
        Transform* t = holder.get();
        if (!t) continue;
        std::vector<HingeJoint2D*> joints;
        t->gameObject().getComponents(joints);
        if (joints.empty()) continue;
        // The hip holds several joints; every other part holds one.
        if (t->gameObject().name() == "Hip --") {
            for (HingeJoint2D* j : joints) j->setEnabled(on);
        } else {
            joints.front()->setEnabled(on);
        }
    }
}

// Switches only the renderers. The object itself stays active, so its strands can go on moving and
// the reset can still reach it.
void BlassBloods::spritesShown(bool shown) {
    for (const auto& sprite : childSprite)
        if (sprite) sprite->setEnabled(shown);
    if (bodyPartsSprites) bodyPartsSprites->setEnabled(shown);
}

// The effects that both pinch tests share; the vertical one adds rain and strands, the horizontal
// one a spray.
void BlassBloods::burstCommon(const Vector3& at) {
    if (Transform* splatter = spawnUnderParticals(BloodSplatter_Prefab, at))
        splatter->setLocalEulerAngles(Vector3(0, 0, Blood_Splatter_Rotat));
    if (Transform* pieces = spawnUnderParticals(BodyPieces_Prefab, at)) {
        std::vector<ParticleSystem*> systems;
        pieces->gameObject().getComponentsInChildren(systems, true);
        for (ParticleSystem* ps : systems) ps->shape.rotation = Vector3(0, 180, 0);
    }
}

// Returns the centre to the local position stored by onEnable, so that once the surfaces let go
// the next casts start from the part's own middle again.
void BlassBloods::centreHome() {
    if (CenterPos && !(CenterPos->localPosition() == position)) CenterPos->setLocalPosition(position);
}

kestrune::engine::Sequence BlassBloods::tearAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    tearPending_ = false;
    BrokenBloodRope = true;
}

// Does nothing until a vertical burst has set all four strand references. BrokenBloodRope latches:
// bringing the ends close again does not rejoin the strands, and only OK_Iam_Reset_Value clears
// it.
void BlassBloods::strandStep() {
    if (!upPos || !downPos || !BloodRopeUp || !BloodRopeDown) return;
    const Vector3 a = BloodRopeUp->position();
    const Vector3 b = BloodRopeDown->position();
    const float d = Vector2::Distance(Vector2(a.x, a.y), Vector2(b.x, b.y));
    const float upY = upPos->position().y;
    const float downY = downPos->position().y;
    if (d < CutDistance && !BrokenBloodRope) {
        // While whole, both strands meet halfway: with ends at y 2 and y 1 the middle is 1.5,
        // which gives y scales of 0.5 and -0.5 below.
        BloodRopeCanterUp = BloodRopeCanterDown = (upY + downY) * 0.5f;
        // The strands hold together for CutDistance seconds, then tear.
        if (!tearPending_) {
            tearPending_ = true;
            startSequence(tearAfter(CutDistance));
        }
    } else {
        BrokenBloodRope = true;
        // After the tear each inner end covers 15% of its remaining way per call, not per second:
        // with a still anchor, a y scale of 0.5 becomes 0.425, then about 0.361.
        BloodRopeCanterUp = Mathf::Lerp(BloodRopeCanterUp, upY, 0.15f);
        BloodRopeCanterDown = Mathf::Lerp(BloodRopeCanterDown, downY, 0.15f);
    }
    BloodRopeUp->setLocalScale(Vector3(CutDistance * 0.5f, upY - BloodRopeCanterUp, 0));
    BloodRopeUp->setPosition(upPos->position());
    BloodRopeDown->setLocalScale(Vector3(CutDistance * 0.5f, downY - BloodRopeCanterDown, 0));
    BloodRopeDown->setPosition(downPos->position());
}

// ---------------------------------------------------------------- the two pinch tests

void BlassBloods::VarticalDead() {
    // The strands are stepped only from here, so this has to go on being called after the burst
    // for them to stretch and shrink back.
    if (!CenterPos) return;
    const Vector3 c = CenterPos->position();
    const Vector3 p = transform().position();
    auto up = Physics2D::Linecast(world(), Vector2(c.x, c.y + 0.05f), Vector2(c.x, c.y + 0.3f), Mask);
    auto down = Physics2D::Linecast(world(), Vector2(c.x, c.y - 0.05f), Vector2(c.x, c.y - 0.3f), Mask);
    float height = c.y;
    bool pinched = false;
    // Two hits on the same object do not count as a pinch; the surfaces must belong to different
    // objects.
    if (up && down && up.gameObject() != down.gameObject()) {
        pinched = true;
        // Read before the burst below can set Blass, so that ResetParts is still raised by the
        // bursting call itself but not by later ones.
        const bool wasBurst = Blass;
        // Both casts start 0.05 away from the centre. Hits at 0.06 and 0.08 add up to 0.14 and
        // pass, although the surfaces are then 0.24 apart.
        if (!Blass && std::fabs(up.distance + down.distance) < 0.2f) {
            // Confirms the pinch with rays from the centre itself, which also cover the 0.05 on
            // each side that the first casts skip.
            auto up2 = Physics2D::Raycast(world(), Vector2(c.x, c.y), Vector2(0, 1), 0.3f, Mask);
            auto down2 = Physics2D::Raycast(world(), Vector2(c.x, c.y), Vector2(0, -1), 0.3f, Mask);
            if (up2 && down2) {
                piecesAt(up, down, true);
                spritesShown(false);
                jointsEnabled(false);
                burstCommon(Vector3(p.x, p.y, 0));
                if (Transform* rain = spawnUnderParticals(BloodRain_Prefab, Vector3(up.point.x, up.point.y, 0))) {
                    std::vector<ParticleSystem*> systems;
                    rain->gameObject().getComponentsInChildren(systems, true);
                    for (ParticleSystem* ps : systems) {
                        // Each system is stopped before its duration changes, then restarted so
                        // that it runs with the new length.
                        ps->stop();
                        ps->main.duration = duration;
                        ps->play();
                    }
                }
                if (bloodRope && RIP_Boy && RIP_Boy->Parant_Partcals && !upPos && !downPos) {
                    Transform& holder = RIP_Boy->Parant_Partcals->transform();
                    // Makes an empty marker at the hit and a strand at the same spot, both under
                    // the particle holder. The strand is not the marker's child; strandStep copies
                    // the position across. A negative scaleY flips the lower strand. If no strand
                    // can be made, its reference stays unset and strandStep does nothing.
                    auto anchor = [&](const char* name, const RaycastHit2D& hit, float scaleY, TransformRef& strand) {
                        Object& a = world().createObject(name, &holder);
                        a.transform().setPosition(Vector3(hit.point.x, hit.point.y, 0));
                        RIP_Boy->NewBodyParts.push_back(&a.transform());
                        if (Transform* s = spawnUnderParticals(BloodRope_Prefab, a.transform().position())) {
                            s->setLocalScale(Vector3(1, scaleY, 0));
                            strand = s;
                        }
                        return &a.transform();
                    };
                    upPos = anchor("Blood Rope Up", up, 1, BloodRopeUp);
                    downPos = anchor("Blood Rope Down", down, -1, BloodRopeDown);
                }
                // A trigger reports overlaps but does not block, so the boy's box no longer holds
                // the closing surfaces apart.
                if (bodyBoxCollider2D) bodyBoxCollider2D->setTrigger(true);
                if (RIP_Boy) RIP_Boy->Iam_Blass = true;
                Blass = true;
            }
        }
        if (!wasBurst) ResetParts = true;
        // The centre follows the middle of the gap, so the next call casts from between the
        // surfaces even when they close unevenly.
        height = (up.centroid.y + down.centroid.y) * 0.5f;
    } else {
        centreHome();
    }
    strandStep();
    if (pinched) CenterPos->setPosition(Vector3(c.x, height, 0));
}

// Sideways counterpart of VarticalDead, without strands. Both rays start at the centre itself, so
// their sum is the whole gap: 0.03 and 0.04 make 0.07, which is under 0.08 and bursts the part.
void BlassBloods::HorizontalDead() {
    if (!CenterPos) return;
    const Vector3 c = CenterPos->position();
    const Vector3 p = transform().position();
    auto right = Physics2D::Raycast(world(), Vector2(c.x, c.y), Vector2(1, 0), 0.3f, Mask);
    auto left = Physics2D::Raycast(world(), Vector2(c.x, c.y), Vector2(-1, 0), 0.3f, Mask);
    // The angle to straight up is 0 for a floor, 90 for an upright wall and 180 for a ceiling, so
    // this accepts walls leaning up to 20 degrees either way.
    auto wall = [](const RaycastHit2D& h) {
        const float a = Vector2::Angle(h.normal, Vector2(0, 1));
        return a >= 70 && a <= 110;
    };
    float x = c.x;
    if (right && left && right.gameObject() != left.gameObject() && wall(right) && wall(left)) {
        if (!Blass && right.distance + left.distance < 0.08f) {
            piecesAt(right, left, false);
            burstCommon(Vector3(p.x, p.y, 0));
            // The spray hangs under this part instead of the particle holder, so it is added to
            // the list by hand.
            if (!BloodSpray_Prefab.empty())
                if (Object* spray = world().instantiate(BloodSpray_Prefab.name, Vector3(c.x, c.y, 0),
                                                        Quaternion::identity(), &transform()))
                    if (RIP_Boy) RIP_Boy->NewBodyParts.push_back(&spray->transform());
            spritesShown(false);
            jointsEnabled(false);
            if (RIP_Boy) {
                // A part without a parent, or whose parent has no sensor, leaves ArrowParth as it
                // was.
                if (Transform* parent = transform().parent())
                    if (auto* sensor = parent->gameObject().getComponent<BodyTuochRAYS>())
                        RIP_Boy->ArrowParth = sensor->RayOrder;
                RIP_Boy->Iam_Blass = true;
            }
            if (bodyBoxCollider2D) bodyBoxCollider2D->setTrigger(true);
            Blass = true;
        } else {
            // Also reached after the burst, since Blass closes the branch above, so the centre
            // keeps to the middle of the gap.
            x = (right.centroid.x + left.centroid.x) * 0.5f;
        }
        ResetParts = true;
    } else {
        centreHome();
        return;
    }
    // The part is written before its centre. Center sits beneath it, so moving the part afterwards
    // would carry the centre along.
    transform().setPosition(Vector3(p.x, p.y, 0));
    CenterPos->setPosition(Vector3(x, c.y, 0));
}

void BlassBloods::OK_Iam_Reset_Value() {
    centreHome();
    if (bodyBoxCollider2D) bodyBoxCollider2D->setTrigger(false);
    spritesShown(true);
    jointsEnabled(true);
    // The markers and strands are only let go here, not destroyed; they are on NewBodyParts. With
    // the references empty, the next burst can build a new pair.
    upPos = nullptr;
    downPos = nullptr;
    BloodRopeUp = nullptr;
    BloodRopeDown = nullptr;
    BloodRopeCanterUp = 0;
    BloodRopeCanterDown = 0;
    BrokenBloodRope = false;
    Blass = false;
    ResetParts = false;
    // A stopped sequence never reaches its own clearing of tearPending_, so it is done here. Left
    // running, an old tear would set BrokenBloodRope after the reset and the next strands would
    // tear too early.
    tearPending_ = false;
    stopAllSequences();
}

} // namespace Kestrune_456
