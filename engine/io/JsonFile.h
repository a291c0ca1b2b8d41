#pragma once
#include "engine/io/JsonReadResult.h"

#include <cstddef>
#include <functional>
#include <filesystem>
#include <string_view>

namespace kestrune::engine {

// Reads and writes plain JSON records without throwing and without trusting the input.
// nlohmann-json recurses once per nesting level when parsing, copying and dumping, so size and
// depth are capped before the text reaches it.
class JsonFile {
public:
    static constexpr std::size_t defaultMaxBytes = 16u * 1024u * 1024u;
    static constexpr int defaultMaxDepth = 64;

    // A missing file is Missing, not an error. Does not log: the caller logs result.message
    // with its own context (or ignores Missing).
    static JsonReadResult read(const std::filesystem::path& file, std::size_t maxBytes = defaultMaxBytes,
                               int maxDepth = defaultMaxDepth);

    // The same checks for text already in memory; sourceName appears in the messages.
    static JsonReadResult parse(std::string_view text, std::string_view sourceName,
                                std::size_t maxBytes = defaultMaxBytes, int maxDepth = defaultMaxDepth);

    // Deepest nesting of arrays and objects, counting brackets outside strings (0 for a scalar).
    // Stops counting once limit is exceeded, so hostile input costs one linear pass.
    static int nestingDepth(std::string_view text, int limit);

    // Writes "<name>.tmp" beside the target, flushes it to disk and renames it over the target,
    // so a crash leaves either the old or the new content. Creates the folder if missing.
    // On failure logs an error naming the file and the reason, leaves the old file as it was
    // and returns false.
    static bool writeAtomic(const std::filesystem::path& file, std::string_view text);

    // For tests of interrupted saves: called once the temporary file is written, flushed and
    // closed, just before the rename. Returning false fails the write at that point, as a crash
    // or a full disk would, and the old file must survive. An empty hook removes it.
    using BeforeReplaceHook = std::function<bool(const std::filesystem::path& temp)>;
    static void setBeforeReplaceHook(BeforeReplaceHook hook);

    // Copies (overwriting the destination); logs and returns false on failure.
    static bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to);

    // True when a regular file (or a link to one) is at the path.
    static bool exists(const std::filesystem::path& file);
};

} // namespace kestrune::engine
