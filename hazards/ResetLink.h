#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/FieldCodec.h"
#include "hazards/ResetOrder.h"

namespace Kestrune_456 {

// A reset hub's link to the mechanism of one row of the reset order. Weak: a destroyed
// mechanism reads as empty. In a scene it names an object, and the link takes that object's
// component of the row's class (or of the type the reference names).
template <ResetRow R>
class ResetLink {
public:
    static constexpr ResetRow row = R;

    ResetLink() = default;
    ResetLink(kestrune::engine::Component* c) : target_(c) {}
    ResetLink& operator=(kestrune::engine::Component* c) {
        target_ = c;
        return *this;
    }

    kestrune::engine::Component* get() const { return target_.get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    kestrune::engine::Ref<kestrune::engine::Component> target_;
};

} // namespace Kestrune_456

namespace kestrune::engine {

template <Kestrune_456::ResetRow R>
struct FieldCodec<Kestrune_456::ResetLink<R>, void> {
    static bool read(const nlohmann::json& j, Kestrune_456::ResetLink<R>& v, LoadContext& ctx) {
        Object* o = nullptr;
        if (!detail::readObjectRef(j, o, ctx)) return false;
        v = nullptr;
        if (!o) return true;
        const auto& order = Kestrune_456::ResetOrder::instance();
        for (const auto& c : o->components()) {
            if (c->isDestroying() || !order.accepts(R, *c)) continue;
            if (j.contains("component") && !detail::componentTypeMatches(j["component"], *c, ctx)) {
                if (!ctx.problem.empty()) return false;
                continue;
            }
            v = c.get();
            return true;
        }
        return ctx.fail("object id " + std::to_string(j["ref"].get<int64_t>()) + " has no " +
                        Kestrune_456::ResetOrder::row(R).className);
    }
    static nlohmann::json write(const Kestrune_456::ResetLink<R>& v) { return writeComponentRef(v.get()); }
};

} // namespace kestrune::engine
