#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class LevelPrefabCreater;

// On the check-point parent (tagged "Chack Point Main"): numbers its check points and passes
// the level resets on to the level-piece zones, entry i for main level i + 1.
class LevelCreater : public kestrune::engine::Component {
public:
    int MainLevel = 0;  // check point number of the current main level's start
    int ChildLevel = 0; // the current check point number
    std::vector<kestrune::engine::Ref<LevelPrefabCreater>> mainPrefabs;

    // Respawn reset: every zone from the current check point on.
    void Refresh_all();
    // Rebuilds the piece of main level standingLevel (1-based); 0 does nothing.
    void ResetLevel(int standingLevel);
    // Resets every hub of every live piece.
    void ResetAllStandingLevel();

    // Gives each child its check point number, its place among the children from 0.
    void onCreate() override;

private:
    LevelPrefabCreater* zone(size_t index, const char* what) const;
};

} // namespace Kestrune_456
