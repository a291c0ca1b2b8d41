/*
 * Turns the JSON form of an animation state machine into a read-only controller, or into one error
 * message that tells the source and the place of the problem. Parsing runs in a fixed order:
 * parameters and clips, then all state names, then each state's clip and transitions, because the
 * later parts name the earlier ones and those names become vector indices here. The checks go
 * through one Reader that holds the error text, so a step that returns false has already recorded
 * why and its caller just passes the failure up. A half-built controller never leaves parse.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/scene/JsonNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "engine/anim/Animator.h"

namespace kestrune::engine {
namespace {

using nlohmann::json;

// Collects the first problem with its place in the file, e.g. "states[2] 'Run': speed".
class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    // Always returns false, so a check can record its problem and leave in one statement. Only the
    // first message is kept; a later call changes nothing. With source "a.json", where "clips[0]"
    // and what "'length' must be above 0", the text is "a.json: clips[0]: 'length' must be above
    // 0"; an empty where drops the middle part.
    bool fail(const std::string& where, const std::string& what) {
        if (error_.empty()) error_ = source_ + ": " + (where.empty() ? "" : where + ": ") + what;
        return false;
    }
    const std::string& error() const { return error_; }

    // Also rejects a value that is not an object, so it runs before the keyed reads on the same
    // value. An unknown key is an error, not ignored: a misspelt optional key such as "exittime"
    // would otherwise quietly leave the default in force.
    bool onlyKeys(const json& j, const std::string& where, std::initializer_list<const char*> allowed) {
        if (!j.is_object()) return fail(where, "expected an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (const char* a : allowed) known = known || it.key() == a;
            if (!known) return fail(where, "unknown key '" + it.key() + "'");
        }
        return true;
    }
    // A missing key that is not required counts as success and leaves out untouched, so the
    // caller's initial value is the default (1 for a state's speed, 0 for a threshold). The
    // contains test has to come first, because operator[] on a const json must not be given a key
    // that is absent.
    bool number(const json& j, const char* key, const std::string& where, double& out, bool required) {
        if (!j.contains(key)) return !required || fail(where, std::string("missing '") + key + "'");
        const json& v = j[key];
        if (!v.is_number() || !std::isfinite(v.get<double>()))
            return fail(where, std::string("'") + key + "' must be a finite number");
        out = v.get<double>();
        return true;
    }
    bool string(const json& j, const char* key, const std::string& where, std::string& out, bool required) {
        if (!j.contains(key)) return !required || fail(where, std::string("missing '") + key + "'");
        if (!j[key].is_string()) return fail(where, std::string("'") + key + "' must be a string");
        out = j[key].get<std::string>();
        return true;
    }
    // A missing key keeps the value already in out. The numbers 0 and 1 are not accepted as
    // booleans.
    bool boolean(const json& j, const char* key, const std::string& where, bool& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_boolean()) return fail(where, std::string("'") + key + "' must be true or false");
        out = j[key].get<bool>();
        return true;
    }
    // A missing array is success with out set to null, so callers test the pointer before looping.
    // The pointer refers into j and is not a copy: it is valid only while the document lives.
    bool array(const json& j, const char* key, const std::string& where, const json*& out) {
        out = nullptr;
        if (!j.contains(key)) return true;
        if (!j[key].is_array()) return fail(where, std::string("'") + key + "' must be an array");
        out = &j[key];
        return true;
    }

private:
    std::string source_;
    std::string error_;
};

// Builds one step of an error's place: at("states", 2, "Run") gives "states[2] 'Run'", with the
// index counted from 0. Callers join nested steps with ": ".
std::string at(const std::string& list, size_t i, const std::string& name = {}) {
    std::string s = list + "[" + std::to_string(i) + "]";
    if (!name.empty()) s += " '" + name + "'";
    return s;
}

// The match is exact and case-sensitive, so "Float" fails. On failure t keeps its old value.
bool parseType(const std::string& s, AnimatorController::ParameterType& t) {
    using T = AnimatorController::ParameterType;
    if (s == "float") t = T::Float;
    else if (s == "int") t = T::Int;
    else if (s == "bool") t = T::Bool;
    else if (s == "trigger") t = T::Trigger;
    else return false;
    return true;
}

bool parseMode(const std::string& s, AnimatorController::ConditionMode& m) {
    using M = AnimatorController::ConditionMode;
    if (s == "if") m = M::If;
    else if (s == "ifNot") m = M::IfNot;
    else if (s == "greater") m = M::Greater;
    else if (s == "less") m = M::Less;
    else if (s == "equals") m = M::Equals;
    else if (s == "notEqual") m = M::NotEqual;
    else return false;
    return true;
}

// Checked while loading, so a condition that makes no sense for its parameter fails the whole
// controller. A float takes only greater and less: "equals" on a float is refused, while on an int
// it is accepted. The return after the switch is reached only by a value outside the enum.
bool modeFits(AnimatorController::ConditionMode m, AnimatorController::ParameterType t) {
    using M = AnimatorController::ConditionMode;
    using T = AnimatorController::ParameterType;
    switch (m) {
    case M::If:
    case M::IfNot: return t == T::Bool || t == T::Trigger;
    case M::Greater:
    case M::Less: return t == T::Float || t == T::Int;
    case M::Equals:
    case M::NotEqual: return t == T::Int;
    }
    return false;
}

// Fills clip in place and stops at the first problem, leaving it partly filled; parse then drops
// it. The length is read before the curves and events because their times are checked against it.
bool parseClip(Reader& r, const json& j, const std::string& where, AnimationClip& clip) {
    if (!r.onlyKeys(j, where, {"name", "length", "loop", "curves", "events"})) return false;
    if (!r.string(j, "name", where, clip.name, true)) return false;
    double length = 1;
    if (!r.number(j, "length", where, length, true)) return false;
    if (!(length > 0)) return r.fail(where, "'length' must be above 0");
    clip.length = static_cast<float>(length);
    if (!r.boolean(j, "loop", where, clip.loop)) return false;

    const json* curves = nullptr;
    if (!r.array(j, "curves", where, curves)) return false;
    if (curves) {
        for (size_t i = 0; i < curves->size(); ++i) {
            const json& cj = (*curves)[i];
            const std::string cw = where + ": " + at("curves", i);
            if (!r.onlyKeys(cj, cw, {"path", "property", "keys"})) return false;
            AnimationClip::Curve curve;
            if (!r.string(cj, "path", cw, curve.path, false) || !r.string(cj, "property", cw, curve.property, true))
                return false;
            if (curve.property.empty()) return r.fail(cw, "'property' is empty");
            if (!cj.contains("keys") || !cj["keys"].is_array() || cj["keys"].empty())
                return r.fail(cw, "'keys' must be a non-empty array of [time, value] pairs");
            for (const json& k : cj["keys"]) {
                float t = 0, value = 0;
                if (!k.is_array() || k.size() != 2 || !JsonNumber::toFloat(k[0], t) || !JsonNumber::toFloat(k[1], value))
                    return r.fail(cw, "each key must be [time, value] with finite numbers within float range");
                if (t < 0 || t > clip.length) return r.fail(cw, "key time outside 0..length");
                // Equal times are allowed, which lets a curve hold two values at one moment: times
                // 0, 0.5, 0.5, 1 pass, while 0, 0.5, 0.4 fail. Unlike events, keys are not sorted
                // here, so the file has to list them in order.
                if (!curve.keys.empty() && t < curve.keys.back().time)
                    return r.fail(cw, "key times must not decrease");
                curve.keys.push_back({t, value});
            }
            clip.curves.push_back(std::move(curve));
        }
    }

    const json* events = nullptr;
    if (!r.array(j, "events", where, events)) return false;
    if (events) {
        for (size_t i = 0; i < events->size(); ++i) {
            const json& ej = (*events)[i];
            const std::string ew = where + ": " + at("events", i);
            if (!r.onlyKeys(ej, ew, {"time", "function", "int", "float"})) return false;
            AnimationClip::Event e;
            double t = 0;
            if (!r.number(ej, "time", ew, t, true) || !r.string(ej, "function", ew, e.function, true)) return false;
            if (e.function.empty()) return r.fail(ew, "'function' is empty");
            if (t < 0 || t > clip.length) return r.fail(ew, "'time' outside 0..length");
            e.time = static_cast<float>(t);
            // Both keys would land in the event's single argument field, so at most one may be
            // given. With neither, the argument keeps its initial state.
            if (ej.contains("int") && ej.contains("float")) return r.fail(ew, "give either 'int' or 'float', not both");
            if (ej.contains("int")) {
                if (!ej["int"].is_number_integer()) return r.fail(ew, "'int' must be an integer");
                // JSON integers may be unsigned and too big for int64_t. Read directly,
                // 18446744073709551615 would turn into -1 and pass the range test, so an unsigned
                // value above INT32_MAX is replaced by INT32_MAX + 1, which the next test refuses.
                const int64_t n = ej["int"].is_number_unsigned() && ej["int"].get<uint64_t>() > INT32_MAX
                                      ? int64_t{INT32_MAX} + 1
                                      : ej["int"].get<int64_t>();
                if (n < INT32_MIN || n > INT32_MAX) return r.fail(ew, "'int' is out of range");
                e.argument = static_cast<double>(ej["int"].get<int64_t>());
            } else if (ej.contains("float")) {
                double f = 0;
                if (!r.number(ej, "float", ew, f, true)) return false;
                e.argument = f;
            }
            clip.events.push_back(std::move(e));
        }
        // Events may be listed in any order in the file. The sort is stable so that events at the
        // same time keep their file order: A at 0.5, B at 0.2, C at 0.5 becomes B, A, C.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationClip::Event& a, const AnimationClip::Event& b) { return a.time < b.time; });
    }
    return true;
}

} // namespace

// At most one parameter can match, since parse refuses a second one with the same hash.
int AnimatorController::findParameter(int hash) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// Compares the names themselves, not their hashes, so the result is exact. parse also uses it to
// refuse duplicate names.
int AnimatorController::findState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Writes error only on failure; on success the caller's string is left as it was. Many checks end
// in "return r.fail(...), failed()": the comma operator runs fail first to record the message,
// then failed copies it to error and yields null. In the other order the message would be empty.
std::shared_ptr<const AnimatorController> AnimatorController::parse(const json& j, std::string_view name,
                                                                    std::string_view source, std::string& error) {
    Reader r(source);
    auto c = std::make_shared<AnimatorController>();
    c->name_ = std::string(name);
    auto failed = [&]() -> std::shared_ptr<const AnimatorController> {
        error = r.error();
        return nullptr;
    };
    if (!r.onlyKeys(j, "", {"parameters", "clips", "states", "anyStateTransitions", "defaultState"})) return failed();

    const json* params = nullptr;
    if (!r.array(j, "parameters", "", params)) return failed();
    if (params) {
        for (size_t i = 0; i < params->size(); ++i) {
            const json& pj = (*params)[i];
            const std::string w = at("parameters", i);
            if (!r.onlyKeys(pj, w, {"name", "type", "default"})) return failed();
            Parameter p;
            std::string type;
            if (!r.string(pj, "name", w, p.name, true) || !r.string(pj, "type", w, type, true)) return failed();
            if (p.name.empty()) return r.fail(w, "'name' is empty"), failed();
            if (!parseType(type, p.type)) return r.fail(w, "'type' must be float, int, bool or trigger"), failed();
            p.hash = Animator::StringToHash(p.name);
            // Compares hashes, so two different names with the same hash are refused too, with the
            // same message. The animator's setters can be given a hash alone, which works only if
            // one hash means one parameter.
            if (c->findParameter(p.hash) >= 0) return r.fail(w, "parameter '" + p.name + "' is defined twice"), failed();
            if (pj.contains("default")) {
                const json& d = pj["default"];
                // The default's JSON type must fit the parameter's type: 1 is refused for a bool
                // and 2.5 for an int. Bools and triggers are stored as 1 or 0, the form in which
                // the animator holds its values.
                if (p.type == ParameterType::Bool || p.type == ParameterType::Trigger) {
                    if (!d.is_boolean()) return r.fail(w, "'default' must be true or false"), failed();
                    p.defaultValue = d.get<bool>() ? 1 : 0;
                } else if (p.type == ParameterType::Int) {
                    if (!d.is_number_integer()) return r.fail(w, "'default' must be an integer"), failed();
                    p.defaultValue = static_cast<double>(d.get<int64_t>());
                } else if (!r.number(pj, "default", w, p.defaultValue, true)) {
                    return failed();
                }
            }
            c->parameters_.push_back(std::move(p));
        }
    }

    const json* clips = nullptr;
    if (!r.array(j, "clips", "", clips)) return failed();
    if (clips) {
        for (size_t i = 0; i < clips->size(); ++i) {
            AnimationClip clip;
            if (!parseClip(r, (*clips)[i], at("clips", i), clip)) return failed();
            for (const auto& other : c->clips_)
                if (other.name == clip.name) return r.fail(at("clips", i), "clip '" + clip.name + "' is defined twice"), failed();
            c->clips_.push_back(std::move(clip));
        }
    }

    const json* states = nullptr;
    if (!r.array(j, "states", "", states)) return failed();
    // The default state's index starts at 0, so without this check a controller with no states
    // would carry an index that points at nothing.
    if (!states || states->empty()) return r.fail("", "'states' must list at least one state"), failed();
    // Names first, so transitions may point forward.
    for (size_t i = 0; i < states->size(); ++i) {
        const json& sj = (*states)[i];
        const std::string w = at("states", i);
        if (!r.onlyKeys(sj, w, {"name", "clip", "speed", "transitions"})) return failed();
        State s;
        if (!r.string(sj, "name", w, s.name, true)) return failed();
        if (s.name.empty()) return r.fail(w, "'name' is empty"), failed();
        if (c->findState(s.name) >= 0) return r.fail(w, "state '" + s.name + "' is defined twice"), failed();
        s.hash = Animator::StringToHash(s.name);
        c->states_.push_back(std::move(s));
    }

    // Serves both the states' own lists and the any-state list, and turns names into indices, so
    // the parameters and all state names have to be in c before the first call. A null list means
    // no transitions and is fine.
    auto readTransitions = [&](const json* list, const std::string& where, const char* label,
                               std::vector<Transition>& out) {
        if (!list) return true;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& tj = (*list)[i];
            const std::string w = (where.empty() ? "" : where + ": ") + at(label, i);
            if (!r.onlyKeys(tj, w, {"to", "exitTime", "conditions"})) return false;
            Transition t;
            std::string to;
            if (!r.string(tj, "to", w, to, true)) return false;
            t.to = c->findState(to);
            if (t.to < 0) return r.fail(w, "unknown state '" + to + "'");
            // Presence is kept apart from the value: without the key exitTime stays empty, meaning
            // any time, which differs from an explicit 0. Values above 1 are accepted, as
            // normalised time grows past 1 when a clip loops.
            if (tj.contains("exitTime")) {
                double e = 0;
                if (!r.number(tj, "exitTime", w, e, true)) return false;
                if (e < 0) return r.fail(w, "'exitTime' must not be negative");
                t.exitTime = static_cast<float>(e);
            }
            const json* conds = nullptr;
            if (!r.array(tj, "conditions", w, conds)) return false;
            if (conds) {
                for (size_t k = 0; k < conds->size(); ++k) {
                    const json& cj = (*conds)[k];
                    const std::string cw = w + ": " + at("conditions", k);
                    if (!r.onlyKeys(cj, cw, {"parameter", "mode", "threshold"})) return false;
                    std::string pname, mode;
                    if (!r.string(cj, "parameter", cw, pname, true) || !r.string(cj, "mode", cw, mode, true)) return false;
                    Condition cond;
                    // The lookup goes by hash, so an undefined name could hit a parameter whose
                    // hash happens to be equal. The name comparison that follows turns such a hit
                    // into an error. The index test must stay first, because -1 cannot be used to
                    // index the vector.
                    cond.parameter = c->findParameter(Animator::StringToHash(pname));
                    if (cond.parameter < 0 || c->parameters_[cond.parameter].name != pname)
                        return r.fail(cw, "unknown parameter '" + pname + "'");
                    if (!parseMode(mode, cond.mode))
                        return r.fail(cw, "'mode' must be if, ifNot, greater, less, equals or notEqual");
                    if (!modeFits(cond.mode, c->parameters_[cond.parameter].type))
                        return r.fail(cw, "mode '" + mode + "' does not fit the type of '" + pname + "'");
                    // The threshold is optional in every mode and counts as 0 when left out, so
                    // "greater" without one compares with 0.
                    double th = 0;
                    if (!r.number(cj, "threshold", cw, th, false)) return false;
                    cond.threshold = static_cast<float>(th);
                    t.conditions.push_back(cond);
                }
            }
            out.push_back(std::move(t));
        }
        return true;
    };

    for (size_t i = 0; i < states->size(); ++i) {
        const json& sj = (*states)[i];
        // The first pass added exactly one state per entry, so index i matches in both lists.
        // Nothing is added to states_ from here on, which keeps this reference valid.
        State& s = c->states_[i];
        const std::string w = at("states", i, s.name);
        std::string clipName;
        if (!r.string(sj, "clip", w, clipName, false)) return failed();
        // A missing or empty clip name leaves the index at -1, a state without a clip. Clip names
        // are unique by now, so the loop need not stop at its first match.
        if (!clipName.empty()) {
            for (size_t k = 0; k < c->clips_.size(); ++k)
                if (c->clips_[k].name == clipName) s.clip = static_cast<int>(k);
            if (s.clip < 0) return r.fail(w, "unknown clip '" + clipName + "'"), failed();
        }
        double speed = 1;
        if (!r.number(sj, "speed", w, speed, false)) return failed();
        if (speed < 0) return r.fail(w, "'speed' must not be negative"), failed();
        s.speed = static_cast<float>(speed);
        const json* ts = nullptr;
        if (!r.array(sj, "transitions", w, ts) || !readTransitions(ts, w, "transitions", s.transitions)) return failed();
    }

    const json* any = nullptr;
    if (!r.array(j, "anyStateTransitions", "", any)) return failed();
    if (!readTransitions(any, "", "anyStateTransitions", c->anyState_)) return failed();

    // Without this key the default stays at index 0, the first state listed in the file.
    if (j.contains("defaultState")) {
        std::string d;
        if (!r.string(j, "defaultState", "", d, true)) return failed();
        c->defaultState_ = c->findState(d);
        if (c->defaultState_ < 0) return r.fail("", "unknown default state '" + d + "'"), failed();
    }
    return c;
}

} // namespace kestrune::engine
