#include "frame/ResetPrefab.h"

#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

// Index loops and a fresh read of each entry: a hub's reset may destroy objects of the piece,
// and a destroyed hub reads as empty.
void ResetPrefab::ResetPrifab(int _leval) {
    for (size_t i = 0; i < RefreshScript_.size(); ++i)
        if (RefreshScript* hub = RefreshScript_[i].get()) hub->ResetPrefab(_leval);
}

void ResetPrefab::ResetPrifabAll() {
    for (size_t i = 0; i < RefreshScript_.size(); ++i)
        if (RefreshScript* hub = RefreshScript_[i].get()) hub->ResetPrefabAllScript();
}

KESTRUNE_COMPONENT(ResetPrefab, t) {
    KESTRUNE_FIELD(t, RefreshScript_);
    t.method("ResetPrifab", &ResetPrefab::ResetPrifab);
    t.method("ResetPrifabAll", &ResetPrefab::ResetPrifabAll);
}

} // namespace Kestrune_456
