/*
 * Keeps a named list of fields, each with a read and a write function that hide the member's type,
 * so a member can be set from JSON by name and all listed members can be dumped.
 */
#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/FieldBinding.h"
#include "engine/scene/LoadContext.h"

namespace kestrune::engine {

template <class M, class Enable>
struct FieldCodec;

// The scene-set fields of a component class or record, by name.
template <class Owner>
class FieldList {
public:
    using Type = Owner;

    struct Entry {
        std::string name;
        std::function<bool(Owner&, const nlohmann::json&, LoadContext&)> read;
        std::function<nlohmann::json(const Owner&)> write;
    };

    // C may be a base of Owner: a pointer to an inherited member has the base's type, and the
    // casts below lead there.
    template <class M, class C>
    FieldList& field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, Owner>, "field of another class");
        entries_.push_back(Entry{
            std::move(name),
            [member](Owner& o, const nlohmann::json& j, LoadContext& ctx) {
                return FieldCodec<M, void>::read(j, static_cast<C&>(o).*member, ctx);
            },
            [member](const Owner& o) { return FieldCodec<M, void>::write(static_cast<const C&>(o).*member); }});
        return *this;
    }

    // The pointer stays valid until the next field() call, which may move the entries.
    const Entry* find(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace kestrune::engine

