/*
 * Sends each log line to stderr and to the registered sinks under one process-wide mutex. Info,
 * Warning and Error go through Log::Write, which holds that mutex while the sinks run, so a sink's
 * Write must not call back into Log. LogCapture is a sink that registers itself for its lifetime
 * and guards its lines with a second mutex, so they can be read while other threads log.
 */
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

namespace {
struct Logger {
    std::mutex mutex;
    std::vector<ILogSink*> sinks;
    bool stderrEnabled = true;
};

// Built on first use, so logging also works from the initialisers of other static objects.
Logger& GetLogger() {
    static Logger logger;
    return logger;
}
}  // namespace

namespace Log {
void Write(LogLevel level, std::string_view message) {
    Logger& logger = GetLogger();
    std::lock_guard lock(logger.mutex);
    if (logger.stderrEnabled) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()), LogLevelName(level).data(),
                     static_cast<int>(message.size()), message.data());
    }
    for (ILogSink* sink : logger.sinks) sink->Write(level, message);
}

void Info(std::string_view message) { Write(LogLevel::Info, message); }
void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Write(LogLevel::Error, message); }

void AddSink(ILogSink* sink) {
    Logger& logger = GetLogger();
    std::lock_guard lock(logger.mutex);
    logger.sinks.push_back(sink);
}

void RemoveSink(ILogSink* sink) {
    Logger& logger = GetLogger();
    std::lock_guard lock(logger.mutex);
    // Drops every registration of this pointer and does nothing if there is none. Taking the mutex
    // waits for a running Log::Write, so afterwards the logger no longer uses the sink and it can
    // be destroyed.
    std::erase(logger.sinks, sink);
}

void SetStderrEnabled(bool enabled) {
    Logger& logger = GetLogger();
    std::lock_guard lock(logger.mutex);
    logger.stderrEnabled = enabled;
}
}  // namespace Log

LogCapture::LogCapture() { Log::AddSink(this); }
// Unregisters before the members are destroyed, while a Write from another thread can still use
// them.
LogCapture::~LogCapture() { Log::RemoveSink(this); }

void LogCapture::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(_mutex);
    _lines.push_back({level, std::string(message)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> result;
    for (const LogLine& line : _lines)
        if (line.level == level) result.push_back(line.message);
    return result;
}

// Takes no lock itself, because Count locks the same non-recursive mutex.
bool LogCapture::Contains(LogLevel level, std::string_view message) const { return Count(level, message) > 0; }

size_t LogCapture::Count(LogLevel level, std::string_view message) const {
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.level == level && line.message == message;
    }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace engine
