#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces the file at path with contents so that a crash at any moment leaves either the
// old file or the new one, never a torn mix: the bytes go to a temporary file beside the
// target (same folder, so the rename stays on one file system), are flushed to the disk,
// and the temporary file is renamed over the target. The folder must already exist.
// Returns false on any failure; the old file is then untouched, the temporary file is
// removed, and *error (when given) receives a readable reason.
//
// The temporary file is named "<target name>.tmp-<process id>-<number>". A process killed
// between creating and renaming it leaves it behind; see RemoveLeftoverTemporaries.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error = nullptr);

// Whether fileName (a bare name, no folder) is one of WriteFileAtomically's temporary files.
bool IsAtomicWriteTemporary(std::string_view fileName);

// Removes the temporary files of WriteFileAtomically found directly in folder (never links'
// targets, never other files). Only for a folder that no other process is writing into at
// the moment. Returns how many were removed; a failure is described in *error (when given)
// and the rest are still tried.
size_t RemoveLeftoverTemporaries(const std::filesystem::path& folder, std::string* error = nullptr);

// Far above any file the program writes itself.
inline constexpr size_t DEFAULT_READ_LIMIT_BYTES = 16 * 1024 * 1024;

// The result of reading a whole file.
struct FileContents {
    std::optional<std::string> bytes;  // nothing when the file was missing or could not be read
    bool missing = false;              // there is no file at the path (nor a link's target)
    std::string error;                 // why bytes is empty: a readable reason
};

// Reads a regular file (or a link to one) whole. Anything else (a named pipe, a device, a
// folder) is refused without being read, and opening it never blocks; so is a file larger
// than maxBytes.
FileContents ReadRegularFile(const std::filesystem::path& path, size_t maxBytes = DEFAULT_READ_LIMIT_BYTES);

// ReadRegularFile's bytes, or nothing with *error set (when given).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr,
                                         size_t maxBytes = DEFAULT_READ_LIMIT_BYTES);

}  // namespace engine
