/*
 * Fades a floor piece out after a tagged box leaves it, then lets it fall, and restores it on
 * request. onCreate records the pose, colour and components that PutBack later relies on.
 * onCollisionExit only sets distroy; onFrame runs the fade and then polls two reset flags, one on
 * a RefreshScript of the same object and one of its own.
 */
#include "mechanisms/TriggerForDistroy.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RefreshScript.h"

namespace Kestrune_456 {

using kestrune::engine::RigidbodyType2D;

void TriggerForDistroy::onCreate() {
    position = transform().position();
    rotation = transform().rotation();
    Renderer = gameObject().getComponent<kestrune::engine::SpriteRenderer>();
    // Two copies are taken: one is the base for the fading colour, the other is what PutBack
    // restores, alpha included.
    if (Renderer) RendererColor = OldRendererColor = Renderer->color;
    rigidbody2D_ = gameObject().getComponent<kestrune::engine::Rigidbody2D>();
    boxCollider2D_ = gameObject().getComponent<kestrune::engine::BoxCollider2D>();
    RefreshScript_ = gameObject().getComponent<RefreshScript>();
    resetMain = static_cast<bool>(RefreshScript_);
}

void TriggerForDistroy::onFrame() {
    if (distroy) {
        if (Renderer) {
            kestrune::engine::Color c = RendererColor;
            c.a = A;
            Renderer->color = c;
        }
        // At 0.3 per second a fade from 1 takes about 3.3 s. Only below 0 does the collider go off
        // and the body turn dynamic, so the piece still carries weight while fading.
        A -= 0.3f * time().deltaTime();
        if (A < 0.0f) {
            if (boxCollider2D_) boxCollider2D_->setEnabled(false);
            if (rigidbody2D_) rigidbody2D_->setBodyType(RigidbodyType2D::Dynamic);
            gameObject().setLayer(0);
        }
    }
    if (resetMain)
        if (RefreshScript* hub = RefreshScript_.get(); hub && hub->ResetScript) {
            // Clearing the hub's flag makes one request give one PutBack instead of one per frame.
            hub->ResetScript = false;
            PutBack();
        }
    if (Refreh) {
        PutBack();
        Refreh = false;
    }
}

void TriggerForDistroy::PutBack() {
    transform().setPositionAndRotation(position, rotation);
    if (boxCollider2D_) boxCollider2D_->setEnabled(true);
    if (rigidbody2D_) {
        rigidbody2D_->setBodyType(RigidbodyType2D::Static);
        // Drops the speed gained in the fall, so the next one starts from rest.
        rigidbody2D_->setVelocity({0, 0});
    }
    gameObject().setLayer(23);
    A = 1.0f;
    if (Renderer) Renderer->color = OldRendererColor;
    distroy = false;
}

// Reacts to the end of a contact, so a box that merely rests on the piece does not set it off.
void TriggerForDistroy::onCollisionExit(const kestrune::engine::Collision2D& collision) {
    if (collision.gameObject().compareTag("BoxObject")) distroy = true;
}

KESTRUNE_COMPONENT(TriggerForDistroy, t) {
    KESTRUNE_STATE(t, distroy);
    KESTRUNE_STATE(t, A);
    KESTRUNE_STATE(t, Refreh);
}

} // namespace Kestrune_456
