/*
 * Reads and writes whole files through POSIX descriptors, turning each failure into a message with
 * the escaped path. Reading opens first and then checks the open descriptor, so the checks and the
 * data concern the same file. Replacing goes through a temporary file that is written, flushed,
 * closed and renamed in that order, while creating a new file writes straight to its final name.
 * The process id in a temporary name later lets the cleanup tell an abandoned file from one in
 * use. The two test hooks are process-wide and have no lock, so set them while no other thread
 * reads or writes.
 */
#include "engine/io/RegularFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace kestrune::engine {
namespace fs = std::filesystem;
namespace {

std::string errnoText(int code) { return std::system_category().message(code); }

// A local static is built on first use, so the setter works even during static initialisation.
RegularFile::ReadFault& readFault() {
    static RegularFile::ReadFault fault;
    return fault;
}

RegularFile::BeforeReplaceHook& beforeReplaceHook() {
    static RegularFile::BeforeReplaceHook hook;
    return hook;
}

// error stays 0 when the refusal came from a check here and not from a failed system call.
RegularFile::ReadResult failure(RegularFile::Status status, std::string message, int error = 0) {
    RegularFile::ReadResult r;
    r.status = status;
    r.message = std::move(message);
    r.error = error;
    return r;
}

// write may take fewer bytes than asked: if 60 of 100 are accepted, p moves on by 60 and the loop
// offers the remaining 40.
bool writeAll(int fd, std::string_view bytes, int& error) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal arrived before anything was written; the same bytes are tried again.
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        // Treated as a full disk, since retrying a write that makes no progress could loop
        // forever.
        if (n == 0) {
            error = ENOSPC;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes and flushes an open file; closes it either way.
bool writeAndClose(int fd, std::string_view bytes, std::string& reason) {
    int code = 0;
    if (!writeAll(fd, bytes, code)) {
        ::close(fd);
        reason = "write failed: " + errnoText(code);
        return false;
    }
    // The flush must come before the caller's rename; otherwise a power cut could leave the
    // target's name on data that had not reached the disk.
    if (::fsync(fd) != 0) {
        // Saved first because close may change errno.
        code = errno;
        ::close(fd);
        reason = "flush to disk failed: " + errnoText(code);
        return false;
    }
    // Some file systems report a delayed write error only here, so a failed close counts as a
    // failed write.
    if (::close(fd) != 0) {
        reason = "close failed: " + errnoText(errno);
        return false;
    }
    return true;
}

bool makeFolder(const fs::path& folder, std::string& reason) {
    // A bare file name has no parent path; it goes to the current folder, which needs no creating.
    if (folder.empty()) return true;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        reason = "cannot create folder " + folder.string() + ": " + ec.message();
        return false;
    }
    return true;
}

constexpr std::string_view kTempMark = ".tmp-";

// "<target>.tmp-<pid>-<n>": the process id says whether its writer may still be running.
bool parseTemporary(std::string_view name, std::string_view target, long& pid) {
    // For target "a.json" and name "a.json.tmp-4312-7", rest becomes "4312-7", the dash is at 4,
    // the pid is 4312 and the count is "7". Names with an empty pid or count are refused.
    if (name.size() <= target.size() + kTempMark.size() || name.substr(0, target.size()) != target) return false;
    std::string_view rest = name.substr(target.size());
    if (rest.substr(0, kTempMark.size()) != kTempMark) return false;
    rest.remove_prefix(kTempMark.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 >= rest.size()) return false;
    const std::string_view pidText = rest.substr(0, dash), countText = rest.substr(dash + 1);
    // Digits only, so a sign is refused here and a second dash fails in the count.
    for (char c : pidText)
        if (c < '0' || c > '9') return false;
    for (char c : countText)
        if (c < '0' || c > '9') return false;
    // A pid too large for long gives an error code and the name is not taken as a temporary.
    const auto r = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    return r.ec == std::errc() && pid > 0;
}

// Signal 0 delivers nothing and only tests whether the process exists. EPERM means it exists but
// belongs to another user, so it counts as alive and its file is kept.
bool processAlive(long pid) {
    // Another thread of this process may be writing right now, so its own temporaries are not
    // stale.
    if (pid == static_cast<long>(::getpid())) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

void RegularFile::setReadFault(ReadFault fault) { readFault() = std::move(fault); }
void RegularFile::setBeforeReplaceHook(BeforeReplaceHook hook) { beforeReplaceHook() = std::move(hook); }

std::string RegularFile::escaped(std::string_view text, std::size_t maxShown) {
    std::string out;
    out.reserve(std::min(text.size(), maxShown) + 8);
    for (std::size_t i = 0; i < text.size() && i < maxShown; ++i) {
        const auto u = static_cast<unsigned char>(text[i]);
        // The backslash is escaped as well, so a literal "\x0a" in a name cannot be confused with
        // an escaped newline.
        if (u >= 0x20 && u < 0x7f && u != '\\') {
            out += static_cast<char>(u);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        }
    }
    // maxShown counts input bytes; the output can be longer, as an escaped byte takes four
    // characters.
    if (text.size() > maxShown) out += "...";
    return out;
}

RegularFile::ReadResult RegularFile::read(const fs::path& file, std::size_t maxBytes, Links links) {
    const std::string name = escaped(file.string());
    // The fault runs before the open, and whatever code it returns, ENOENT included, is reported
    // as Unreadable.
    if (readFault()) {
        if (const int code = readFault()(file); code != 0)
            return failure(Status::Unreadable, name + ": cannot open: " + errnoText(code), code);
    }
    // Non-blocking so that opening a FIFO returns at once; it is refused below as not regular.
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    // O_NOFOLLOW concerns only the last part of the path; links among the parent folders are still
    // followed. O_NOCTTY keeps a terminal opened here from becoming the process's controlling one.
    const int fd = ::open(file.c_str(), O_RDONLY | noFollow | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT) return failure(Status::Missing, name + ": no such file", code);
        // ELOOP can also come from a loop of links in the parent folders, so lstat confirms that
        // the path itself is a link before Link is reported.
        if (code == ELOOP && links == Links::Refuse) {
            struct stat st {};
            if (::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
                return failure(Status::Link, name + ": is a symbolic link, which is not followed", code);
        }
        return failure(Status::Unreadable, name + ": cannot open: " + errnoText(code), code);
    }
    struct stat st {};
    // Asks the descriptor, not the path, so swapping the file after the open cannot change what
    // was checked.
    if (::fstat(fd, &st) != 0) {
        const int code = errno;
        ::close(fd);
        return failure(Status::Unreadable, name + ": cannot read its status: " + errnoText(code), code);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return failure(Status::NotRegular, name + ": not a regular file");
    }
    // Refusing by size first avoids reading a large file in vain and bounds the reserve below. A
    // file of exactly maxBytes passes.
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return failure(Status::TooLarge, name + ": " + std::to_string(st.st_size) + " bytes, more than the limit of " +
                                             std::to_string(maxBytes));
    }
    ReadResult out;
    out.text.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[64 * 1024];
    // The file may grow between the size check and the read: the cap holds for what is read.
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            return failure(Status::Unreadable, name + ": read failed: " + errnoText(code), code);
        }
        if (n == 0) break;
        out.text.append(buffer, static_cast<std::size_t>(n));
        // Checked after each block, so text exceeds the cap by at most one buffer before it is
        // dropped.
        if (out.text.size() > maxBytes) {
            ::close(fd);
            return failure(Status::TooLarge, name + ": more than the limit of " + std::to_string(maxBytes) + " bytes");
        }
    }
    ::close(fd);
    return out;
}

