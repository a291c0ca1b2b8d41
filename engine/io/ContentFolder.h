#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune::engine {

// Where the game's read-only data (scenes, templates) lives.
class ContentFolder {
public:
    static constexpr std::size_t defaultMaxBytes = 16u * 1024u * 1024u;

    // $KESTRUNE_CONTENT_DIR if set, else the source tree's content folder, else "./content".
    static std::filesystem::path root();

    // root()/subfolder/(name + extension), e.g. ("templates", "Dust", ".json"). The name comes
    // from data and is checked with SafeName; an unsafe one is logged and gives an empty path.
    static std::filesystem::path resolve(std::string_view subfolder, std::string_view name,
                                         std::string_view extension);

    // The whole file, or nothing (logged as an error naming the file) when it is missing,
    // unreadable or larger than maxBytes.
    static std::optional<std::string> readText(const std::filesystem::path& file,
                                               std::size_t maxBytes = defaultMaxBytes);
};

} // namespace kestrune::engine
