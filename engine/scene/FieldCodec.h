/*
 * Converts single field values between scene JSON and C++ members, with one FieldCodec
 * specialisation per kind of type, chosen at compile time. A read checks the JSON and stores the
 * value, or returns false with the reason in ctx.problem. Vectors and records call the codecs of
 * their elements and fields, and each level puts its own place in front of the inner message.
 * References need ctx.objects filled first, since ids are looked up there. FieldList.h is included
 * in the middle because the record codec needs the full FieldList, while FieldList needs
 * FieldCodec only declared.
 */
#pragma once
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateSource.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/JsonNumber.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/TemplateName.h"

namespace kestrune::engine {

// Declared ahead for HasReflect, which only names a reference to it; the definition comes with
// FieldList.h further down.
template <class Owner>
class FieldList;

// Reads a field value from scene JSON and writes it back for the state dump. Readers are strict:
// a wrong JSON type is an error, never a silent default.
template <class M, class Enable = void>
struct FieldCodec;

namespace detail {
// True for a type with a static reflect that takes a FieldList of itself; the second form below
// drops out when that call does not compile. It selects the record codec.
template <class T, class = void>
struct HasReflect : std::false_type {};
template <class T>
struct HasReflect<T, std::void_t<decltype(T::reflect(std::declval<FieldList<T>&>()))>> : std::true_type {};

// Fills as many elements of out as j has and leaves the rest, so callers preset defaults for those
// that may be missing. out must have room for maxN floats. On failure earlier elements may already
// be written, which is why the codecs read into a local array first.
inline bool readFloats(const nlohmann::json& j, float* out, size_t minN, size_t maxN, LoadContext& ctx) {
    if (!j.is_array() || j.size() < minN || j.size() > maxN)
        return ctx.fail("expected an array of " + std::to_string(minN) +
                        (minN == maxN ? "" : " to " + std::to_string(maxN)) + " numbers");
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return ctx.fail("expected numbers in the array");
        if (!JsonNumber::toFloat(j[i], out[i]))
            return ctx.fail("element " + std::to_string(i) + " is " + j[i].dump() + ": expected " +
                            JsonNumber::floatRangeText);
    }
    return true;
}

// The object a reference names: {"ref": id} or null.
inline bool readObjectRef(const nlohmann::json& j, Object*& out, LoadContext& ctx) {
    // Cleared first, so null succeeds with out == nullptr, which the callers take as an unset
    // reference.
    out = nullptr;
    if (j.is_null()) return true;
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_number_integer())
        return ctx.fail("expected a reference {\"ref\": id} or null");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "ref" && it.key() != "component") return ctx.fail("unknown key '" + it.key() + "' in reference");
    const int64_t id = j["ref"].get<int64_t>();
    // Ids count only within the file being loaded: ctx.object searches the loader's id map and
    // gives null when there is no map.
    out = ctx.object(id);
    if (!out) return ctx.fail("reference to object id " + std::to_string(id) + " which is not in the file");
    return true;
}

bool componentTypeMatches(const nlohmann::json& j, Component& c, LoadContext& ctx);
} // namespace detail

template <>
struct FieldCodec<bool> {
    static bool read(const nlohmann::json& j, bool& v, LoadContext& ctx) {
        if (!j.is_boolean()) return ctx.fail("expected true or false");
        v = j.get<bool>();
        return true;
    }
    static nlohmann::json write(const bool& v) { return v; }
};

template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static bool read(const nlohmann::json& j, I& v, LoadContext& ctx) {
        if (!j.is_number_integer()) return ctx.fail("expected an integer");
        // The parser stores integers without a minus sign as unsigned, so each kind gets its own
        // range check. For an 8-bit unsigned field 300 fails here, being above 255.
        if (j.is_number_unsigned()) {
            const auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return ctx.fail("integer out of range");
            v = static_cast<I>(u);
            return true;
        }
        const auto s = j.get<int64_t>();
        // A signed value may lie below the type's minimum, as -1 does for an unsigned field
        // (minimum 0). The maximum is compared as unsigned and only for s > 0, since the cast
        // would turn a negative value into a huge one.
        if (s < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
            (s > 0 && static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<I>::max())))
            return ctx.fail("integer out of range");
        v = static_cast<I>(s);
        return true;
    }
    static nlohmann::json write(const I& v) { return v; }
};

