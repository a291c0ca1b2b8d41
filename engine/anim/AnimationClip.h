#pragma once
#include <optional>
#include <string>
#include <vector>

namespace kestrune::engine {

// A timeline: property keys applied while the clip plays, and events that call component
// methods by name when play time passes them.
class AnimationClip {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };
    struct Curve {
        std::string path;      // child path from the animator's object; empty for the object itself
        std::string property;  // e.g. "localPosition.x"; resolved through AnimationProperties
        std::vector<Key> keys; // sorted by time, at least one

        // Linear between keys; the first and last values hold outside them.
        float evaluate(float time) const;
    };
    struct Event {
        float time = 0;
        std::string function;
        std::optional<double> argument; // passed as the int or float the method takes
    };

    std::string name;
    float length = 1; // seconds, > 0
    bool loop = false;
    std::vector<Curve> curves;
    std::vector<Event> events; // sorted by time; equal times keep their file order

    // Play time (seconds since the state began, growing past the end) mapped into the clip.
    float localTime(double playTime) const;
};

} // namespace kestrune::engine
