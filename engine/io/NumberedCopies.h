#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::engine {

// Numbered copies "<base>.1", "<base>.2", ... beside a file, for keeping files that had to be
// set aside (a bad save) without ever overwriting an older copy. New copies are created
// exclusively, so nothing already at a name (a link included) is followed or replaced.
class NumberedCopies {
public:
    // The existing copies, lowest number (oldest) first.
    static std::vector<std::filesystem::path> list(const std::filesystem::path& base);

    // Writes bytes as the next copy and removes the oldest beyond keep. The copy's path, or
    // empty with error set.
    static std::filesystem::path add(const std::filesystem::path& base, std::string_view bytes, int keep,
                                     std::string& error);

    // Moves file (a regular file) to the next copy's name instead, for a file too large to copy.
    static std::filesystem::path moveIn(const std::filesystem::path& base, const std::filesystem::path& file,
                                        int keep, std::string& error);
};

} // namespace kestrune::engine
