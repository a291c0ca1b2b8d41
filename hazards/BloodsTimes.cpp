/*
 * Watches whether a stuck body piece is still held from both sides and, once it is not, may let it
 * drop after a random delay. onFrame has two stages split by block: before it, a pair of short
 * casts runs each frame; after it, settleAfter waits once and sets simulated. The boy's RIP tells
 * which axis to cast along.
 */
#include "hazards/BloodsTimes.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RIP.h"

namespace Kestrune_456 {

using kestrune::engine::Object;
using kestrune::engine::Physics2D;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

KESTRUNE_COMPONENT(BloodsTimes, t) {
    KESTRUNE_FIELD(t, Mask);
    KESTRUNE_FIELD(t, times);
    KESTRUNE_FIELD(t, simulated);
    KESTRUNE_FIELD(t, block);
}

void BloodsTimes::onEnable() {
    if (looked_) return;
    looked_ = true;
    times = world().random().Range(0.01f, 1.5f);
    body2D = gameObject().getComponent<kestrune::engine::Rigidbody2D>();
    if (!body2D) kestrune::engine::Log::warning("pleas add Rigidbody2D");
    if (Object* boy = world().find("++ Player ++")) Rip_ = boy->getComponent<RIP>();
}

kestrune::engine::Sequence BloodsTimes::settleAfter(float seconds) {
    co_await kestrune::engine::WaitForSeconds(seconds);
    waiting_ = false;
    simulated = true;
}

void BloodsTimes::onFrame() {
    if (block) {
        if (!simulated) {
            if (!waiting_) {
                waiting_ = true;
                startSequence(settleAfter(times));
            }
            return;
        }
        // times is drawn from 0.01 to 1.5, so about two pieces in three pass: one with 0.4 falls
        // after 0.4 seconds, one with 1.2 is left in place.
        if (times < 1 && Rip_ && Rip_->Parant_Partcals) {
            if (body2D) body2D->setSimulated(true);
            // The piece leaves the surface it was parented to, so that surface no longer carries
            // it as it falls.
            if (transform().parent() != &Rip_->Parant_Partcals->transform())
                transform().setParent(&Rip_->Parant_Partcals->transform());
        }
        return;
    }
    if (!Rip_) return;
    const Vector3 p = transform().position();
    // Stays true when neither death flag is set, so the piece keeps its place. Otherwise both
    // casts must hit: losing one surface is enough to let go.
    bool held = true;
    if (Rip_->HorizontalDead) {
        held = Physics2D::Linecast(world(), Vector2(p.x - 0.03f, p.y), Vector2(p.x - 0.1f, p.y), Mask) &&
               Physics2D::Linecast(world(), Vector2(p.x + 0.03f, p.y), Vector2(p.x + 0.1f, p.y), Mask);
    } else if (Rip_->VarticalDead) {
        held = Physics2D::Linecast(world(), Vector2(p.x, p.y + 0.03f), Vector2(p.x, p.y + 0.2f), Mask) &&
               Physics2D::Linecast(world(), Vector2(p.x, p.y - 0.03f), Vector2(p.x, p.y - 0.2f), Mask);
    }
    if (!held) {
        block = true;
        simulated = false;
    }
}

} // namespace Kestrune_456
