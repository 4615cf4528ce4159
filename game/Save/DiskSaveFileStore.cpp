/*
 * Passes the save system's file operations on to the engine's file helpers; only writing adds a
 * step, which creates the target's folder first.
 */
#include "game/Save/DiskSaveFileStore.h"

#include "engine/platform/CopyRotation.h"

#include <system_error>

namespace game {

engine::FileContents DiskSaveFileStore::Read(const std::filesystem::path& path, size_t maxBytes) {
    return engine::ReadRegularFile(path, maxBytes);
}

bool DiskSaveFileStore::WriteAtomically(const std::filesystem::path& path, std::string_view contents,
                                        std::string* error) {
    // The folder may have been removed since the system started.
    std::error_code ignored;
    // The error code overload keeps a failure here from throwing a filesystem_error; the write is
    // attempted regardless, and its result is what the caller gets.
    std::filesystem::create_directories(path.parent_path(), ignored);
    return engine::WriteFileAtomically(path, contents, error);
}

bool DiskSaveFileStore::RotateCopies(const std::filesystem::path& newest, int keep, std::string* error) {
    return engine::RotateCopies(newest, keep, error);
}

}  // namespace game
