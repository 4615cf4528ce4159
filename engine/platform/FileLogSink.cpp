/*
 * Writes formatted log lines to an append-mode file and starts a fresh file when the next line
 * would pass the size limit. Open takes the size from the file and Write adds to it, so the limit
 * is checked without asking the file system for each line. Write takes no lock and relies on the
 * logger to serialise its calls.
 */
#include "engine/platform/FileLogSink.h"

#include <fmt/format.h>

#include <cerrno>
#include <ctime>
#include <system_error>

#include <sys/stat.h>

namespace engine {

FileLogSink::FileLogSink(std::filesystem::path path, uintmax_t maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {
    std::error_code ignored;
    const uintmax_t existing = std::filesystem::file_size(_path, ignored);
    // A missing file sets the error code, so there is nothing to move. If the move fails, Open
    // goes on appending to the old file.
    if (!ignored && existing >= _maxBytes) MoveToPrevious();
    Open();
    if (!_file) {
        Log::Error(fmt::format("Could not open the log file \"{}\": {}", _path.string(),
                               std::error_code(errno, std::generic_category()).message()));
    }
}

void FileLogSink::Open() {
    _file.reset(std::fopen(_path.c_str(), "a"));
    _fileBytes = 0;
    struct stat info {};
    if (_file && ::fstat(::fileno(_file.get()), &info) == 0) _fileBytes = static_cast<uintmax_t>(info.st_size);
}

bool FileLogSink::MoveToPrevious() {
    std::filesystem::path previous = _path;
    previous += ".1";
    std::error_code failed;
    std::filesystem::rename(_path, previous, failed);
    return !failed;
}

FileLogSink::~FileLogSink() { Log::RemoveSink(this); }

void FileLogSink::Write(LogLevel level, std::string_view message) {
    if (!_file) return;
    const std::string line = FormatLine(std::chrono::system_clock::now(), level, message) + '\n';
    // With a limit of 100 and 90 bytes held, a line of 10 still fits and one of 11 rotates. The
    // test for a non-empty file lets an overlong line into a new file instead of rotating an empty
    // one.
    if (_fileBytes > 0 && _fileBytes + line.size() > _maxBytes) {
        if (MoveToPrevious()) {
            Open();
            // Log must not be called from here, since the logger holds its mutex while it runs
            // Write.
            if (!_file) return;
        } else {
            _fileBytes = 0;  // keeps the file; tries again after another maxBytes
        }
    }
    _fileBytes += std::fwrite(line.data(), 1, line.size(), _file.get());
    std::fflush(_file.get());
}

std::string FileLogSink::FormatLine(std::chrono::system_clock::time_point time, LogLevel level,
                                    std::string_view message) {
    using namespace std::chrono;
    const auto sinceEpoch = time.time_since_epoch();
    // Rounding down keeps the milliseconds within 0 to 999 even before 1970: -0.25 s becomes
    // second -1 and 750 ms.
    const auto wholeSeconds = floor<std::chrono::seconds>(sinceEpoch);
    const std::time_t seconds = static_cast<std::time_t>(wholeSeconds.count());
    const auto milliseconds = floor<std::chrono::milliseconds>(sinceEpoch - wholeSeconds).count();
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z [{}] {}", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, milliseconds, LogLevelName(level), message);
}

}  // namespace engine
