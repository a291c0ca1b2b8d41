#pragma once
#include <string>

#include "engine/core/InputSource.h"

namespace kestrune::engine {

// Passes a live input source through and writes down what it fed, as an input script that the runner
// plays back the same: key presses and releases by their names, a pointer going down as a touch at its
// screen point (a drag is kept as its first point). Frame numbers start at 0, as the scripted source's do.
class InputRecorder : public InputSource {
public:
    explicit InputRecorder(InputSource& live) : live_(live) {}
    void poll(World& world) override;

    // Adds a comment line ("# text") to the script before the next frame's events.
    void comment(const std::string& text) { text_ += "# " + text + "\n"; }
    // The script so far, one event a line, with a header line saying what it is.
    const std::string& text() const { return text_; }
    // Frames polled so far.
    int frames() const { return frame_; }

private:
    InputSource& live_;
    std::string text_ = "# recorded input: FRAME ACTION NAME [ARGS]\n";
    int frame_ = 0;
};

} // namespace kestrune::engine
