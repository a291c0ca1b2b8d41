#pragma once
#include <filesystem>
#include <string_view>

namespace kestrune::engine {

// The application's private, writable data folder (saves live here).
class DataFolder {
public:
    // The override if set, else SDL's preference path for Kestrune (created on demand), else
    // $XDG_DATA_HOME/Kestrune/Kestrune or ~/.local/share/Kestrune/Kestrune
    // (the layout SDL uses). Empty only if no folder can be found.
    static std::filesystem::path path();

    // For the headless runner's --save-dir and for tests. An empty path clears the override.
    static void setOverride(const std::filesystem::path& folder);
    static void clearOverride();

    // The folder joined with a plain file name. An unsafe name (see SafeName) is logged as an
    // error and gives an empty path.
    static std::filesystem::path file(std::string_view name);
};

} // namespace kestrune::engine
