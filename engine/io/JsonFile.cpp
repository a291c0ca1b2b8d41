#include "engine/io/JsonFile.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace kestrune::engine {
namespace fs = std::filesystem;
namespace {

using Status = JsonReadResult::Status;

JsonReadResult failure(Status status, std::string message) {
    return JsonReadResult{status, nlohmann::json(), std::move(message)};
}

std::string errnoText(int code) { return std::system_category().message(code); }

bool writeAll(int fd, std::string_view text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a failure here does not undo the write, so it is not reported.
void syncFolder(const fs::path& folder) {
    const fs::path dir = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

JsonFile::BeforeReplaceHook& beforeReplaceHook() {
    static JsonFile::BeforeReplaceHook hook;
    return hook;
}

} // namespace

void JsonFile::setBeforeReplaceHook(BeforeReplaceHook hook) { beforeReplaceHook() = std::move(hook); }

int JsonFile::nestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit) return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

JsonReadResult JsonFile::parse(std::string_view text, std::string_view sourceName, std::size_t maxBytes,
                               int maxDepth) {
    const std::string source(sourceName);
    if (text.size() > maxBytes) {
        return failure(Status::TooLarge, source + ": " + std::to_string(text.size()) +
                                             " bytes, more than the limit of " + std::to_string(maxBytes));
    }
    const int limit = maxDepth < 0 ? 0 : maxDepth;
    if (nestingDepth(text, limit) > limit) {
        return failure(Status::TooDeep,
                       source + ": nested deeper than the limit of " + std::to_string(limit) + " levels");
    }
    try {
        JsonReadResult result;
        result.value = nlohmann::json::parse(text.data(), text.data() + text.size());
        return result;
    } catch (const nlohmann::json::parse_error& e) {
        return failure(Status::Malformed,
                       source + ": malformed JSON at byte " + std::to_string(e.byte) + ": " + e.what());
    } catch (const std::exception& e) {
        return failure(Status::Malformed, source + ": cannot parse JSON: " + e.what());
    }
}

JsonReadResult JsonFile::read(const fs::path& file, std::size_t maxBytes, int maxDepth) {
    const std::string name = file.string();
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (st.type() == fs::file_type::not_found) return failure(Status::Missing, name + ": no such file");
    if (ec) return failure(Status::Unreadable, name + ": " + ec.message());
    if (!fs::is_regular_file(st)) return failure(Status::Unreadable, name + ": not a regular file");

    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) return failure(Status::Unreadable, name + ": " + ec.message());
    if (size > maxBytes) {
        return failure(Status::TooLarge, name + ": " + std::to_string(size) + " bytes, more than the limit of " +
                                             std::to_string(maxBytes));
    }

    std::ifstream in(file, std::ios::binary);
    if (!in) return failure(Status::Unreadable, name + ": cannot open: " + errnoText(errno));
    std::string text;
    text.reserve(static_cast<std::size_t>(size));
    char buffer[64 * 1024];
    // The file may grow between the size check and the read: the cap holds for what is read.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxBytes) {
            return failure(Status::TooLarge, name + ": more than the limit of " + std::to_string(maxBytes) + " bytes");
        }
    }
    if (in.bad()) return failure(Status::Unreadable, name + ": read failed");
    return parse(text, name, maxBytes, maxDepth);
}

bool JsonFile::writeAtomic(const fs::path& file, std::string_view text) {
    const std::string name = file.string();
    auto fail = [&name](const std::string& reason) {
        Log::error("cannot write " + name + ": " + reason);
        return false;
    };
    if (!file.has_filename()) return fail("no file name");

    const fs::path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) return fail("cannot create folder " + folder.string() + ": " + ec.message());
    }

    fs::path temp = file;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return fail("cannot create " + temp.string() + ": " + errnoText(errno));

    auto abandon = [&](const std::string& reason) {
        ::unlink(temp.c_str());
        return fail(reason);
    };
    if (!writeAll(fd, text)) {
        const int code = errno;
        ::close(fd);
        return abandon("write failed: " + errnoText(code));
    }
    if (::fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        return abandon("flush to disk failed: " + errnoText(code));
    }
    if (::close(fd) != 0) return abandon("close failed: " + errnoText(errno));
    if (beforeReplaceHook() && !beforeReplaceHook()(temp)) return abandon("interrupted before replacing it");
    if (::rename(temp.c_str(), file.c_str()) != 0) return abandon("cannot replace it: " + errnoText(errno));
    syncFolder(folder);
    return true;
}

bool JsonFile::copyFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    const bool copied = fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec || !copied) {
        Log::error("cannot copy " + from.string() + " to " + to.string() + ": " +
                   (ec ? ec.message() : std::string("not copied")));
        return false;
    }
    return true;
}

bool JsonFile::exists(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

} // namespace kestrune::engine
