#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/TemplateName.h"

namespace Kestrune_456 {

class ResetPrefab;

// A level-piece zone: makes the level's content from its template when the boy enters the
// zone, and resets and destroys it when he leaves. Without a template the zone does nothing.
class LevelPrefabCreater : public kestrune::engine::Component {
public:
    kestrune::engine::TemplateName LevalPrefab;
    kestrune::engine::Ref<kestrune::engine::Transform> ParentObject;
    kestrune::engine::Ref<kestrune::engine::Object> storeTheCreation; // the live piece, or empty

    // Passes a respawn reset from the check point on to the live piece.
    void Refresh_Child(int ChildLevel);
    // Resets every hub of the live piece.
    void ResetAllStandingInLevel();
    // Replaces the live piece, if any, by a fresh one, whether or not the boy is in the zone.
    void ResetPrefab();
    // Resets every hub of the live piece and destroys it.
    void DestroyLevel();

    // The live piece, empty once it is destroyed or forgotten.
    kestrune::engine::Object* livePiece() const;

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    void create();
    Kestrune_456::ResetPrefab* pieceResets(const char* what);
};

} // namespace Kestrune_456
