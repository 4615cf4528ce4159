/*
 * Replaces a file as a whole by writing a temporary beside it, flushing it and renaming it over
 * the target, and reads regular files up to a size limit. After a crash the target's name holds
 * the old contents or the new, and a temporary may stay behind for RemoveLeftoverTemporaries.
 * CreateTemporary and IsAtomicWriteTemporary share one name format and must change together.
 * Failures come back as text rather than exceptions from the file calls.
 */
#include "engine/platform/AtomicFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr std::string_view TEMPORARY_MARK = ".tmp-";

std::string ErrnoText(int errorNumber) { return std::error_code(errorNumber, std::generic_category()).message(); }

// Returns false so that a caller can return the call itself; a null error drops the text.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    // The source is left at -1, so its destructor does not close the descriptor now held here.
    FileDescriptor(FileDescriptor&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;

    int Get() const { return _fd; }
    bool IsValid() const { return _fd >= 0; }

    // Returns 0 or the errno of a failed close (which can report a deferred write error).
    int Close() {
        if (_fd < 0) return 0;
        int result = ::close(_fd);
        // Cleared even when close fails: Linux has released the number by then, and a second close
        // could hit a file opened since.
        _fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int _fd;  // -1 when closed
};

// Returns 0 or the errno of the failed write.
int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // write may take fewer bytes than asked: with 10 left and 4 written, the next turn sends
        // the other 6.
        data.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

// Makes a finished rename durable. The new contents are already in place when this runs,
// so a failure here cannot lose data and is not reported.
void SyncDirectory(const std::filesystem::path& directory) {
    // A rename changes the directory's entry, which an fsync of the file itself does not cover.
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.IsValid()) ::fsync(dir.Get());
}

// Creates a fresh temporary file beside target. A stale one left by a crash is never reused.
FileDescriptor CreateTemporary(const std::filesystem::path& target, std::filesystem::path& tempPath, int& errorNumber) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = target;
        // Process 4321 writing "save.dat" first tries "save.dat.tmp-4321-0". The process id
        // separates running processes, the atomic counter separates threads and repeated writes.
        tempPath += fmt::format("{}{}-{}", TEMPORARY_MARK, static_cast<long>(::getpid()), counter.fetch_add(1));
        // O_EXCL turns an existing name into EEXIST instead of opening that file.
        FileDescriptor fd(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        // A taken name is worth another number; another error, such as a missing folder, would
        // just repeat, so it ends the search.
        if (fd.IsValid() || errno != EEXIST) {
            errorNumber = fd.IsValid() ? 0 : errno;
            return fd;
        }
    }
    errorNumber = EEXIST;
    return FileDescriptor(-1);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error) {
    // A path such as "saves/" has no file name, and the temporary would land inside that folder.
    if (path.filename().empty()) return Fail(error, fmt::format("cannot write \"{}\": no file name", path.string()));

    std::filesystem::path tempPath;
    int errorNumber = 0;
    // Being in the target's folder keeps the temporary on the same file system, which rename
    // needs.
    FileDescriptor fd = CreateTemporary(path, tempPath, errorNumber);
    if (!fd.IsValid()) {
        return Fail(error, fmt::format("cannot create a temporary file beside \"{}\": {}", path.string(),
                                       ErrnoText(errorNumber)));
    }

    // Each branch below runs once those before it have succeeded, and step stays empty when all
    // do. The flush must precede the rename, or a crash could leave the target's name on contents
    // that never reached the disk.
    std::string_view step;
    if ((errorNumber = WriteAll(fd.Get(), contents)) != 0) {
        step = "write";
    } else if (::fsync(fd.Get()) != 0) {
        errorNumber = errno;
        step = "flush";
    } else if ((errorNumber = fd.Close()) != 0) {
        step = "close";
    } else if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        errorNumber = errno;
        step = "replace";
    }
    if (!step.empty()) {
        // Still open after a failed write or flush; otherwise this does nothing. The errno was
        // saved above, so the cleanup cannot change the reported reason.
        fd.Close();
        ::unlink(tempPath.c_str());
        return Fail(error, fmt::format("cannot {} \"{}\": {}", step, path.string(), ErrnoText(errorNumber)));
    }

    // A bare file name has no parent path and lives in the current directory.
    SyncDirectory(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
    return true;
}

