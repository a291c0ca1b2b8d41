#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "hazards/ResetHook.h"
#include "hazards/ResetRow.h"

namespace Kestrune_456 {

// The fixed order in which a reset hub puts its linked mechanisms back, and the classes that
// have joined it. The order, the hub's link names and the reset calls are rows of
// frame/MechanismKinds.h; a mechanism class joins its row with one line in its registration
// block, in its own .cpp, and the row says what is called:
//
//     KESTRUNE_COMPONENT(Gear_And_Switch, t) {
//         KESTRUNE_RESET_ORDER(Gear_And_Switch);
//         ...
//
// Components the hub reaches on its own object (and the path rewind of GetChakPoint) join the same way:
//
//     KESTRUNE_RESET_HOOK(HitDo, Resetpsoition);
//     KESTRUNE_RESET_HOOK(ObjectWightSpeed, thisIsNotPushingObject);
//     KESTRUNE_RESET_HOOK(FollowPaths, resetPathIndex);
//
// A row or hook whose class has not joined is skipped: a scene cannot hold such a component anyway.
class ResetOrder {
public:
    struct RowInfo {
        const char* className;
        const char* fieldName; // the hub's link field
        const char* callName;  // what the hub calls
    };
    struct HookInfo {
        const char* className;
        const char* memberName;
    };

    static ResetOrder& instance();
    static const RowInfo& row(ResetRow r);
    static const HookInfo& hook(ResetHook h);
    static constexpr int rowCount() { return static_cast<int>(ResetRow::Count); }

    // Joins class T to a row. The call's name must be the row's: a mismatch is logged and refused.
    // A row may take several classes (a class and a stand-in); the first that accepts a component calls it.
    template <class T>
    bool join(ResetRow r, void (T::*fn)(), std::string_view callName) {
        if (!checkName(row(r).className, row(r).callName, callName)) return false;
        rows_[index(r)].push_back(
            {[](const kestrune::engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
             [fn](kestrune::engine::Component& c) { (static_cast<T&>(c).*fn)(); }, {}});
        return true;
    }
    template <class T>
    bool joinHook(ResetHook h, void (T::*fn)(), std::string_view memberName) {
        if (!checkName(hook(h).className, hook(h).memberName, memberName)) return false;
        hooks_[hookIndex(h)].push_back(
            {[](const kestrune::engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
             [fn](kestrune::engine::Component& c) { (static_cast<T&>(c).*fn)(); }, {}});
        return true;
    }
    template <class T>
    bool joinHook(ResetHook h, bool T::*flag, std::string_view memberName) {
        if (!checkName(hook(h).className, hook(h).memberName, memberName)) return false;
        hooks_[hookIndex(h)].push_back(
            {[](const kestrune::engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, {},
             [flag](kestrune::engine::Component& c, bool v) { static_cast<T&>(c).*flag = v; }});
        return true;
    }

    bool joined(ResetRow r) const { return !rows_[index(r)].empty(); }
    bool accepts(ResetRow r, const kestrune::engine::Component& c) const;
    // Runs the row's reset call on the component; false when no joined class accepts it.
    bool reset(ResetRow r, kestrune::engine::Component& c) const;

    bool joined(ResetHook h) const { return !hooks_[hookIndex(h)].empty(); }
    // The first live component of the object that a class joined to the hook accepts.
    kestrune::engine::Component* find(ResetHook h, const kestrune::engine::Object& object) const;
    bool call(ResetHook h, kestrune::engine::Component& c) const;
    bool setFlag(ResetHook h, kestrune::engine::Component& c, bool value) const;

private:
    struct Joined {
        std::function<bool(const kestrune::engine::Component&)> accepts;
        std::function<void(kestrune::engine::Component&)> call;
        std::function<void(kestrune::engine::Component&, bool)> setFlag;
    };
    static int index(ResetRow r) { return static_cast<int>(r); }
    static int hookIndex(ResetHook h) { return static_cast<int>(h); }
    static bool checkName(const char* className, const char* expected, std::string_view given);
    const Joined* accepting(const std::vector<Joined>& list, const kestrune::engine::Component& c) const;

    std::vector<Joined> rows_[static_cast<int>(ResetRow::Count)];
    std::vector<Joined> hooks_[static_cast<int>(ResetHook::Count)];
};

// The reset call of each row, as a member of the class that joins it.
template <ResetRow R>
struct ResetCall;
#define KESTRUNE_RESET_CALL_OF(Class, order, link, call)                                                          \
    template <>                                                                                                     \
    struct ResetCall<ResetRow::Class> {                                                                             \
        template <class T>                                                                                          \
        static constexpr auto of() {                                                                                \
            return &T::call;                                                                                        \
        }                                                                                                           \
    };
KESTRUNE_RESET_KINDS(KESTRUNE_RESET_CALL_OF)
#undef KESTRUNE_RESET_CALL_OF

} // namespace Kestrune_456

// Statements for a registration block: the class joins when its folder's list registers it.
#define KESTRUNE_RESET_ORDER(Type)                                                                                 \
    ::Kestrune_456::ResetOrder::instance().join<Type>(                                                              \
        ::Kestrune_456::ResetRow::Type, ::Kestrune_456::ResetCall<::Kestrune_456::ResetRow::Type>::of<Type>(),     \
        ::Kestrune_456::ResetOrder::row(::Kestrune_456::ResetRow::Type).callName)

#define KESTRUNE_RESET_HOOK(Type, Member)                                                                         \
    ::Kestrune_456::ResetOrder::instance().joinHook<Type>(::Kestrune_456::ResetHook::Type, &Type::Member, #Member)
