#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::engine {

enum class LogLevel { Message, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// Process-wide log. Messages go to stderr unless a capture is active; the game logs exact texts
// that tests compare, so nothing is added to the text itself.
class Log {
public:
    static void message(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    // Logs once per key for the life of the process (or until reset), for faults that would
    // otherwise repeat every frame.
    static void warningOnce(std::string_view key, std::string_view text);
    static void resetOnce();

    using Sink = std::function<void(const LogEntry&)>;
    // Replaces the sink; returns the previous one. An empty sink restores stderr.
    static Sink setSink(Sink sink);
};

// Collects every entry while alive (tests); entries do not reach stderr meanwhile.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;
    void clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    Log::Sink previous_;
};

} // namespace kestrune::engine
