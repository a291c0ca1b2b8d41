#pragma once
#include <string>
#include <string_view>

namespace kestrune::engine {

// Checks a single file or template name that comes from data before it is joined to a folder,
// so scene data cannot reach outside the folder it names files in.
class SafeName {
public:
    static constexpr std::size_t maxLength = 128;

    // Non-empty, at most maxLength characters, printable ASCII only, no path separator,
    // and not starting with '.' (which also rules out "." and "..").
    static bool isValid(std::string_view name);

    // The name made safe to print in a log: quoted, non-printable bytes as \xNN, long names cut.
    static std::string quoted(std::string_view name);
};

} // namespace kestrune::engine
