/*
 * Fades a set of hint sprites in and out and swings two finger transforms while they show. The
 * trigger callbacks do no drawing: they only flip StartShow, and onFrame eases setBritnuss toward
 * 1 or 0 from it. Finger offsets are added to the local positions taken in onStart, so that must
 * run before the first frame. paintAll turns the brightness into sprite alpha.
 */
#include "frame/MobileContoleImages.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/BodyHit.h"

namespace Kestrune_456 {
using kestrune::engine::Vector3;

namespace {
constexpr float brightnessSpeed = 1.0f;
constexpr float phaseSpeed = 5.0f;
constexpr float arrowIn = 1.0f;
constexpr float arrowOut = 3.0f;

void paintSprite(kestrune::engine::SpriteRenderer* sprite, float alpha) {
    if (sprite) sprite->color = kestrune::engine::Color(1, 1, 1, alpha);
}
} // namespace

void MobileContoleImages::onTriggerEnter(kestrune::engine::Collider2D& collider) {
    kestrune::engine::Object& other = collider.gameObject();
    if (!other.compareTag("PalyerTrigger")) return;
    // The body part's unlock threshold says whether this player still needs the hints.
    const BodyHit* part = other.isDestroying() ? nullptr : other.getComponent<BodyHit>();
    // A part above the threshold leaves StartShow as it was and does not clear it. With
    // FinishValue 3, an unlockValue of 3 turns the hints on and 4 changes nothing.
    if (part && part->unlockValue <= FinishValue) StartShow = true;
}

void MobileContoleImages::onTriggerExit(kestrune::engine::Collider2D& collider) {
    if (collider.gameObject().compareTag("PalyerTrigger")) StartShow = false;
}

void MobileContoleImages::onStart() {
    if (LeftFinger) leftStart_ = LeftFinger->localPosition();
    if (RightFinger) rightStart_ = RightFinger->localPosition();
}

void MobileContoleImages::onEnable() {
    // onFrame repaints only on a change, so hints that start at their target brightness would keep
    // their scene colours without this first paint.
    if (firstEnable_) {
        firstEnable_ = false;
        paintAll();
    }
}

void MobileContoleImages::paintAll() {
    for (std::size_t i = 0; i < RenderValue.size(); ++i) {
        // The arrow's own alpha is scaled by the shared brightness: 0.5 at brightness 0.4 is drawn
        // at 0.2.
        if (static_cast<int>(i) == arrowEntry) paintSprite(RenderValue[i], arrowAlpha * setBritnuss);
        else paintSprite(RenderValue[i], setBritnuss);
    }
}

void MobileContoleImages::onFrame() {
    // Real time: the hints go on fading and swinging while the pause stops game time.
    const float dt = time().unscaledDeltaTime();
    const float target = StartShow ? 1.0f : 0.0f;
    bool changed = false;
    if (setBritnuss != target) {
        // The clamp lands exactly on target, which lets the inequality above turn false and the
        // repainting stop.
        setBritnuss = setBritnuss < target ? std::min(target, setBritnuss + brightnessSpeed * dt)
                                           : std::max(target, setBritnuss - brightnessSpeed * dt);
        changed = true;
    }
    // At zero brightness the fingers rest and cosin keeps its phase, so the swing later resumes
    // from the same point.
    if (setBritnuss > 0.0f) {
        cosin += phaseSpeed * dt;
        const float offset = std::cos(cosin) * swing;
        if (LeftFinger) {
            LeftFinger->setLocalPosition(leftIsHorizantalMove ? leftStart_ + Vector3(offset, 0, 0)
                                                              : leftStart_ + Vector3(0, offset, 0));
        }
        if (RightFinger && !rightHold) {
            if (rightIsVarticleMove) {
                RightFinger->setLocalPosition(rightStart_ + Vector3(0, offset, 0));
                // cos falls while sin is positive: the finger is falling then.
                const bool rising = std::sin(cosin) < 0.0f;
                const float before = arrowAlpha;
                // A half swing lasts about 0.63 s, so a rise adds up to 0.63 alpha, while the
                // faster loss empties that in about 0.21 s of the fall.
                arrowAlpha = rising ? std::min(1.0f, arrowAlpha + arrowIn * dt) : std::max(0.0f, arrowAlpha - arrowOut * dt);
                changed = changed || arrowAlpha != before;
            } else {
                RightFinger->setLocalPosition(rightStart_ + Vector3(offset, 0, 0));
            }
        }
    }
    if (changed) paintAll();
    // With eight or more entries paintAll already covers the arrow; with seven or fewer, index 7
    // is missing and the separate reference is painted here.
    if (AnimationArrow && (RenderValue.size() <= static_cast<std::size_t>(arrowEntry)))
        paintSprite(AnimationArrow, arrowAlpha * setBritnuss);
}

KESTRUNE_COMPONENT(MobileContoleImages, t) {
    KESTRUNE_FIELD(t, LeftFinger);
    KESTRUNE_FIELD(t, RightFinger);
    KESTRUNE_FIELD(t, AnimationArrow);
    KESTRUNE_FIELD(t, RenderValue);
    KESTRUNE_FIELD(t, FinishValue);
    KESTRUNE_FIELD(t, leftIsHorizantalMove);
    KESTRUNE_FIELD(t, rightIsVarticleMove);
    KESTRUNE_FIELD(t, rightHold);
    KESTRUNE_FIELD(t, StartShow);
    KESTRUNE_FIELD(t, setBritnuss);
    KESTRUNE_FIELD(t, cosin);
}

} // namespace Kestrune_456
