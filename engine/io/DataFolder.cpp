#include "engine/io/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/io/SafeName.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <system_error>

namespace kestrune::engine {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path>& overrideFolder() {
    static std::optional<fs::path> folder;
    return folder;
}

// SDL's path ends in a separator; strip it so the folder compares equal to a plain path.
fs::path withoutTrailingSeparator(fs::path p) {
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) return p.parent_path();
    return p;
}

const char* nonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

fs::path fallbackFolder() {
    fs::path base;
    if (const char* xdg = nonEmptyEnv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else if (const char* home = nonEmptyEnv("HOME")) {
        base = fs::path(home) / ".local" / "share";
    } else {
        Log::error("no private data folder: SDL gives none and neither XDG_DATA_HOME nor HOME is set");
        return {};
    }
    // Same layout as SDL's own (<base>/<org>/<app>), so a save is found whichever way the folder was found.
    fs::path folder = base / "Kestrune" / "Kestrune";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::error("cannot create data folder " + folder.string() + ": " + ec.message());
    return folder;
}

// The XDG rules ignore an empty or relative XDG_DATA_HOME; SDL would take it as it is (an
// empty one puts the folder at the file-system root), so then SDL is not asked.
bool xdgDataHomeUnusable() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    return xdg != nullptr && (*xdg == '\0' || !fs::path(xdg).is_absolute());
}

} // namespace

fs::path DataFolder::path() {
    if (overrideFolder()) return *overrideFolder();
    if (xdgDataHomeUnusable()) return fallbackFolder();
    if (char* pref = SDL_GetPrefPath("Kestrune", "Kestrune")) {
        fs::path folder = withoutTrailingSeparator(fs::path(pref));
        SDL_free(pref);
        return folder;
    }
    return fallbackFolder();
}

void DataFolder::setOverride(const fs::path& folder) {
    if (folder.empty()) overrideFolder().reset();
    else overrideFolder() = folder;
}

void DataFolder::clearOverride() { overrideFolder().reset(); }

fs::path DataFolder::file(std::string_view name) {
    if (!SafeName::isValid(name)) {
        Log::error("data folder: unsafe file name " + SafeName::quoted(name));
        return {};
    }
    const fs::path folder = path();
    if (folder.empty()) return {};
    return folder / fs::path(std::string(name));
}

} // namespace kestrune::engine
