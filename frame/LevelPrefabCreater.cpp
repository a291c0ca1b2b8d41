/*
 * Tracks one level piece per zone in storeTheCreation: create() fills it, livePiece() screens it,
 * and both removal paths clear it. Trigger events drive it as the boy moves, while LevelCreater
 * calls the resets and the rebuild. Resets travel through pieceResets() to the ResetPrefab
 * component on the piece's root.
 */
#include "frame/LevelPrefabCreater.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/ResetPrefab.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Object;
using kestrune::engine::Quaternion;

namespace {
bool isBoy(const kestrune::engine::Collider2D& other) { return other.gameObject().tag() == "Player"; }
} // namespace

Object* LevelPrefabCreater::livePiece() const {
    Object* o = storeTheCreation.get();
    // A piece already being destroyed counts as gone, so a new one can be made while the old one
    // is on its way out.
    return (o && !o->isDestroying()) ? o : nullptr;
}

void LevelPrefabCreater::onTriggerEnter(kestrune::engine::Collider2D& other) {
    // The livePiece() test prevents a duplicate, for example when ResetPrefab() has already built
    // a piece with the boy outside and he then walks in.
    if (!isBoy(other) || LevalPrefab.empty() || livePiece()) return;
    create();
}

void LevelPrefabCreater::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (isBoy(other)) DestroyLevel();
}

void LevelPrefabCreater::create() {
    kestrune::engine::Transform* parent = ParentObject.get();
    if (!parent)
        Log::warningOnce("LevelPrefabCreater.parent." + std::to_string(serial()),
                         "LevelPrefabCreater on '" + gameObject().name() +
                             "': ParentObject is not set; the level piece is made at the scene root");
    // parent may be null here. The piece takes the zone's position but not its rotation.
    storeTheCreation = world().instantiate(LevalPrefab.name, transform().position(), Quaternion::identity(), parent);
}

ResetPrefab* LevelPrefabCreater::pieceResets(const char* what) {
    Object* piece = livePiece();
    if (!piece) return nullptr;
    // The namespace is needed: inside this class, plain ResetPrefab names the member function, not
    // the component.
    auto* resets = piece->getComponent<Kestrune_456::ResetPrefab>();
    // Keyed by template name rather than serial, so zones that share a template give one warning
    // between them.
    if (!resets)
        Log::warningOnce("LevelPrefabCreater.resets." + LevalPrefab.name,
                         "LevelPrefabCreater on '" + gameObject().name() + "': the root '" + piece->name() +
                             "' of level piece '" + LevalPrefab.name + "' has no ResetPrefab; its " + what +
                             " is skipped");
    return resets;
}

void LevelPrefabCreater::Refresh_Child(int ChildLevel) {
    if (auto* resets = pieceResets("respawn reset")) resets->ResetPrifab(ChildLevel);
}

void LevelPrefabCreater::ResetAllStandingInLevel() {
    if (auto* resets = pieceResets("reset")) resets->ResetPrifabAll();
}

void LevelPrefabCreater::ResetPrefab() {
    // Unlike DestroyLevel(), this path does not reset the hubs before the old piece goes.
    if (Object* piece = livePiece()) world().destroy(piece);
    storeTheCreation = nullptr;
    if (!LevalPrefab.empty()) create();
}

void LevelPrefabCreater::DestroyLevel() {
    if (LevalPrefab.empty()) return;
    Object* piece = livePiece();
    if (!piece) return;
    // The reset has to come before destroy(), because pieceResets() finds the piece through
    // livePiece(), which returns null once it is being destroyed.
    ResetAllStandingInLevel();
    world().destroy(piece);
    storeTheCreation = nullptr;
}

KESTRUNE_COMPONENT(LevelPrefabCreater, t) {
    KESTRUNE_FIELD(t, LevalPrefab);
    KESTRUNE_FIELD(t, ParentObject);
    KESTRUNE_FIELD(t, storeTheCreation);
    t.method("ResetAllStandingInLevel", &LevelPrefabCreater::ResetAllStandingInLevel);
    t.method("ResetPrefab", &LevelPrefabCreater::ResetPrefab);
    t.method("DestroyLevel", &LevelPrefabCreater::DestroyLevel);
    t.method("Refresh_Child", &LevelPrefabCreater::Refresh_Child);
}

} // namespace Kestrune_456
