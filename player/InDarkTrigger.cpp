/*
 * Records check points as the boy crosses zones tagged "CHAKING Points Trigger". Entry stores the
 * point's number and position and passes the number to _Rip; exit ends the new-game state and
 * records the point only if its number is still higher. ReStartChackPoints drops back to the last
 * main point.
 */
#include "player/InDarkTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/LEVAL_CHACK_Points.h"
#include "hazards/RIP.h"

namespace Kestrune_456 {

using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

KESTRUNE_COMPONENT(InDarkTrigger, t) {
    KESTRUNE_FIELD(t, itsNewGame);
    KESTRUNE_FIELD(t, _level);
    KESTRUNE_FIELD(t, _mainLevel);
    KESTRUNE_FIELD(t, _childLevel);
    KESTRUNE_FIELD(t, _parantLevel);
    KESTRUNE_FIELD(t, _Rip);
    KESTRUNE_FIELD(t, ClipNumber);
    KESTRUNE_FIELD(t, chack_Points);
    t.method("ReStartChackPoints", &InDarkTrigger::ReStartChackPoints);
}

LEVAL_CHACK_Points* InDarkTrigger::pointOf(kestrune::engine::Collider2D& other) const {
    auto* point = other.gameObject().getComponent<LEVAL_CHACK_Points>();
    if (!point) kestrune::engine::Log::error(other.gameObject().name() + "  Need to Add <LEVAL_CHACK_Points> Sript");
    return point;
}

void InDarkTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("CHAKING Points Trigger")) return;
    LEVAL_CHACK_Points* point = pointOf(other);
    if (!point) return;
    const int n = point->_leval;
    // Ordinary points only move progress forward, but a main one is accepted at any number: at
    // _level 5, a plain 3 is ignored while a main 3 sets _level to 3.
    if (_level >= n && !point->MainLeval) return;
    _level = n;
    if (_Rip) {
        _Rip->MAIN_LEVEL_SAVE = point->MainLeval_For_Save;
        _Rip->LEVAL = n;
    }
    const Vector3 at = other.gameObject().transform().position();
    if (point->MainLeval) {
        _mainLevel = n;
        _parantLevel = Vector2(at.x, at.y);
    }
    _childLevel = Vector2(at.x, at.y);
    if (point->newGame) itsNewGame = true;
}

void InDarkTrigger::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("CHAKING Points Trigger")) return;
    if (itsNewGame) {
        chack_Points = nullptr;
        itsNewGame = false;
    }
    LEVAL_CHACK_Points* point = pointOf(other);
    if (!point) return;
    const int n = point->_leval;
    // After an accepted entry _level already equals n, so this returns. It goes on when _level was
    // lowered inside the zone, as by ReStartChackPoints: 7 back to 4, then leaving zone 7 records
    // it again.
    if (_level >= n) return;
    _level = n;
    const Vector3 at = other.gameObject().transform().position();
    if (point->MainLeval) {
        _mainLevel = n;
        _parantLevel = Vector2(at.x, at.y);
    }
    if (point->newGame) itsNewGame = true;
    _childLevel = Vector2(at.x, at.y);
}

void InDarkTrigger::ReStartChackPoints() {
    _level = _mainLevel;
    _childLevel = _parantLevel;
}

} // namespace Kestrune_456
