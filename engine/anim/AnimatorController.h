#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace kestrune::engine {

// An animation state machine as data: parameters, states playing clips, and transitions with
// conditions on the parameters and an optional exit time. Shared, read-only, by every animator
// that uses it; each animator keeps its own parameter values and play state.
class AnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string name;
        int hash = 0;
        ParameterType type = ParameterType::Float;
        double defaultValue = 0;
    };
    struct Condition {
        int parameter = 0; // index into parameters()
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        int to = 0;                    // index into states()
        std::optional<float> exitTime; // normalised time the state must reach; none = any time
        std::vector<Condition> conditions;
    };
    struct State {
        std::string name;
        int hash = 0;
        int clip = -1;    // index into clips(), -1 for a state without a clip
        float speed = 1;
        std::vector<Transition> transitions;
    };

    // Reads a controller from its JSON form. On bad data returns nullptr and sets `error` to a
    // message naming the source and the field.
    static std::shared_ptr<const AnimatorController> parse(const nlohmann::json& json, std::string_view name,
                                                           std::string_view source, std::string& error);

    const std::string& name() const { return name_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    const std::vector<State>& states() const { return states_; }
    // Tried before the current state's own transitions, from whichever state is playing.
    const std::vector<Transition>& anyStateTransitions() const { return anyState_; }
    int defaultState() const { return defaultState_; }

    // Index of the parameter with this name hash, or -1.
    int findParameter(int hash) const;
    int findState(std::string_view name) const;

private:
    std::string name_;
    std::vector<Parameter> parameters_;
    std::vector<AnimationClip> clips_;
    std::vector<State> states_;
    std::vector<Transition> anyState_;
    int defaultState_ = 0;
};

} // namespace kestrune::engine
