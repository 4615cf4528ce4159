#pragma once

#include "engine/tasks/CompletionSource.h"
#include "game/Save/ISaveSystem.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace game::testing {

// Save files in memory, with the cache rules of the real system: a save writes the record's
// text at once and caches the object; a load answers the cached object, else the file's record
// (then cached), else a new default (not cached). While HoldLoads is set, loads wait until
// ReleaseLoads.
class FakeSaveSystem final : public ISaveSystem {
public:
    std::map<std::string, std::string> files;  // save id -> text of the last save

    template <SaveRecord T>
    void WriteFile(const T& record) {
        files[std::string(SaveRecordName<T>())] = SaveSerializer::ToJsonText(record);
    }

    // The record as its file holds it now; a default record when there is no file.
    template <SaveRecord T>
    std::shared_ptr<T> ReadFile() const {
        auto found = files.find(std::string(SaveRecordName<T>()));
        return found == files.end() ? std::make_shared<T>() : SaveSerializer::FromJsonText<T>(found->second);
    }

    template <SaveRecord T>
    int SaveCount() const {
        auto found = _saveCounts.find(std::string(SaveRecordName<T>()));
        return found == _saveCounts.end() ? 0 : found->second;
    }

    // Loads that found no cached object and went to the file.
    template <SaveRecord T>
    int FileReads() const {
        auto found = _fileReads.find(std::string(SaveRecordName<T>()));
        return found == _fileReads.end() ? 0 : found->second;
    }

    void HoldLoads() { _held = std::make_unique<engine::CompletionSource<void>>(); }
    void ReleaseLoads() {
        if (_held) _held->SetResult();
    }

protected:
    engine::Task<bool> DoSave(const SaveRecordInfo& info, std::shared_ptr<void> data, std::string saveId) override {
        if (!data) co_return false;
        files[saveId] = info.toJsonText(data.get());
        _cache.insert_or_assign(saveId, Cached{info.type, data});
        ++_saveCounts[saveId];
        co_return true;
    }

    engine::Task<std::shared_ptr<void>> DoLoad(const SaveRecordInfo& info, std::string saveId, bool useCache) override {
        if (_held && !_held->IsCompleted()) {
            engine::Task<void> released = _held->GetTask();
            co_await std::move(released);
        }
        if (auto cached = _cache.find(saveId); useCache && cached != _cache.end() && cached->second.type == info.type)
            co_return cached->second.record;
        ++_fileReads[saveId];
        auto file = files.find(saveId);
        if (file == files.end()) co_return info.makeDefault();
        std::shared_ptr<void> record = info.fromJsonText(file->second);
        _cache.insert_or_assign(saveId, Cached{info.type, record});
        co_return record;
    }

    bool DoHasSave(const std::string& saveId) override { return files.contains(saveId); }
    bool DoDeleteSave(const std::string& saveId) override {
        _cache.erase(saveId);
        return files.erase(saveId) > 0;
    }

private:
    struct Cached {
        std::type_index type;
        std::shared_ptr<void> record;
    };
    std::map<std::string, Cached> _cache;
    std::map<std::string, int> _saveCounts;
    std::map<std::string, int> _fileReads;
    std::unique_ptr<engine::CompletionSource<void>> _held;
};

}  // namespace game::testing
