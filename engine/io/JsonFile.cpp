/*
 * Loads JSON under size and depth limits, and writes text files through RegularFile. read fetches
 * the bytes, translates file failures into JSON statuses and hands the text to parse, which runs
 * its own checks before calling the real parser. Load failures are returned as a status and
 * message; a failed write is logged here.
 */
#include "engine/io/JsonFile.h"

#include "engine/core/Log.h"

namespace kestrune::engine {
namespace fs = std::filesystem;
namespace {

using Status = JsonReadResult::Status;

JsonReadResult failure(Status status, std::string message) {
    return JsonReadResult{status, nlohmann::json(), std::move(message)};
}

} // namespace

void JsonFile::setBeforeReplaceHook(BeforeReplaceHook hook) { RegularFile::setBeforeReplaceHook(std::move(hook)); }

// Counts open brackets outside strings in one pass without recursion, so depth is known before the
// parser runs. The text [{"a":"]"}] gives 2, as the quoted bracket is skipped. Bracket kinds are
// not matched; malformed text is left to the parser.
int JsonFile::nestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash covers just the next character, so \" stays inside the string while the
            // quote in \\" ends it.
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
                // Stops at the first level past the limit, so the result is not the full depth:
                // with limit 2, [[[[ returns 3.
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
    // A negative limit acts as 0, which admits only bare values: 5 passes, [] is refused.
    const int limit = maxDepth < 0 ? 0 : maxDepth;
    if (nestingDepth(text, limit) > limit) {
        return failure(Status::TooDeep,
                       source + ": nested deeper than the limit of " + std::to_string(limit) + " levels");
    }
    // The parser takes a NUL byte for the end of the input, so a value followed by a NUL and
    // anything else would pass; no NUL is valid anywhere in JSON text.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return failure(Status::Malformed, source + ": malformed JSON: a NUL byte at byte offset " + std::to_string(nul) +
                                             (nul > 0 ? " (nothing but white space may follow the value)" : ""));
    }
    try {
        JsonReadResult result;
        result.value = nlohmann::json::parse(text.data(), text.data() + text.size());
        return result;
    } catch (const nlohmann::json::parse_error& e) {
        // parse_error is itself a std::exception, so its handler must come first for the byte
        // position to be reported.
        return failure(Status::Malformed,
                       source + ": malformed JSON at byte " + std::to_string(e.byte) + ": " + e.what());
    } catch (const std::exception& e) {
        return failure(Status::Malformed, source + ": cannot parse JSON: " + e.what());
    }
}

JsonReadResult JsonFile::read(const fs::path& file, std::size_t maxBytes, int maxDepth, RegularFile::Links links,
                             std::string* text) {
    RegularFile::ReadResult raw = RegularFile::read(file, maxBytes, links);
    switch (raw.status) {
    case RegularFile::Status::Ok: break;
    case RegularFile::Status::Missing: return failure(Status::Missing, raw.message);
    case RegularFile::Status::Link: return failure(Status::Link, raw.message);
    case RegularFile::Status::TooLarge: return failure(Status::TooLarge, raw.message);
    case RegularFile::Status::Unreadable:
    case RegularFile::Status::NotRegular: return failure(Status::Unreadable, raw.message);
    }
    JsonReadResult result = parse(raw.text, RegularFile::escaped(file.string()), maxBytes, maxDepth);
    // Moved only after parsing, because parse reads a view of raw.text. The caller gets the text
    // even when parsing fails; after a failed read *text is left untouched.
    if (text) *text = std::move(raw.text);
    return result;
}

bool JsonFile::writeAtomic(const fs::path& file, std::string_view text) {
    std::string error;
    if (RegularFile::writeAtomic(file, text, error)) return true;
    Log::error(error);
    return false;
}

} // namespace kestrune::engine
