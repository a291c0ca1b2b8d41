#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kestrune::engine {

// Plain files from outside (saves, scenes, input scripts, pictures) read and written without
// trusting what is at the path: a link is never followed, only a regular file is read (a FIFO
// or a device would hang or never end), reads stop at a cap, and a write goes to a temporary
// file of its own that replaces the target only once it is complete and on disk.
class RegularFile {
public:
    enum class Status { Ok, Missing, Unreadable, Link, NotRegular, TooLarge };

    struct ReadResult {
        Status status = Status::Ok;
        std::string text;    // Ok only
        std::string message; // not Ok: names the file and the reason, ready to be logged
        int error = 0;       // the system's error number when a call failed
        bool ok() const { return status == Status::Ok; }
    };

    // Whether a link at the path itself is refused (files in the private data folder) or
    // followed to a regular file (files the user names on a command line).
    enum class Links { Refuse, Follow };

    static ReadResult read(const std::filesystem::path& file, std::size_t maxBytes, Links links = Links::Refuse);

    // Writes a temporary file beside the target (unique name, created exclusively), flushes it to
    // disk, renames it over the target and flushes the folder. On failure error names the file
    // and the reason, and the target is as it was (a failed folder flush is reported too: the
    // new content is in place then, but may not survive a power cut). Creates the folder.
    static bool writeAtomic(const std::filesystem::path& file, std::string_view bytes, std::string& error);

    // Creates a new file (never replacing anything, a link included) and writes it whole.
    static bool writeNew(const std::filesystem::path& file, std::string_view bytes, std::string& error);

    // Temporary files of writeAtomic left by a process that is gone (a crash, a kill) for this
    // target, and the fixed-name ".tmp" of earlier versions. Returns how many were removed.
    static int removeStaleTemporaries(const std::filesystem::path& file);
    // True when name is one of writeAtomic's temporary names for a target called target.
    static bool isTemporaryName(std::string_view name, std::string_view target);

    // The text made safe to print: control and non-ASCII bytes as \xNN, cut after maxShown bytes.
    static std::string escaped(std::string_view text, std::size_t maxShown = 200);

    // Test seams. A read fault returns an errno for a path (0: read normally) and makes the
    // open fail with it, as an I/O error or a file the process may not read would. The replace
    // hook runs once the temporary file is complete and closed, just before the rename; false
    // fails the write there, as a crash or a full disk would. Empty functions remove them.
    using ReadFault = std::function<int(const std::filesystem::path& file)>;
    static void setReadFault(ReadFault fault);
    using BeforeReplaceHook = std::function<bool(const std::filesystem::path& temp)>;
    static void setBeforeReplaceHook(BeforeReplaceHook hook);
};

} // namespace kestrune::engine