// An enum tells scenes how many values it has (0 .. count - 1) with a function found by
// argument-dependent lookup next to it, `constexpr int kestruneEnumCount(MyEnum) { return 3; }`
// (a hidden friend for an enum inside a class); an enum without one takes any value of its type.
template <class E, class = void>
struct EnumCount {
    // -1 marks an enum without a count and switches off the range check in the enum codec.
    static constexpr int value = -1;
};
template <class E>
struct EnumCount<E, std::void_t<decltype(kestruneEnumCount(E{}))>> {
    static constexpr int value = kestruneEnumCount(E{});
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool read(const nlohmann::json& j, E& v, LoadContext& ctx) {
        using U = std::underlying_type_t<E>;
        U u{};
        if (!FieldCodec<U>::read(j, u, ctx)) return false;
        if constexpr (EnumCount<E>::value >= 0) {
            constexpr int count = EnumCount<E>::value;
            // With a count of 3 the values 0, 1 and 2 pass and 3 fails. Comparing as long long
            // lets one test serve signed and unsigned underlying types.
            if (static_cast<long long>(u) < 0 || static_cast<long long>(u) >= count)
                return ctx.fail("expected a value from 0 to " + std::to_string(count - 1));
        }
        v = static_cast<E>(u);
        return true;
    }
    static nlohmann::json write(const E& v) { return static_cast<std::underlying_type_t<E>>(v); }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static bool read(const nlohmann::json& j, F& v, LoadContext& ctx) {
        if (!j.is_number()) return ctx.fail("expected a number");
        const double d = j.get<double>();
        if (!std::isfinite(d)) return ctx.fail("expected a finite number");
        if constexpr (std::is_same_v<F, float>) {
            if (!JsonNumber::fitsFloat(d)) return ctx.fail(j.dump() + " is out of range: expected " +
                                                           JsonNumber::floatRangeText);
        }
        v = static_cast<F>(d);
        return true;
    }
    // JSON has no infinity or NaN, so these are written as null. Reading is stricter and refuses
    // null.
    static nlohmann::json write(const F& v) { return std::isfinite(v) ? nlohmann::json(v) : nlohmann::json(nullptr); }
};

