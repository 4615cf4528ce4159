#pragma once

#include "engine/platform/Log.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Appends every log line to a file as "<timestamp> [level] message", flushed line by line so
// that a crash loses nothing already logged. The timestamp is UTC, e.g.
// "2024-05-01T12:34:56.789Z". The folder must exist; the file is created when missing.
// The owner registers it with Log::AddSink; the destructor unregisters it.
class FileLogSink final : public ILogSink {
public:
    // Opens the file for appending; when that fails, an error is logged and IsOpen is false.
    explicit FileLogSink(std::filesystem::path path);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

    bool IsOpen() const { return _file != nullptr; }
    const std::filesystem::path& Path() const { return _path; }

    void Write(LogLevel level, std::string_view message) override;

    // One line as written, without the line break.
    static std::string FormatLine(std::chrono::system_clock::time_point time, LogLevel level, std::string_view message);

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::filesystem::path _path;
    std::unique_ptr<std::FILE, FileCloser> _file;  // null when the file could not be opened
};

}  // namespace engine
