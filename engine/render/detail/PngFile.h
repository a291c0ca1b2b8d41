#pragma once
#include <filesystem>
#include <string>

struct SDL_Surface;

namespace kestrune::engine {

// Writes a picture as a PNG file: encoded in memory first, then written through a temporary
// file that replaces the target only when complete, so a full disk gives an error and never a
// partial or empty picture.
class PngFile {
public:
    static bool write(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);
};

} // namespace kestrune::engine