template <>
struct FieldCodec<std::string> {
    static bool read(const nlohmann::json& j, std::string& v, LoadContext& ctx) {
        if (!j.is_string()) return ctx.fail("expected a string");
        v = j.get<std::string>();
        return true;
    }
    static nlohmann::json write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vector2> {
    static bool read(const nlohmann::json& j, Vector2& v, LoadContext& ctx) {
        float f[2];
        if (!detail::readFloats(j, f, 2, 2, ctx)) return false;
        v = Vector2(f[0], f[1]);
        return true;
    }
    static nlohmann::json write(const Vector2& v) { return nlohmann::json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vector3> {
    static bool read(const nlohmann::json& j, Vector3& v, LoadContext& ctx) {
        // z stays 0 when the scene gives two numbers: [4, 5] becomes (4, 5, 0).
        float f[3] = {0, 0, 0};
        if (!detail::readFloats(j, f, 2, 3, ctx)) return false;
        v = Vector3(f[0], f[1], f[2]);
        return true;
    }
    static nlohmann::json write(const Vector3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Color> {
    static bool read(const nlohmann::json& j, Color& v, LoadContext& ctx) {
        // Alpha stays 1 when only three numbers are given: [0.2, 0.4, 0.6] becomes (0.2, 0.4, 0.6,
        // 1).
        float f[4] = {1, 1, 1, 1};
        if (!detail::readFloats(j, f, 3, 4, ctx)) return false;
        v = Color{f[0], f[1], f[2], f[3]};
        return true;
    }
    static nlohmann::json write(const Color& v) { return nlohmann::json::array({v.r, v.g, v.b, v.a}); }
};

template <>
struct FieldCodec<TemplateName> {
    static bool read(const nlohmann::json& j, TemplateName& v, LoadContext& ctx) {
        if (j.is_null()) {
            v.name.clear();
            return true;
        }
        if (!j.is_string()) return ctx.fail("expected a template name");
        v.name = j.get<std::string>();
        // Checked at load, so a misspelt name fails here rather than at first use. Without a
        // template source in ctx each name is refused.
        if (!ctx.templates || !ctx.templates->hasTemplate(v.name))
            return ctx.fail("template '" + v.name + "' does not exist");
        return true;
    }
    static nlohmann::json write(const TemplateName& v) { return v.name.empty() ? nlohmann::json(nullptr) : nlohmann::json(v.name); }
};

template <>
struct FieldCodec<Ref<Object>> {
    static bool read(const nlohmann::json& j, Ref<Object>& v, LoadContext& ctx) {
        Object* o = nullptr;
        if (!detail::readObjectRef(j, o, ctx)) return false;
        v = o;
        return true;
    }
    static nlohmann::json write(const Ref<Object>& v);
};

template <>
struct FieldCodec<Ref<Transform>> {
    static bool read(const nlohmann::json& j, Ref<Transform>& v, LoadContext& ctx) {
        Object* o = nullptr;
        if (!detail::readObjectRef(j, o, ctx)) return false;
        v = o ? &o->transform() : nullptr;
        return true;
    }
    static nlohmann::json write(const Ref<Transform>& v);
};

nlohmann::json writeComponentRef(const Component* c);

// A reference to a component: the first component of the field's type on the named object,
// or of the type the reference names ({"ref": id, "component": "Type"}).
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static bool read(const nlohmann::json& j, Ref<C>& v, LoadContext& ctx) {
        Object* o = nullptr;
        if (!detail::readObjectRef(j, o, ctx)) return false;
        if (!o) {
            v = nullptr;
            return true;
        }
        std::vector<C*> found;
        o->getComponents<C>(found);
        for (C* c : found) {
            // Candidates come in the order getComponents gives them. Without a "component" key the
            // first one wins; with it, the first whose registered type matches.
            if (!j.contains("component") || detail::componentTypeMatches(j["component"], *c, ctx)) {
                v = c;
                return true;
            }
            // A bad type name has set ctx.problem; a mere mismatch has not, and the search goes
            // on. This works only if ctx.problem was empty on entry, which SceneLoader sees to by
            // clearing it before each field.
            if (!ctx.problem.empty()) return false;
        }
        return ctx.fail("object id " + std::to_string(j["ref"].get<int64_t>()) + " has no component of the field's type" +
                        (j.contains("component") && j["component"].is_string()
                             ? " '" + j["component"].get<std::string>() + "'" : std::string()));
    }
    static nlohmann::json write(const Ref<C>& v) { return writeComponentRef(v.get()); }
};

template <class X>
struct FieldCodec<std::vector<X>> {
    static bool read(const nlohmann::json& j, std::vector<X>& v, LoadContext& ctx) {
        if (!j.is_array()) return ctx.fail("expected an array");
        // Collected apart and moved in at the end, so a failing item leaves the field as it was.
        std::vector<X> out;
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            X x{};
            if (!FieldCodec<X>::read(j[i], x, ctx)) {
                // Places are added from the inside out: a wrong field in the third record reads
                // "item 2: 'speed': expected a number".
                ctx.problem = "item " + std::to_string(i) + ": " + ctx.problem;
                return false;
            }
            out.push_back(std::move(x));
        }
        v = std::move(out);
        return true;
    }
    static nlohmann::json write(const std::vector<X>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& x : v) a.push_back(FieldCodec<X>::write(x));
        return a;
    }
};

} // namespace kestrune::engine

#include "engine/scene/FieldList.h"

namespace kestrune::engine {

// A nested record with a static reflect(FieldList<R>&): a JSON object of its fields.
template <class R>
struct FieldCodec<R, std::enable_if_t<detail::HasReflect<R>::value>> {
    // Built on first use and shared by all reads and writes of R. field() only stores accessors,
    // so the lists of nested records are not needed until a value is read or written.
    static const FieldList<R>& fields() {
        static const FieldList<R> list = [] {
            FieldList<R> l;
            R::reflect(l);
            return l;
        }();
        return list;
    }
    // Keys absent from the JSON keep the value v already has, so a record's own defaults apply.
    // Fields are written straight into v, one key at a time.
    static bool read(const nlohmann::json& j, R& v, LoadContext& ctx) {
        if (!j.is_object()) return ctx.fail("expected an object of fields");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const auto* f = fields().find(it.key());
            if (!f) return ctx.fail("unknown field '" + it.key() + "'");
            if (!f->read(v, it.value(), ctx)) {
                ctx.problem = "'" + it.key() + "': " + ctx.problem;
                return false;
            }
        }
        return true;
    }
    static nlohmann::json write(const R& v) {
        nlohmann::json o = nlohmann::json::object();
        for (const auto& f : fields().entries()) o[f.name] = f.write(v);
        return o;
    }
};

} // namespace kestrune::engine
