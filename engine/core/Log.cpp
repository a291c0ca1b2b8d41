/*
 * Sends each log entry to the installed sink, or to stderr when the sink is empty. LogCapture
 * works by swapping in a sink that stores entries and putting the former one back when it ends, so
 * nested captures must end in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <set>

namespace kestrune::engine {
namespace {

Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}

std::set<std::string, std::less<>>& onceKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

const char* prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
    }
}

} // namespace

void Log::write(LogLevel level, std::string_view text) {
    if (auto& sink = currentSink()) {
        sink(LogEntry{level, std::string(text)});
        return;
    }
    // A string_view need not be null-terminated, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::message(std::string_view text) { write(LogLevel::Message, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::warningOnce(std::string_view key, std::string_view text) {
    auto& keys = onceKeys();
    // The key alone decides: a second text under a known key is dropped.
    if (keys.find(key) != keys.end()) return;
    keys.emplace(key);
    warning(text);
}

void Log::resetOnce() { onceKeys().clear(); }

Log::Sink Log::setSink(Sink sink) {
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the capture must stay in place while installed.
    previous_ = Log::setSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() { Log::setSink(std::move(previous_)); }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

int LogCapture::count(std::string_view text) const {
    int n = 0;
    // Counts entries, not occurrences: "aa" in "aaaa" adds 1. An empty text matches every entry.
    for (const auto& e : entries_)
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}

} // namespace kestrune::engine
