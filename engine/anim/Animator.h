#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPropertyBinding.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace kestrune::engine {

template <class T>
class ComponentType;
class AnimationSystem;

// Plays an animation state machine on its object: parameters set by name or name hash choose
// the state through the controller's transitions; the state's clip writes its property keys and
// calls component methods by name at its events. The controller is content/animations/<name>.json,
// named by the scene field "controller".
//
//     static const int kSpeed = Animator::StringToHash("Speed");
//     animator->setFloat(kSpeed, 2.5f);
//
// Parameters the controller does not have are ignored (logged once per animator and name).
// Speed 0 holds the state: no time passes, no event fires and no transition is taken.
// Switching the animator (or its object) off and on again starts it over from the default state
// with the default parameter values, unless keepStateOnDisable is set.
class Animator : public Component {
public:
    bool keepStateOnDisable = false;

    // FNV-1a of the name: stable across runs and builds.
    static constexpr int StringToHash(std::string_view name) {
        uint32_t h = 2166136261u;
        for (char c : name) {
            h ^= static_cast<unsigned char>(c);
            h *= 16777619u;
        }
        return static_cast<int>(h);
    }

    void setFloat(std::string_view name, float value) { setValue(StringToHash(name), name, Kind::Float, value); }
    void setFloat(int hash, float value) { setValue(hash, {}, Kind::Float, value); }
    void setInteger(std::string_view name, int value) { setValue(StringToHash(name), name, Kind::Int, value); }
    void setInteger(int hash, int value) { setValue(hash, {}, Kind::Int, value); }
    void setBool(std::string_view name, bool value) { setValue(StringToHash(name), name, Kind::Bool, value ? 1 : 0); }
    void setBool(int hash, bool value) { setValue(hash, {}, Kind::Bool, value ? 1 : 0); }
    void setTrigger(std::string_view name) { setValue(StringToHash(name), name, Kind::Trigger, 1); }
    void setTrigger(int hash) { setValue(hash, {}, Kind::Trigger, 1); }
    void resetTrigger(std::string_view name) { setValue(StringToHash(name), name, Kind::Trigger, 0); }
    void resetTrigger(int hash) { setValue(hash, {}, Kind::Trigger, 0); }

    // 0 / false for a parameter the controller does not have.
    float getFloat(std::string_view name) const { return getFloat(StringToHash(name)); }
    float getFloat(int hash) const;
    int getInteger(std::string_view name) const { return getInteger(StringToHash(name)); }
    int getInteger(int hash) const;
    bool getBool(std::string_view name) const { return getBool(StringToHash(name)); }
    bool getBool(int hash) const;
    bool hasParameter(int hash) const;

    float speed() const { return speed_; }
    // Negative speeds hold the state like 0.
    void setSpeed(float speed) { speed_ = speed; }

    const std::string& controllerName() const { return controllerName_; }
    // Loads content/animations/<name>.json (once per world) and starts its default state.
    void setController(std::string_view name);
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Empty without a controller.
    const std::string& currentStateName() const;
    int currentStateHash() const;
    bool isInState(std::string_view name) const { return currentStateName() == name; }
    // Time in the state over its clip's length; grows past 1 as a looping clip repeats.
    float normalizedTime() const;
    // Seconds of clip time since the state began (scaled by the speeds).
    double stateTime() const { return time_; }

    // Calls the method on the object's components as a clip event would (tests, tools).
    // False, logged once per method, when no component of the object registered it.
    bool fireEvent(std::string_view function, std::optional<double> argument = std::nullopt);

    // One frame of play; the animation system calls it after the frame updates.
    void advance(float deltaTime);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    static void describe(ComponentType<Animator>& type);

private:
    enum class Kind { Float, Int, Bool, Trigger };

    void setValue(int hash, std::string_view name, Kind kind, double value);
    int lookup(int hash, std::string_view name, Kind kind) const;
    void reportUnknown(int hash, std::string_view name, const char* why) const;
    void bind(std::shared_ptr<const AnimatorController> controller);
    void enterState(int state);
    void applyCurves(int clip, double playTime);
    // False when an event changed the animator under it (controller, state, or switched it off).
    bool fireEvents(const AnimationClip& clip, double from, double to, bool includeFrom);
    bool dispatch(const AnimationClip::Event& event, const AnimationClip* clip);
    void reportMissingMethod(std::string_view function, const AnimationClip* clip);
    bool conditionsHold(const AnimatorController::Transition& t) const;
    bool exitTimeReached(const AnimatorController::Transition& t, double from) const;
    bool takeTransitions(double from);
    float clipLength(int state) const;

    std::string controllerName_;
    float speed_ = 1;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<double> values_; // per parameter: the float, int or 0/1, each held exactly
    std::vector<std::unique_ptr<AnimationPropertyBinding>> bindings_; // per curve, clip after clip
    std::vector<uint32_t> clipBindingStart_;
    int state_ = -1;
    double time_ = 0;
    bool entered_ = false; // events at time 0 of the state still due
    uint64_t changeSerial_ = 0;
    bool bound_ = false;
    bool wasDisabled_ = false;
    mutable std::vector<int> reportedParameters_;
    std::vector<std::string> reportedMethods_;
};

} // namespace kestrune::engine