bool IsAtomicWriteTemporary(std::string_view fileName) {
    // The last mark counts, so a target that itself contains one still works: "a.tmp-b.tmp-77-0"
    // is judged by "77-0". A mark at the very start leaves no target name and is rejected.
    const size_t mark = fileName.rfind(TEMPORARY_MARK);
    if (mark == std::string_view::npos || mark == 0) return false;
    // "<process id>-<number>", both decimal.
    const std::string_view suffix = fileName.substr(mark + TEMPORARY_MARK.size());
    const size_t dash = suffix.find('-');
    const auto isNumber = [](std::string_view text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // "77-0" passes; "77-0-1" fails because its second part, "0-1", holds a dash.
    return dash != std::string_view::npos && isNumber(suffix.substr(0, dash)) && isNumber(suffix.substr(dash + 1));
}

// Temporaries of a write in progress match too, so this must not run while one is under way in the
// folder. Subfolders are not entered, and with several failures error keeps the last.
size_t RemoveLeftoverTemporaries(const std::filesystem::path& folder, std::string* error) {
    size_t removed = 0;
    std::error_code code;
    std::filesystem::directory_iterator entries(folder, code);
    for (; !code && entries != std::filesystem::directory_iterator(); entries.increment(code)) {
        const std::filesystem::directory_entry& entry = *entries;
        if (!IsAtomicWriteTemporary(entry.path().filename().string())) continue;
        std::error_code entryCode;
        // The link itself is examined, not its destination, so a link or folder with a matching
        // name stays.
        if (entry.symlink_status(entryCode).type() != std::filesystem::file_type::regular) continue;
        // False without an error code means the file was already gone, which is neither counted
        // nor reported.
        if (std::filesystem::remove(entry.path(), entryCode)) {
            ++removed;
        } else if (entryCode) {
            Fail(error, fmt::format("cannot remove \"{}\": {}", entry.path().string(), entryCode.message()));
        }
    }
    if (code) Fail(error, fmt::format("cannot list \"{}\": {}", folder.string(), code.message()));
    return removed;
}

FileContents ReadRegularFile(const std::filesystem::path& path, size_t maxBytes) {
    FileContents result;
    const auto refuse = [&](std::string text, int errorNumber = 0) {
        // Set for a failed stat or open with ENOENT; the other refusals leave it false.
        result.missing = errorNumber == ENOENT;
        result.error = std::move(text);
    };
    const auto notRegular = [&] { refuse(fmt::format("\"{}\" is not a regular file", path.string())); };
    const auto tooLarge = [&] { refuse(fmt::format("\"{}\" is larger than {} bytes", path.string(), maxBytes)); };

    // A named pipe or a device is never opened; checked again on the open file, which the path
    // may no longer name.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // Saved first, since building the message could change errno.
        const int errorNumber = errno;
        refuse(fmt::format("cannot open \"{}\": {}", path.string(), ErrnoText(errorNumber)), errorNumber);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        notRegular();
        return result;
    }
    // O_NONBLOCK keeps the open from waiting if the path has become a named pipe since the check,
    // and O_NOCTTY keeps a terminal from becoming the process's controlling one.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.IsValid()) {
        const int errorNumber = errno;
        refuse(fmt::format("cannot open \"{}\": {}", path.string(), ErrnoText(errorNumber)), errorNumber);
        return result;
    }
    if (::fstat(fd.Get(), &info) != 0) {
        refuse(fmt::format("cannot inspect \"{}\": {}", path.string(), ErrnoText(errno)));
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        notRegular();
        return result;
    }
    if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
        tooLarge();
        return result;
    }

    std::string bytes;
    // The size check above bounds this reservation by maxBytes.
    bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    while (true) {
        ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            refuse(fmt::format("cannot read \"{}\": {}", path.string(), ErrnoText(errno)));
            return result;
        }
        if (count == 0) break;
        // The file may grow while it is read.
        if (bytes.size() + static_cast<size_t>(count) > maxBytes) {
            // The limit is inclusive: with maxBytes 10 and 8 bytes held, 2 more pass and 3 end
            // here.
            tooLarge();
            return result;
        }
        bytes.append(buffer, static_cast<size_t>(count));
    }
    // Filled at the very end, so a failed read hands back no partial contents.
    result.bytes = std::move(bytes);
    return result;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error, size_t maxBytes) {
    FileContents contents = ReadRegularFile(path, maxBytes);
    // An empty file yields an empty string, which is still a value, so it does not count as a
    // failure.
    if (!contents.bytes) Fail(error, std::move(contents.error));
    return std::move(contents.bytes);
}

}  // namespace engine
