/*
 * Links probe components to the reset order's rows and hooks, and registers two of them for use by
 * name. Row probes report through one shared journal, while the other probes keep their results in
 * their own members.
 */
#include "support/ResetProbes.h"

#include <mutex>
#include <utility>

#include "engine/scene/ComponentRegistry.h"

namespace kestrune::test {

using Kestrune_456::ResetHook;
using Kestrune_456::ResetOrder;
using Kestrune_456::ResetRow;

// One journal serves the whole process, so entries stay across tests until a caller clears it.
std::vector<std::string>& resetJournal() {
    static std::vector<std::string> journal;
    return journal;
}

namespace {
// The comma fold joins rows in ascending order, starting at 0, each with its own RowProbe type.
template <size_t... I>
void joinAll(std::index_sequence<I...>) {
    // The probe takes the row's own call name: the name check is not what these stand-ins test.
    (ResetOrder::instance().join<RowProbe<static_cast<ResetRow>(I)>>(
         static_cast<ResetRow>(I), &RowProbe<static_cast<ResetRow>(I)>::reset,
         ResetOrder::row(static_cast<ResetRow>(I)).callName),
     ...);
}
} // namespace

void joinRowProbes() {
    static std::once_flag once;
    std::call_once(once, [] { joinAll(std::make_index_sequence<static_cast<size_t>(ResetRow::Count)>()); });
}

// Lowering the flag makes each raise count once; raises between two polls merge into one. An unset
// hub is skipped.
void FlagPoller::onFrame() {
    Kestrune_456::RefreshScript* h = hub.get();
    if (h && h->ResetScript) {
        ++seen;
        h->ResetScript = false;
    }
}

// The PushRecordProbe and PathWalkerProbe hooks bind bool fields, while HitDoProbe's binds a
// method.
void joinResetProbes() {
    static std::once_flag once;
    std::call_once(once, [] {
        auto& order = ResetOrder::instance();
        order.join<CountingMechanism>(ResetRow::SlidDoor, &CountingMechanism::ResetValue, "ResetValue");
        order.joinHook<PushRecordProbe>(ResetHook::ObjectWightSpeed, &PushRecordProbe::thisIsNotPushingObject,
                                        "thisIsNotPushingObject");
        order.joinHook<HitDoProbe>(ResetHook::HitDo, &HitDoProbe::Resetpsoition, "Resetpsoition");
        order.joinHook<PathWalkerProbe>(ResetHook::FollowPaths, &PathWalkerProbe::resetPathIndex, "resetPathIndex");
    });
}

KESTRUNE_REGISTER_COMPONENT(CountingMechanism, t) { t.field("resets", &CountingMechanism::resets); }
KESTRUNE_REGISTER_COMPONENT(FlagPoller, t) {
    t.field("hub", &FlagPoller::hub);
    t.field("seen", &FlagPoller::seen);
}

} // namespace kestrune::test
