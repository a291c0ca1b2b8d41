/*
 * Keeps set-aside files under rising numbers, with the folder itself as the only record: each call
 * scans it again, so no count is held in memory. Adding and moving both take the highest number
 * found plus one, claim that name with a call that fails if it exists, and then drop the oldest
 * copies.
 */
#include "engine/io/NumberedCopies.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <system_error>

#include "engine/io/RegularFile.h"

namespace kestrune::engine {
namespace fs = std::filesystem;
namespace {

// The number of "<base>.<n>", or 0 when name is not a copy of base.
long numberOf(std::string_view name, std::string_view base) {
    // The name must be longer than base plus the dot, so "save.json." without a number is refused.
    if (name.size() <= base.size() + 1 || name.substr(0, base.size()) != base || name[base.size()] != '.') return 0;
    const std::string_view digits = name.substr(base.size() + 1);
    // Nine digits fit even a 32-bit long.
    if (digits.size() > 9) return 0;
    long n = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole tail must be digits: "7x" stops early at the x, and "-7" fails n > 0.
    return r.ec == std::errc() && r.ptr == digits.data() + digits.size() && n > 0 ? n : 0;
}

std::vector<std::pair<long, fs::path>> numbered(const fs::path& base) {
    std::vector<std::pair<long, fs::path>> out;
    const std::string name = base.filename().string();
    const fs::path folder = base.parent_path().empty() ? fs::path(".") : base.parent_path();
    std::error_code ec;
    // A folder that is missing or cannot be read yields an empty or shorter list, not an
    // exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (const long n = numberOf(it->path().filename().string(), name); n > 0) out.emplace_back(n, it->path());
    }
    // Sorts by number, so copy 2 comes before copy 10, which sorting by text would reverse.
    std::sort(out.begin(), out.end());
    return out;
}

fs::path nameFor(const fs::path& base, long n) {
    fs::path p = base;
    p += "." + std::to_string(n);
    return p;
}

// With keep 3 and five copies, i + 3 < 5 holds for i = 0 and 1, so the two lowest numbers go. A
// keep below 1 counts as 1, which spares the highest.
void prune(const fs::path& base, int keep) {
    auto copies = numbered(base);
    for (std::size_t i = 0; i + static_cast<std::size_t>(std::max(keep, 1)) < copies.size(); ++i)
        ::unlink(copies[i].second.c_str()); // never follows a link
}

} // namespace

std::vector<fs::path> NumberedCopies::list(const fs::path& base) {
    std::vector<fs::path> out;
    for (auto& [n, p] : numbered(base)) out.push_back(p);
    return out;
}

fs::path NumberedCopies::add(const fs::path& base, std::string_view bytes, int keep, std::string& error) {
    const auto copies = numbered(base);
    // Gaps are not refilled: with copies 1 and 4 the next is 5, so number order stays age order.
    long next = copies.empty() ? 1 : copies.back().first + 1;
    // Another process may take a number at the same moment: the exclusive create tells, try the next.
    for (int attempt = 0; attempt < 16; ++attempt, ++next) {
        const fs::path target = nameFor(base, next);
        if (RegularFile::writeNew(target, bytes, error)) {
            prune(base, keep);
            return target;
        }
        // Nothing at the name means it was not taken, so another number would not help; error
        // already holds the reason from writeNew.
        if (!fs::is_symlink(target) && !fs::exists(target)) return {};
    }
    return {};
}

fs::path NumberedCopies::moveIn(const fs::path& base, const fs::path& file, int keep, std::string& error) {
    const auto copies = numbered(base);
    long next = copies.empty() ? 1 : copies.back().first + 1;
    for (int attempt = 0; attempt < 16; ++attempt, ++next) {
        const fs::path target = nameFor(base, next);
        std::error_code ec;
        // symlink_status looks at the link itself, so a dangling link also counts as a taken name.
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        // A hard link never replaces an existing name; the original goes once the copy is in place.
        if (::link(file.c_str(), target.c_str()) == 0) {
            ::unlink(file.c_str());
            prune(base, keep);
            return target;
        }
        if (errno != EEXIST) {
            error = "cannot move " + RegularFile::escaped(file.string()) + " aside: " +
                    std::system_category().message(errno);
            return {};
        }
    }
    error = "cannot move " + RegularFile::escaped(file.string()) + " aside: no free name";
    return {};
}

} // namespace kestrune::engine
