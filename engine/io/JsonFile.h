#pragma once
#include "engine/io/JsonReadResult.h"
#include "engine/io/RegularFile.h"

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
    // with its own context (or ignores Missing). links says whether a link at the path is
    // followed; text, when given, receives the bytes read (also when they do not parse).
    static JsonReadResult read(const std::filesystem::path& file, std::size_t maxBytes = defaultMaxBytes,
                               int maxDepth = defaultMaxDepth, RegularFile::Links links = RegularFile::Links::Follow,
                               std::string* text = nullptr);

    // The same checks for text already in memory; sourceName appears in the messages. Anything
    // after the value but white space is an error naming its byte offset.
    static JsonReadResult parse(std::string_view text, std::string_view sourceName,
                                std::size_t maxBytes = defaultMaxBytes, int maxDepth = defaultMaxDepth);

    // Deepest nesting of arrays and objects, counting brackets outside strings (0 for a scalar).
    // Stops counting once limit is exceeded, so hostile input costs one linear pass.
    static int nestingDepth(std::string_view text, int limit);

    // RegularFile::writeAtomic (a unique temporary file beside the target, flushed, renamed over
    // it), logging an error naming the file and the reason on failure; the old file is then as
    // it was and the result is false.
    static bool writeAtomic(const std::filesystem::path& file, std::string_view text);

    // For tests of interrupted saves (see RegularFile::setBeforeReplaceHook).
    using BeforeReplaceHook = RegularFile::BeforeReplaceHook;
    static void setBeforeReplaceHook(BeforeReplaceHook hook);
};

} // namespace kestrune::engine
