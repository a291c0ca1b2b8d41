/*
 * Locates content files and loads their text. A path is built from the root folder and a checked
 * name, then readText loads it up to a size cap. Failures are logged here and come back as an
 * empty path or nullopt, so callers must test the result.
 */
#include "engine/io/ContentFolder.h"

#include "engine/core/Log.h"
#include "engine/io/RegularFile.h"
#include "engine/io/SafeName.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace kestrune::engine {
namespace fs = std::filesystem;

fs::path ContentFolder::root() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("KESTRUNE_CONTENT_DIR"); dir != nullptr && *dir != '\0') return fs::path(dir);
#ifdef KESTRUNE_SOURCE_DIR
    return fs::path(KESTRUNE_SOURCE_DIR) / "content";
#else
    return fs::path(".") / "content";
#endif
}

fs::path ContentFolder::resolve(std::string_view subfolder, std::string_view name, std::string_view extension) {
    if (!SafeName::isValid(name)) {
        Log::error("content folder: unsafe name " + SafeName::quoted(name) + " in " + std::string(subfolder));
        return {};
    }
    return root() / fs::path(std::string(subfolder)) / fs::path(std::string(name) + std::string(extension));
}

std::optional<std::string> ContentFolder::readText(const fs::path& file, std::size_t maxBytes) {
    // Only a regular file, up to the cap: a folder, a FIFO or a device is refused, never read.
    RegularFile::ReadResult r = RegularFile::read(file, maxBytes, RegularFile::Links::Follow);
    if (!r.ok()) {
        Log::error("cannot read " + r.message);
        return std::nullopt;
    }
    // r.text is a member, not a whole local variable, so without the move it would be copied.
    return std::move(r.text);
}

} // namespace kestrune::engine
