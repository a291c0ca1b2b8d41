/*
 * Turns a parsed script into one line of text: it walks the events in order, formats each by its
 * kind into a shared buffer and joins the pieces with "; ".
 */
#pragma once
#include "engine/input/InputScript.h"
#include "engine/input/KeyNames.h"

#include <cstdio>
#include <string>

namespace kestrune::engine::test {

// Writes parsed events as short text ("10 key+ lctrl; 11 key- lctrl") so tests compare whole
// event lists at a glance.
inline std::string scriptText(const InputScript& script) {
    std::string out;
    char buffer[96];
    for (const InputScript::Event& e : script.events()) {
        if (!out.empty()) out += "; ";
        // Events count pads from 0 but script text counts from 1, so pad 0 is written as "pad1".
        const int pad = e.pad + 1;
        switch (e.kind) {
        case InputScript::Kind::KeyPress:
        case InputScript::Kind::KeyRelease:
            // The name is a string_view, which need not end in a null character as %s requires, so
            // it is copied into a std::string that lives until the call returns.
            std::snprintf(buffer, sizeof buffer, "%d key%c %s", e.frame,
                          e.kind == InputScript::Kind::KeyPress ? '+' : '-',
                          std::string(KeyNames::name(e.key)).c_str());
            break;
        case InputScript::Kind::PadPress:
            // %g drops trailing zeros, so an offset of 40.0 reads "40".
            std::snprintf(buffer, sizeof buffer, "%d pad%d+ %g,%g", e.frame, pad, e.position.x, e.position.y);
            break;
        case InputScript::Kind::PadRelease: std::snprintf(buffer, sizeof buffer, "%d pad%d-", e.frame, pad); break;
        case InputScript::Kind::PointerDown:
        case InputScript::Kind::PointerUp:
            std::snprintf(buffer, sizeof buffer, "%d ptr%c %g,%g", e.frame,
                          e.kind == InputScript::Kind::PointerDown ? '+' : '-', e.position.x, e.position.y);
            break;
        }
        out += buffer;
    }
    return out;
}

} // namespace kestrune::engine::test
