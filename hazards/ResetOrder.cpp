/*
 * Keeps the reset calls and hooks that classes have joined, and picks the one that fits a given
 * component. The names come from constant tables, while the callables arrive at run time as
 * classes join the single instance. Lookups go through accepting(), which tests the joined entries
 * by type, so callers pass a plain Component and read false or null as no match.
 */
#include "hazards/ResetOrder.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace Kestrune_456 {

using kestrune::engine::Component;
using kestrune::engine::Log;
using kestrune::engine::Object;

namespace {

constexpr std::size_t kRowCount = static_cast<std::size_t>(ResetRow::Count);

// Indexed by reset order: the class, the hub's link field and the call, from the kind table.
constexpr std::array<ResetOrder::RowInfo, kRowCount> makeRows() {
    // Each row is written at its order number, so the kind table may list rows in any sequence. A
    // repeated order would overwrite one row and leave another slot with null names, which the
    // assert below rules out.
    std::array<ResetOrder::RowInfo, kRowCount> rows{};
#define KESTRUNE_RESET_ROW_INFO(Class, order, link, call) rows[order] = {#Class, #link, #call};
    KESTRUNE_RESET_KINDS(KESTRUNE_RESET_ROW_INFO)
#undef KESTRUNE_RESET_ROW_INFO
    return rows;
}
constexpr auto kRows = makeRows();

#define KESTRUNE_RESET_ROW_ORDER(Class, order, link, call) order,
constexpr std::array<int, kRowCount> kRowOrders{KESTRUNE_RESET_KINDS(KESTRUNE_RESET_ROW_ORDER)};
#undef KESTRUNE_RESET_ROW_ORDER
static_assert(kindOrderIsDense(kRowOrders), "the reset orders of the kind table must run 0..n-1, each once");

// Indexed by ResetHook, so the entries must stand in the enum's order; the assert below checks
// only their number.
const ResetOrder::HookInfo kHooks[] = {
    {"HitDo", "Resetpsoition"},
    {"ObjectWightSpeed", "thisIsNotPushingObject"},
    {"FollowPaths", "resetPathIndex"},
};
static_assert(sizeof(kHooks) / sizeof(kHooks[0]) == static_cast<size_t>(ResetHook::Count));

} // namespace

ResetOrder& ResetOrder::instance() {
    // Built on the first call, so a class can join during static initialization, whichever source
    // file is initialized first.
    static ResetOrder order;
    return order;
}

const ResetOrder::RowInfo& ResetOrder::row(ResetRow r) { return kRows[index(r)]; }
const ResetOrder::HookInfo& ResetOrder::hook(ResetHook h) { return kHooks[hookIndex(h)]; }

bool ResetOrder::checkName(const char* className, const char* expected, std::string_view given) {
    if (given == expected) return true;
    Log::error(std::string("reset order: ") + className + " must join with " + expected + ", not " +
               std::string(given));
    return false;
}

const ResetOrder::Joined* ResetOrder::accepting(const std::vector<Joined>& list, const Component& c) const {
    // Entries are tried in joining order: when two joined classes both match, the earlier one
    // wins.
    for (const Joined& j : list)
        if (j.accepts(c)) return &j;
    return nullptr;
}

bool ResetOrder::accepts(ResetRow r, const Component& c) const { return accepting(rows_[index(r)], c) != nullptr; }

bool ResetOrder::reset(ResetRow r, Component& c) const {
    const Joined* j = accepting(rows_[index(r)], c);
    if (!j) return false;
    j->call(c);
    return true;
}

Component* ResetOrder::find(ResetHook h, const Object& object) const {
    const auto& list = hooks_[hookIndex(h)];
    if (list.empty()) return nullptr;
    for (const auto& c : object.components())
        if (!c->isDestroying() && accepting(list, *c)) return c.get();
    return nullptr;
}

bool ResetOrder::call(ResetHook h, Component& c) const {
    const Joined* j = accepting(hooks_[hookIndex(h)], c);
    // An entry joined through a bool member has no call, and invoking an empty std::function would
    // throw, so this reports false instead.
    if (!j || !j->call) return false;
    j->call(c);
    return true;
}

bool ResetOrder::setFlag(ResetHook h, Component& c, bool value) const {
    const Joined* j = accepting(hooks_[hookIndex(h)], c);
    if (!j || !j->setFlag) return false;
    j->setFlag(c, value);
    return true;
}

} // namespace Kestrune_456
