#include "engine/io/ContentFolder.h"

#include "engine/core/Log.h"
#include "engine/io/SafeName.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace kestrune::engine {
namespace fs = std::filesystem;

fs::path ContentFolder::root() {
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
    const std::string name = file.string();
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Log::error("cannot read " + name + ": " + (ec ? ec.message() : std::string("not a regular file")));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::error("cannot read " + name + ": cannot open");
        return std::nullopt;
    }
    std::string text;
    char buffer[64 * 1024];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxBytes) {
            Log::error("cannot read " + name + ": larger than the limit of " + std::to_string(maxBytes) + " bytes");
            return std::nullopt;
        }
    }
    if (in.bad()) {
        Log::error("cannot read " + name + ": read failed");
        return std::nullopt;
    }
    return text;
}

} // namespace kestrune::engine
