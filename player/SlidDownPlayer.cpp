/*
 * Turns casts against the boy's surroundings into a crouch. Each SlidingPlayer call first
 * refreshes the head-room with fan, then passes changes on to the aiming and to Play_Boy, then
 * reshapes the collider, and last feeds the animator and returns the speed penalty. SlidDownValue
 * is the raw reading that shapes the collider, while smooth is its eased copy, used for the
 * animation and the penalty. The fields ending in Frame mostly hold the last value sent, so that
 * receivers are told of changes.
 */
#include "player/SlidDownPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"
#include "player/IkMenagemant.h"
#include "player/ObjectController.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"

namespace Kestrune_456 {

using kestrune::engine::Animator;
using kestrune::engine::Mathf;
using kestrune::engine::PeerLink;
using kestrune::engine::Physics2D;
using kestrune::engine::Vector2;

// The flag lets this run once, so enabling the component again does not reset a crouch in
// progress.
void SlidDownPlayer::onEnable() {
    if (looked_) return;
    looked_ = true;
    if (!animator) animator = gameObject().getComponent<Animator>();
    if (!BoxCollider) BoxCollider = gameObject().getComponent<kestrune::engine::BoxCollider2D>();
    if (!BOY) BOY = gameObject().getComponent<Play_Boy>();
    if (!Object_) Object_ = gameObject().getComponent<ObjectController>();
    if (BOY) mask = BOY->collisionMask;
    if (!climb) climb = gameObject().getComponent<RayCastsClimb>();
    hashSlidDown_ = Animator::StringToHash("Slid Down");
    hashJumpUpWallHit_ = Animator::StringToHash("jump_up_wall_hit_float");
    size = Vector2(0.35f, 2.15f);
    offset = Vector2(0, 0);
    SlideSlopeSpeed = 1;
    senderySizeX = 0.35f;
    senderySizeY = offset.y;
    SlidDownValue = smooth = kFree;
}

// Rays 0 to 6 start at the right foot and 7 to 13 at the left, each leaning 0.3 further outward at
// its top, up to 1.8. Rays 0 and 7 are vertical, and their lengths are kept as R and L.
void SlidDownPlayer::fan(Vector2 bottomRight, Vector2 bottomLeft, int face) {
    Info_slid.Reset();
    float R = kFree, L = kFree, M = 0, n = kFree, last = kFree;
    for (int i = 0; i < kRays; ++i) {
        const bool right = i < 7;
        const Vector2 base = right ? bottomRight : bottomLeft;
        const float spread = 0.3f * static_cast<float>(right ? i : i - 7);
        const Vector2 from = base + Vector2(0, 0.05f);
        const Vector2 to(base.x + (right ? spread : -spread), base.y + 3);
        const auto hit = Physics2D::Linecast(world(), from, to, mask);
        float r = kFree;
        if (hit) {
            // A flat ceiling has a normal 180 degrees from up; walls at 90 and floors near 0 are
            // ignored and leave the ray at kFree.
            const float f = Vector2::Angle(hit.normal, Vector2::up());
            if (f > 115) {
                r = Vector2::Distance(from, hit.centroid);
                M = std::max(M, f);
            }
            if (r < 2.29f) (right ? Info_slid.RightBool : Info_slid.LeftBool) = true;
        }
        if (i == 0) R = r;
        if (i == 7) L = r;
        n = std::min(n, r);
        last = r;
    }
    float t;
    // The shortest ray wins while it is longer than 1. If some ray is 1 or shorter, a side flag is
    // set and the vertical ray of the other foot is used instead. With no ceiling hit, last is
    // still kFree.
    if (M > 115 && n >= 1 && n != 1)
        t = n;
    else if (Info_slid.LeftBool)
        t = R;
    else if (Info_slid.RightBool)
        t = L;
    else
        t = last;
    SlidDownValue = t;
    OnSlide = t < kFree;
    // Closes 15 * dt of the gap: 0.3 of it at a step of 0.02 s, and all of it from 1/15 s upward.
    smooth = Mathf::Lerp(smooth, t, Mathf::Clamp01(15 * time().deltaTime()));
    // A smooth head-room of 2.0 gives 0.5 * 30, a penalty of 15; a free 2.5 gives 0.
    PlayerSpeed = std::floor(std::fabs((std::fabs(smooth) - kFree) * 30));

    const float nearest = std::min(R, L);
    if (nearest < kFree) {
        checkeFrame = (face > 0 ? R : L) < 1.1f;
        Info_slid.itsSlidGround = true;
        if (BOY) BOY->info_player.dontJump_call_from_odherScript = true;
        inUnderGrundNoJump = true;
        // A nearest ceiling at 2.0 gives 21 - 27 = -6. Below 1.43 the previous value stays.
        if (nearest >= 1.43f) SizeBoxCollider = static_cast<int>(std::floor(nearest * 10.5f)) - 27;
    } else {
        checkeFrame = false;
        Info_slid.itsSlidGround = false;
        SizeBoxCollider = 0;
        inUnderGrundNoJump = false;
    }
    if (BOY) BOY->checkeFrame = checkeFrame;
}

float SlidDownPlayer::SlidingPlayer(Vector2 bottomRight, Vector2 bottomLeft, bool gruond, bool itsReadyToOpen,
                                    int face) {
    const float dt = time().deltaTime();
    if (BOY) OnLadderFrame = BOY->onLadder;
    climbFrame = climb && climb->itsClimb;

    // itsSlidGround comes from the previous fan, so measuring goes on when he leaves the ground
    // under a low ceiling.
    if (gruond || Info_slid.itsSlidGround) {
        if (itsReadyToOpen)
            OnSlide = false;
        else
            fan(bottomRight, bottomLeft, face);
    } else if (OnLadderFrame) {
        SlidDownValue = smooth = kFree;
    }

    // Casts from the foot behind him, opposite to the way he faces.
    const Vector2 jumpFrom = face > 0 ? bottomLeft : bottomRight;
    const auto up = Physics2D::Raycast(world(), jumpFrom, Vector2::up(), kFree, mask);
    jumpRay = up ? up.distance : kFree;

    if (OnSlide != onSlideFrame) {
        onSlideFrame = OnSlide;
        if (auto* aiming = gameObject().getComponent<IkMenagemant>()) aiming->onSlideFrame = OnSlide;
    }
    const bool high = smooth > 2.2f;
    if (BOY && high != playerFrame) {
        playerFrame = high;
        BOY->Sliding_smooth = high;
    }

    // Must follow the fan and the climbFrame update, since it reads both results.
    ChangeBoxColliderValues();

    if (auto* a = animator.get()) {
        if (smooth != smoothFrame) a->setFloat(hashSlidDown_, -smooth);
        frameSlidDownValue = Mathf::MoveTowards(frameSlidDownValue, jumpRay, 6 * dt);
        a->setFloat(hashJumpUpWallHit_, -frameSlidDownValue);
    } else {
        // The value advances without an animator too, at 6 units per second.
        frameSlidDownValue = Mathf::MoveTowards(frameSlidDownValue, jumpRay, 6 * dt);
    }
    smoothFrame = smooth;
    return PlayerSpeed;
}

// Climbing overrides the measured head-room with a fixed 1.5. Otherwise the box is 0.15 lower than
// the head-room: 2.0 gives a height of 1.85 and a slope speed of 0.77. The floor of 1.23 keeps the
// height at 1.08 or more, so the slope speed cannot go negative.
void SlidDownPlayer::ChangeBoxColliderValues() {
    float a;
    if (climbFrame) {
        SlidDownValue = 1.5f;
        size.y = 1.35f;
        if (climb && climb->getDistance >= 2.4f) {
            size.x = 0.25f;
            offset.x = 0.02f;
        }
        a = 0.27f;
    } else {
        size.x = 0.35f;
        size.y = SlidDownValue < 2.3f ? std::max(SlidDownValue, 1.23f) - 0.15f : 2.15f;
        a = size.y - 1.08f;
    }
    SlideSlopeSpeed = std::min(a, 1.0f);
    BoxColiderControler();
}

void SlidDownPlayer::BoxColiderControler() {
    // Half the growth up keeps the collider's bottom at the feet.
    offset = (size - Vector2(senderySizeX, senderySizeY)) * 0.5f;
    // The Frame copies start at -1, so the first call reaches the collider; later calls do so on a
    // change.
    if (offset == offsetFrame && size == sizeFrame) return;
    offsetFrame = offset;
    sizeFrame = size;
    if (auto* box = BoxCollider.get()) {
        box->setSize(size);
        box->setOffset(offset);
    }
}

KESTRUNE_COMPONENT(SlidDownPlayer, t) {
    KESTRUNE_STATE(t, mask);
    KESTRUNE_STATE(t, size);
    KESTRUNE_STATE(t, offset);
    KESTRUNE_STATE(t, SlidDownValue);
    KESTRUNE_STATE(t, smooth);
    KESTRUNE_STATE(t, SlideSlopeSpeed);
    KESTRUNE_STATE(t, PlayerSpeed);
    KESTRUNE_STATE(t, OnSlide);
    KESTRUNE_STATE(t, inUnderGrundNoJump);
    KESTRUNE_STATE(t, checkeFrame);
    KESTRUNE_STATE(t, SizeBoxCollider);
    KESTRUNE_STATE(t, jumpRay);
    KESTRUNE_STATE(t, climbFrame);
    KESTRUNE_STATE(t, Info_slid);
}

} // namespace Kestrune_456
