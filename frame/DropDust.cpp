/*
 * Emits puffs in timed bursts, either from one emitter or from a linked chain. Starting and
 * resetting both walk the chain through forChain and apply one action to each emitter. A start
 * makes the first puff at once and leaves the rest to a sequence per emitter. That sequence runs
 * while drop is set; createPuff does the counting and clears drop when the burst is complete.
 */
#include "frame/DropDust.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "frame/SingalDustDrop.h"

using kestrune::engine::Log;
using kestrune::engine::Object;
using kestrune::engine::Sequence;
using kestrune::engine::StateDump;
using kestrune::engine::WaitForSeconds;

namespace Kestrune_456 {

namespace {
// Far more links than any level chains; the walk stops there rather than trusting the data.
constexpr std::size_t kMaxChain = 64;
} // namespace

// Runs action on this emitter and then on its followers, each at most once. An emitter is acted on
// before its link is read, so in a chain A, B, A both A and B are handled before the walk stops. A
// false NextUpdate ends the walk even if NextDropDust is set.
template <class F>
void DropDust::forChain(const char* operation, F&& action) {
    std::array<const DropDust*, kMaxChain> seen{};
    std::size_t count = 0;
    DropDust* at = this;
    while (at) {
        for (std::size_t i = 0; i < count; ++i)
            if (seen[i] == at) {
                // A chain that comes back on itself would never end.
                Log::warningOnce("DropDust:loop:" + std::to_string(serial()),
                                 std::string("DropDust on '") + StateDump::pathOf(gameObject()) + "': " + operation +
                                     ": the NextDropDust chain returns to '" + StateDump::pathOf(at->gameObject()) +
                                     "'; stopped there");
                return;
            }
        if (count == kMaxChain) {
            Log::warningOnce("DropDust:long:" + std::to_string(serial()),
                             std::string("DropDust on '") + StateDump::pathOf(gameObject()) + "': " + operation +
                                 ": the NextDropDust chain is longer than " + std::to_string(kMaxChain) +
                                 " emitters; stopped there");
            return;
        }
        seen[count++] = at;
        action(*at);
        if (!at->NextUpdate) return;
        DropDust* next = at->NextDropDust.get();
        if (!next)
            Log::warningOnce("DropDust:next:" + std::to_string(at->serial()),
                             "DropDust on '" + StateDump::pathOf(at->gameObject()) +
                                 "': NextUpdate is set but NextDropDust is empty");
        at = next;
    }
}

void DropDust::Play_Partical() {
    forChain("Play_Partical", [](DropDust& d) { d.startBurst(); });
}

void DropDust::ResetPrefab() {
    forChain("ResetPrefab", [](DropDust& d) {
        d.drop = false;
        d.countCreate = 0;
        // creatObject refers only to the newest puff, so earlier ones are not destroyed here. The
        // puff may already be gone, hence the test.
        if (Object* o = d.creatObject.get()) d.world().destroy(o);
        d.creatObject = nullptr;
    });
}

void DropDust::startBurst() {
    // drop must be set before the first puff, because that puff may already end the burst: with
    // Count 1, createPuff clears drop and the sequence finishes without waiting.
    drop = true;
    createPuff();
    startSequence(burst());
}

Sequence DropDust::burst() {
    // The flag is looked at after each puff, so a wait already running when the burst is
    // cleared still ends in one more puff.
    while (drop) {
        co_await WaitForSeconds(NewCreateTime);
        createPuff();
    }
}

void DropDust::createPuff() {
    Object* puff = nullptr;
    if (!PrefabObject.empty()) puff = world().instantiate(PrefabObject.name, &transform());
    if (puff) {
        creatObject = puff;
        if (SingalDustDrop* s = puff->getComponent<SingalDustDrop>()) {
            s->Speed = Speed;
            s->scale = scale;
            // A brighness of 1 means that the puff keeps the Limit from its own template.
            if (brighness != 1) s->Limit = brighness;
        } else {
            Log::warningOnce("DropDust:puff:" + PrefabObject.name,
                             "DropDust on '" + StateDump::pathOf(gameObject()) + "': template '" + PrefabObject.name +
                                 "' has no SingalDustDrop");
        }
    } else {
        Log::warningOnce("DropDust:template:" + std::to_string(serial()),
                         "DropDust on '" + StateDump::pathOf(gameObject()) + "': no puff template (PrefabObject '" +
                             PrefabObject.name + "')");
    }
    // Counted even when no puff could be made, so a burst with a missing template still comes to
    // an end.
    ++countCreate;
    // With Count 4 the test is 3 < countCreate, first true at the fourth puff. A fractional Count
    // rounds down: 2.5 gives 1.5 < 2 and stops after two. Clearing the counter here readies the
    // next burst.
    if (Count - 1 < static_cast<float>(countCreate)) {
        drop = false;
        countCreate = 0;
    }
}

KESTRUNE_COMPONENT(DropDust, t) {
    KESTRUNE_FIELD(t, PrefabObject);
    KESTRUNE_FIELD(t, Count);
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, brighness);
    KESTRUNE_FIELD(t, NewCreateTime);
    KESTRUNE_FIELD(t, scale);
    KESTRUNE_FIELD(t, NextUpdate);
    KESTRUNE_FIELD(t, NextDropDust);
    t.method("Play_Partical", &DropDust::Play_Partical);
    t.method("ResetPrefab", &DropDust::ResetPrefab);
}

} // namespace Kestrune_456
