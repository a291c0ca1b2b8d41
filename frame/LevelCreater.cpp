/*
 * Numbers the check points under its object and relays level resets to the zones in mainPrefabs.
 * The three reset methods fetch their zones through zone(), which turns an empty entry into a
 * warning and a null that the caller skips. ChildLevel is only read here, at the moment of a
 * respawn reset, so it must be up to date before Refresh_all() is called.
 */
#include "frame/LevelCreater.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/LEVAL_CHACK_Points.h"
#include "frame/LevelPrefabCreater.h"

namespace Kestrune_456 {

using kestrune::engine::Log;

void LevelCreater::onCreate() {
    const auto& children = transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        auto* point = children[i]->gameObject().getComponent<LEVAL_CHACK_Points>();
        if (!point) {
            Log::warning("LevelCreater on '" + gameObject().name() + "': check point " + std::to_string(i) + " '" +
                         children[i]->gameObject().name() + "' has no LEVAL_CHACK_Points; it is not numbered");
            continue;
        }
        // The index counts every child, so one without the component still uses up its number: if
        // child 1 lacks it, the next is still 2. EnableChackPoint's Level picks a child of the
        // same parent by index.
        point->_leval = static_cast<int>(i);
    }
}

LevelPrefabCreater* LevelCreater::zone(size_t index, const char* what) const {
    LevelPrefabCreater* z = mainPrefabs[index].get();
    // The warning key joins serial and index, so an empty entry is reported once per component,
    // and the text names whichever reset met it first.
    if (!z)
        Log::warningOnce("LevelCreater.zone." + std::to_string(serial()) + "." + std::to_string(index),
                         "LevelCreater on '" + gameObject().name() + "': mainPrefabs entry " + std::to_string(index) +
                             " is empty; its " + what + " is skipped");
    return z;
}

void LevelCreater::Refresh_all() {
    for (size_t i = 0; i < mainPrefabs.size(); ++i)
        if (LevelPrefabCreater* z = zone(i, "respawn reset")) z->Refresh_Child(ChildLevel);
}

void LevelCreater::ResetLevel(int standingLevel) {
    if (standingLevel == 0) return;
    // With 19 entries, level 19 passes and uses entry 18, while 20 or -1 is logged and ignored.
    if (standingLevel < 0 || static_cast<size_t>(standingLevel) > mainPrefabs.size()) {
        Log::warning("LevelCreater on '" + gameObject().name() + "': level " + std::to_string(standingLevel) +
                     " is outside the " + std::to_string(mainPrefabs.size()) + " level pieces; ignored");
        return;
    }
    if (LevelPrefabCreater* z = zone(static_cast<size_t>(standingLevel - 1), "rebuild")) z->ResetPrefab();
}

void LevelCreater::ResetAllStandingLevel() {
    for (size_t i = 0; i < mainPrefabs.size(); ++i)
        if (LevelPrefabCreater* z = zone(i, "reset")) z->ResetAllStandingInLevel();
}

KESTRUNE_COMPONENT(LevelCreater, t) {
    KESTRUNE_FIELD(t, MainLevel);
    KESTRUNE_FIELD(t, ChildLevel);
    KESTRUNE_FIELD(t, mainPrefabs);
    t.method("Refresh_all", &LevelCreater::Refresh_all);
    t.method("ResetLevel", &LevelCreater::ResetLevel);
    t.method("ResetAllStandingLevel", &LevelCreater::ResetAllStandingLevel);
}

} // namespace Kestrune_456
