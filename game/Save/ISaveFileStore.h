#pragma once

#include "engine/platform/AtomicFile.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace game {

// The file operations of the save system, run on its background executor one at a time.
// Tests put their own in its place to fail in ways a real disk does rarely and a permission
// cannot when run as root (an I/O error, a copy that cannot be written).
class ISaveFileStore {
public:
    virtual ~ISaveFileStore() = default;

    // As engine::ReadRegularFile: only a regular file of at most maxBytes is read.
    virtual engine::FileContents Read(const std::filesystem::path& path, size_t maxBytes) = 0;
    // As engine::WriteFileAtomically, creating the folder first when it is missing.
    virtual bool WriteAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error) = 0;
    // As engine::RotateCopies.
    virtual bool RotateCopies(const std::filesystem::path& newest, int keep, std::string* error) = 0;
};

}  // namespace game
