#pragma once

#include "game/Save/ISaveFileStore.h"

namespace game {

// The save files on the real file system. Stateless: callable from any thread.
class DiskSaveFileStore : public ISaveFileStore {
public:
    engine::FileContents Read(const std::filesystem::path& path, size_t maxBytes) override;
    bool WriteAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error) override;
    bool RotateCopies(const std::filesystem::path& newest, int keep, std::string* error) override;
};

}  // namespace game
