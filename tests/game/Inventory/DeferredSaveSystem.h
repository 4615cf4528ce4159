#pragma once

#include "game/Save/ISaveSystem.h"

#include "engine/tasks/CompletionSource.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace game::testing {

// Save files in memory whose writes finish only when the test says so, as a real write finishes
// in a later frame: a save takes the record's text at once and reaches its file when
// CompleteSaves runs. Loads answer the file's record (a default record without a file) at once.
class DeferredSaveSystem final : public ISaveSystem {
public:
    std::map<std::string, std::string> files;  // save id -> text of the last completed save

    template <SaveRecord T>
    void WriteFile(const T& record) {
        files[std::string(SaveRecordName<T>())] = SaveSerializer::ToJsonText(record);
    }
    template <SaveRecord T>
    std::shared_ptr<T> ReadFile() const {
        const auto found = files.find(std::string(SaveRecordName<T>()));
        return found == files.end() ? std::make_shared<T>() : SaveSerializer::FromJsonText<T>(found->second);
    }

    int SaveCount() const { return _saveCount; }  // saves requested
    size_t PendingSaves() const { return _pending.size(); }
    int LoadCount() const { return _loadCount; }

    // Finishes the pending saves in the order they were requested.
    void CompleteSaves() {
        while (!_pending.empty()) {
            const std::unique_ptr<engine::CompletionSource<void>> next = std::move(_pending.front());
            _pending.pop_front();
            next->SetResult();
        }
    }

protected:
    engine::Task<bool> DoSave(const SaveRecordInfo& info, std::shared_ptr<void> data, std::string saveId) override {
        if (!data) co_return false;
        ++_saveCount;
        const std::string text = info.toJsonText(data.get());
        auto& done = *_pending.emplace_back(std::make_unique<engine::CompletionSource<void>>());
        engine::Task<void> written = done.GetTask();
        co_await std::move(written);
        files[saveId] = text;
        co_return true;
    }

    engine::Task<std::shared_ptr<void>> DoLoad(const SaveRecordInfo& info, std::string saveId, bool) override {
        ++_loadCount;
        const auto file = files.find(saveId);
        co_return file == files.end() ? info.makeDefault() : info.fromJsonText(file->second);
    }

    bool DoHasSave(const std::string& saveId) override { return files.contains(saveId); }
    bool DoDeleteSave(const std::string& saveId) override { return files.erase(saveId) > 0; }

private:
    std::deque<std::unique_ptr<engine::CompletionSource<void>>> _pending;
    int _saveCount = 0;
    int _loadCount = 0;
};

}  // namespace game::testing
