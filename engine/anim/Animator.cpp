/*
 * Plays the states of a shared, read-only controller on one object. Binding a controller resolves
 * its curves and fills the parameter values; each advance then moves the play time, writes the
 * curves, fires the events passed, and takes at most one transition. Game code called by an event
 * can change the animator in the middle of that, so changeSerial_ is raised on each bind and state
 * entry, and advance gives up the rest of its frame when the number has moved. Parameter values,
 * curve bindings and the current state are all indexes into the bound controller and are rebuilt
 * together.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationProperties.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"

namespace kestrune::engine {
namespace {

// A frame long enough to cross many loops fires the events of the last few only.
constexpr long long kMaxLoopsPerFrame = 8;

// The cast relies on Kind and ParameterType numbering their types alike; a type added to one must
// take the same number in the other.
AnimatorController::ParameterType typeOf(int kind) {
    return static_cast<AnimatorController::ParameterType>(kind);
}

} // namespace

void Animator::describe(ComponentType<Animator>& t) {
    t.field("controller", &Animator::controllerName_);
    t.field("speed", &Animator::speed_);
    KESTRUNE_FIELD(t, keepStateOnDisable);
}

KESTRUNE_COMPONENT(Animator, t) { Animator::describe(t); }

void Animator::onCreate() {
    if (auto* system = world().system<AnimationSystem>()) system->add(*this);
    // A controller set before this call stays, even an empty one, since bound_ is true after any
    // bind.
    if (!bound_ && !controllerName_.empty()) setController(controllerName_);
}

void Animator::onDisable() { wasDisabled_ = true; }

void Animator::onEnable() {
    // The first enable follows no disable and must not reset what was set up before it.
    if (!wasDisabled_) return;
    wasDisabled_ = false;
    if (keepStateOnDisable || !controller_) return;
    const auto& parameters = controller_->parameters();
    // Parameters go back to their defaults along with the state, so a trigger left set before the
    // disable does not fire afterwards.
    for (size_t i = 0; i < parameters.size(); ++i) values_[i] = parameters[i].defaultValue;
    enterState(controller_->defaultState());
}

void Animator::setController(std::string_view name) {
    std::string owned(name); // `name` may view controllerName_ itself
    controllerName_ = std::move(owned);
    if (controllerName_.empty()) {
        bind(nullptr);
        return;
    }
    bind(world().serviceOrDefault<AnimatorControllerLibrary>().get(controllerName_));
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    if (controller) controllerName_ = controller->name();
    bind(std::move(controller));
}

// Drops everything tied to the old controller before taking the new one; null leaves the animator
// idle with state -1. The serial is raised even then, which stops an event loop that is running on
// the old controller.
void Animator::bind(std::shared_ptr<const AnimatorController> controller) {
    bound_ = true;
    ++changeSerial_;
    controller_ = std::move(controller);
    values_.clear();
    bindings_.clear();
    clipBindingStart_.clear();
    state_ = -1;
    time_ = 0;
    entered_ = false;
    if (!controller_) return;

    for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
    for (const auto& clip : controller_->clips()) {
        // Bindings of all clips lie in one flat list. With clips of 2 and 3 curves the starts are
        // 0 and 2, so the second curve of the second clip is bindings_[3].
        clipBindingStart_.push_back(static_cast<uint32_t>(bindings_.size()));
        for (const auto& curve : clip.curves) {
            Transform* target = curve.path.empty() ? &transform() : transform().find(curve.path);
            std::unique_ptr<AnimationPropertyBinding> b;
            if (target) b = AnimationProperties::bind(target->gameObject(), curve.property);
            if (!b)
                Log::warningOnce("anim-curve:" + controller_->name() + ":" + clip.name + ":" + curve.path + ":" + curve.property,
                                 "animator on '" + StateDump::pathOf(gameObject()) + "': clip '" + clip.name +
                                     "' of controller '" + controller_->name() + "' keys " +
                                     (target ? "an unknown property '" + curve.property + "'"
                                             : "a missing child '" + curve.path + "'") +
                                     "; that curve is skipped");
            // A curve that did not resolve still takes a slot, as null; otherwise the curves after
            // it would write through the wrong bindings.
            bindings_.push_back(std::move(b));
        }
    }
    enterState(controller_->defaultState());
}

// Entering the current state again counts as a change too: time restarts at 0. entered_ makes the
// next advance include events placed exactly at time 0.
void Animator::enterState(int state) {
    state_ = state;
    time_ = 0;
    entered_ = true;
    ++changeSerial_;
}

// ---- parameters ------------------------------------------------------------------------------

int Animator::lookup(int hash, std::string_view name, Kind kind) const {
    if (!controller_) {
        reportUnknown(hash, name, "no controller");
        return -1;
    }
    // The index serves both parameters() and values_, which bind fills in the same order.
    const int i = controller_->findParameter(hash);
    if (i < 0) {
        reportUnknown(hash, name, "unknown");
        return -1;
    }
    if (controller_->parameters()[i].type != typeOf(static_cast<int>(kind))) {
        reportUnknown(hash, name, "type");
        return -1;
    }
    return i;
}

void Animator::reportUnknown(int hash, std::string_view name, const char* why) const {
    // One warning per hash and animator, whatever the reason, so a write repeated every frame does
    // not flood the log.
    for (int h : reportedParameters_)
        if (h == hash) return;
    reportedParameters_.push_back(hash);
    const std::string what = name.empty() ? "hash " + std::to_string(hash) : "'" + std::string(name) + "'";
    const std::string where = "animator on '" + StateDump::pathOf(gameObject()) + "'";
    if (std::string_view(why) == "no controller")
        Log::warning(where + " has no controller; parameter " + what + " is ignored");
    else if (std::string_view(why) == "type")
        Log::warning(where + ": parameter " + what + " of controller '" + controller_->name() +
                     "' has another type; the write is ignored");
    else
        Log::warning(where + ": controller '" + controller_->name() + "' has no parameter " + what +
                     "; it is ignored");
}

void Animator::setValue(int hash, std::string_view name, Kind kind, double value) {
    const int i = lookup(hash, name, kind);
    if (i < 0) return;
    // Floats are stored at float precision, so conditions compare the same number that getFloat
    // returns: 0.1 is held as about 0.100000001.
    values_[static_cast<size_t>(i)] = kind == Kind::Float ? static_cast<double>(static_cast<float>(value)) : value;
}

// The getters neither warn nor check the type: an unknown parameter or a missing controller reads
// as 0 or false, and getInteger on a float holding 2.7 gives 2.
float Animator::getFloat(int hash) const {
    const int i = controller_ ? controller_->findParameter(hash) : -1;
    return i < 0 ? 0.0f : static_cast<float>(values_[static_cast<size_t>(i)]);
}

int Animator::getInteger(int hash) const {
    const int i = controller_ ? controller_->findParameter(hash) : -1;
    return i < 0 ? 0 : static_cast<int>(values_[static_cast<size_t>(i)]);
}

bool Animator::getBool(int hash) const {
    const int i = controller_ ? controller_->findParameter(hash) : -1;
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

bool Animator::hasParameter(int hash) const { return controller_ && controller_->findParameter(hash) >= 0; }

// ---- state -----------------------------------------------------------------------------------

const std::string& Animator::currentStateName() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return controller_ && state_ >= 0 ? controller_->states()[static_cast<size_t>(state_)].name : none;
}

int Animator::currentStateHash() const {
    return controller_ && state_ >= 0 ? controller_->states()[static_cast<size_t>(state_)].hash : 0;
}

float Animator::clipLength(int state) const {
    const int clip = controller_->states()[static_cast<size_t>(state)].clip;
    // A state without a clip counts as one second long, so its normalized time and exit times are
    // plain seconds of play time.
    return clip >= 0 ? controller_->clips()[static_cast<size_t>(clip)].length : 1.0f;
}

float Animator::normalizedTime() const {
    if (!controller_ || state_ < 0) return 0;
    // Not wrapped: 3 seconds into a 2 second clip gives 1.5, for looping clips as well.
    return static_cast<float>(time_ / clipLength(state_));
}

// ---- play ------------------------------------------------------------------------------------

void Animator::advance(float deltaTime) {
    if (!controller_ || state_ < 0) return;
    const AnimatorController::State& st = controller_->states()[static_cast<size_t>(state_)];
    const double rate = static_cast<double>(speed_) * st.speed;
    // Written as negations so that NaN stops here too. A frozen animator writes no curves, fires
    // no events and takes no transitions.
    if (!(rate > 0) || !(deltaTime > 0)) return;

    // Keeps the controller alive should an event replace it.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    const double from = time_;
    time_ += deltaTime * rate;
    applyCurves(st.clip, time_);
    if (st.clip >= 0) {
        const bool includeFrom = entered_;
        // Cleared before the events run, because an event that enters a state sets it again for
        // that state's first advance; clearing it afterwards would lose the new state's events at
        // time 0.
        entered_ = false;
        // After such a change, from and st belong to the state that was left, so no transition may
        // be judged with them.
        if (!fireEvents(controller_->clips()[static_cast<size_t>(st.clip)], from, time_, includeFrom)) return;
    }
    entered_ = false;
    takeTransitions(from);
}

void Animator::applyCurves(int clip, double playTime) {
    if (clip < 0) return;
    const AnimationClip& c = controller_->clips()[static_cast<size_t>(clip)];
    if (c.curves.empty()) return;
    const float t = c.localTime(playTime);
    const uint32_t start = clipBindingStart_[static_cast<size_t>(clip)];
    // Null marks a curve that bind could not resolve.
    for (size_t i = 0; i < c.curves.size(); ++i)
        if (AnimationPropertyBinding* b = bindings_[start + i].get()) b->apply(c.curves[i].evaluate(t));
}

// Fires the events whose absolute play time lies after from and up to to, so an event on a frame
// boundary fires once. includeFrom closes the lower end for the first advance of a state. Returns
// false when an event changed the animator and the caller must stop.
bool Animator::fireEvents(const AnimationClip& clip, double from, double to, bool includeFrom) {
    if (clip.events.empty()) return true;
    const uint64_t serial = changeSerial_;
    const double length = clip.length;
    auto due = [&](double at) { return (at > from || (includeFrom && at >= from)) && at <= to; };
    auto fireCycle = [&](double base) {
        for (const auto& e : clip.events) {
            if (!due(base + e.time)) continue;
            // A missing method is only reported; the remaining events still fire. The clip and e
            // outlive a controller swap thanks to the pointer kept in advance.
            dispatch(e, &clip);
            // An event that froze, switched off or re-routed the animator ends its frame here.
            if (changeSerial_ != serial || !(speed_ > 0) || !isActiveAndEnabled() || isDestroying()) return false;
        }
        return true;
    };
    if (!clip.loop) return from > length ? true : fireCycle(0);
    // With length 1, going from 0.9 to 1.3 visits loops 0 and 1; an event at 0.25 is skipped at
    // 0.25 and fires at 1.25.
    long long first = static_cast<long long>(std::floor(from / length));
    const long long last = static_cast<long long>(std::floor(to / length));
    // Going from 0 to 20 with length 1 starts at loop 12 and drops the events before it.
    if (last - first > kMaxLoopsPerFrame) first = last - kMaxLoopsPerFrame;
    for (long long k = first; k <= last; ++k)
        if (!fireCycle(static_cast<double>(k) * length)) return false;
    return true;
}

bool Animator::dispatch(const AnimationClip::Event& event, const AnimationClip* clip) {
    if (ComponentRegistry::instance().invoke(gameObject(), event.function, event.argument)) return true;
    reportMissingMethod(event.function, clip);
    return false;
}

// Calls a method as a clip event would, but outside any clip, so the warning names none.
bool Animator::fireEvent(std::string_view function, std::optional<double> argument) {
    if (ComponentRegistry::instance().invoke(gameObject(), function, argument)) return true;
    reportMissingMethod(function, nullptr);
    return false;
}

void Animator::reportMissingMethod(std::string_view function, const AnimationClip* clip) {
    // Reported once per method name, whichever clip asked for it.
    for (const auto& f : reportedMethods_)
        if (f == function) return;
    reportedMethods_.emplace_back(function);
    const std::string path = StateDump::pathOf(gameObject());
    Log::warning("animation event '" + std::string(function) + "'" +
                         (clip ? " of clip '" + clip->name + "' (controller '" + controller_->name() + "')" : "") +
                         " on '" + path + "': no component of the object registered a method of that name");
}

// All conditions must hold; a transition without any passes and then depends on its exit time
// alone.
bool Animator::conditionsHold(const AnimatorController::Transition& t) const {
    using M = AnimatorController::ConditionMode;
    for (const auto& c : t.conditions) {
        const double v = values_[static_cast<size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
        case M::If: ok = v != 0; break;
        case M::IfNot: ok = v == 0; break;
        case M::Greater: ok = v > c.threshold; break;
        case M::Less: ok = v < c.threshold; break;
        // Equality compares whole numbers, cutting off fractions: 2.9 equals 2.
        case M::Equals: ok = static_cast<int>(v) == static_cast<int>(c.threshold); break;
        case M::NotEqual: ok = static_cast<int>(v) != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Exit time is counted in clip lengths, and from is the play time before this advance. Without an
// exit time the transition is always open.
bool Animator::exitTimeReached(const AnimatorController::Transition& t, double from) const {
    if (!t.exitTime) return true;
    const double length = clipLength(state_);
    const double now = time_ / length;
    const double before = from / length;
    const double exit = *t.exitTime;
    if (now < exit) return false;
    const auto& st = controller_->states()[static_cast<size_t>(state_)];
    const bool loops = st.clip >= 0 && controller_->clips()[static_cast<size_t>(st.clip)].loop;
    // Below 1 on a looping clip, the exit point comes round once per loop.
    if (exit >= 1 || !loops || before < exit) return true;
    const double fracNow = now - std::floor(now);
    const double fracBefore = before - std::floor(before);
    // Open from the exit point to the end of each loop, or when the frame stepped over that
    // stretch. With exit 0.75, going from 1.7 to 2.1 passes 1.75 and counts; going from 0.9 to 1.2
    // does not.
    return fracNow >= exit || (std::floor(now) > std::floor(before) && fracBefore < exit);
}

bool Animator::takeTransitions(double from) {
    auto take = [&](const AnimatorController::Transition& t) {
        // Only triggers named by the transition taken are used up; others stay set until a
        // transition of their own is taken.
        for (const auto& c : t.conditions)
            if (controller_->parameters()[static_cast<size_t>(c.parameter)].type ==
                AnimatorController::ParameterType::Trigger)
                values_[static_cast<size_t>(c.parameter)] = 0;
        enterState(t.to);
        // Shows the first pose of the new state in this frame already; its events wait for the
        // next advance.
        applyCurves(controller_->states()[static_cast<size_t>(t.to)].clip, 0);
    };
    for (const auto& t : controller_->anyStateTransitions()) {
        // Without this, an any-state transition whose condition stays true would restart its own
        // target every frame. A state's own transitions below may lead back to itself.
        if (t.to == state_) continue;
        if (exitTimeReached(t, from) && conditionsHold(t)) {
            take(t);
            return true;
        }
    }
    for (const auto& t : controller_->states()[static_cast<size_t>(state_)].transitions) {
        if (exitTimeReached(t, from) && conditionsHold(t)) {
            take(t);
            return true;
        }
    }
    return false;
}

} // namespace kestrune::engine
