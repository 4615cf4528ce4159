#pragma once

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
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error = nullptr);

// The whole file as bytes, or nothing (with *error set when given) when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
