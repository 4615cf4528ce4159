#pragma once

#include "engine/platform/Log.h"

#include <chrono>
#include <cstdint>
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
//
// The file stays below maxBytes (unless one line is longer): a line that would take it past
// the limit first moves the file to "<path>.1", replacing the one there, and starts a new one.
// A file found past the limit when the sink opens is moved the same way.
class FileLogSink final : public ILogSink {
public:
    static constexpr uintmax_t DEFAULT_MAX_BYTES = 1024 * 1024;

    // Opens the file for appending; when that fails, an error is logged and IsOpen is false.
    explicit FileLogSink(std::filesystem::path path, uintmax_t maxBytes = DEFAULT_MAX_BYTES);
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

    // Renames the file (open or not) to "<path>.1"; false when that failed.
    bool MoveToPrevious();
    // (Re)opens the file for appending and takes its size.
    void Open();

    std::filesystem::path _path;
    uintmax_t _maxBytes;
    std::unique_ptr<std::FILE, FileCloser> _file;  // null when the file could not be opened
    uintmax_t _fileBytes = 0;                      // size of the open file, what this sink wrote included
};

}  // namespace engine
