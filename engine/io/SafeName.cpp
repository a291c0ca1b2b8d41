/*
 * Filters names by an allow-list of printable ASCII and renders refused ones for messages, with
 * one shared test for what is printable.
 */
#include "engine/io/SafeName.h"

#include <cstdio>

namespace kestrune::engine {
namespace {

// The cast matters where char is signed: bytes from 0x80 up would otherwise be negative. 0x7f is
// DEL, a control character.
bool printable(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u < 0x7f;
}

} // namespace

bool SafeName::isValid(std::string_view name) {
    if (name.empty() || name.size() > maxLength) return false;
    if (name.front() == '.') return false;
    for (char c : name) {
        if (!printable(c) || c == '/' || c == '\\') return false;
    }
    return true;
}

std::string SafeName::quoted(std::string_view name) {
    constexpr std::size_t shown = 64;
    std::string out = "\"";
    for (std::size_t i = 0; i < name.size() && i < shown; ++i) {
        const char c = name[i];
        // Quotes and backslashes are escaped too, so the closing quote is unmistakable.
        if (printable(c) && c != '"' && c != '\\') {
            out += c;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(c));
            out += buf;
        }
    }
    if (name.size() > shown) out += "...";
    out += '"';
    return out;
}

} // namespace kestrune::engine