bool RegularFile::writeAtomic(const fs::path& file, std::string_view bytes, std::string& error) {
    const std::string name = escaped(file.string());
    auto fail = [&](const std::string& reason) {
        error = "cannot write " + name + ": " + reason;
        return false;
    };
    // A path ending in a slash has no file name and is refused before any folder is created.
    if (!file.has_filename()) return fail("no file name");
    const fs::path folder = file.parent_path();
    std::string reason;
    if (!makeFolder(folder, reason)) return fail(reason);

    // A name of this process's own, created exclusively: two writers never share a temporary
    // file, and nothing already at the name (a link left there) is opened.
    static std::atomic<unsigned> counter{0};
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = file;
        // The counter is atomic and rises on each attempt, so threads get different names and a
        // retry does not repeat the one just refused. The file stays in the target's folder
        // because rename cannot cross file systems.
        temp += std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        // Only a taken name is worth another attempt; a full disk or missing permission would fail
        // again.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail("cannot create " + escaped(temp.string()) + ": " + errnoText(errno));

    // For failures up to and including the rename: removes the temporary file, leaving the target
    // untouched.
    auto abandon = [&](const std::string& why) {
        ::unlink(temp.c_str());
        return fail(why);
    };
    if (!writeAndClose(fd, bytes, reason)) return abandon(reason);
    if (beforeReplaceHook() && !beforeReplaceHook()(temp)) return abandon("interrupted before replacing it");
    // The name switches in one step, so a reader opens either the old file or the complete new
    // one. If the target is a link, the link itself is replaced and not the file it points to.
    if (::rename(temp.c_str(), file.c_str()) != 0) return abandon("cannot replace it: " + errnoText(errno));

    const fs::path dir = folder.empty() ? fs::path(".") : folder;
    // The rename is a change to the folder, so the folder needs its own flush to survive a power
    // cut. From here on false no longer means that the old content is in place.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return fail("written, but cannot open its folder to flush it: " + errnoText(errno));
    const int synced = ::fsync(dfd);
    const int code = errno;
    ::close(dfd);
    if (synced != 0) return fail("written, but flushing its folder failed: " + errnoText(code));
    return true;
}

bool RegularFile::writeNew(const fs::path& file, std::string_view bytes, std::string& error) {
    const std::string name = escaped(file.string());
    std::string reason;
    if (!makeFolder(file.parent_path(), reason)) {
        error = "cannot write " + name + ": " + reason;
        return false;
    }
    // O_EXCL makes the existence check and the creation one step, so of two processes wanting the
    // same name only one succeeds.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot create " + name + ": " + errnoText(errno);
        return false;
    }
    // Reached only after this call created the file, so the unlink removes its own partial file
    // and not an older one.
    if (!writeAndClose(fd, bytes, reason)) {
        ::unlink(file.c_str());
        error = "cannot write " + name + ": " + reason;
        return false;
    }
    return true;
}

// Looks at the form of the name only: the writer may be running or gone, and the plain ".tmp" name
// does not match.
bool RegularFile::isTemporaryName(std::string_view name, std::string_view target) {
    long pid = 0;
    return parseTemporary(name, target, pid);
}

int RegularFile::removeStaleTemporaries(const fs::path& file) {
    const std::string target = file.filename().string();
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string legacy = target + ".tmp";
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        long pid = 0;
        // The fixed ".tmp" name carries no process id, so it is removed without asking whether a
        // writer is still running.
        const bool ours = name == legacy || (parseTemporary(name, target, pid) && !processAlive(pid));
        if (!ours) continue;
        // Only files (or links) of ours: unlink never follows a link nor removes a folder.
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

} // namespace kestrune::engine
