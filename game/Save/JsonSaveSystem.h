#pragma once

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/IBackgroundExecutor.h"
#include "engine/tasks/RoutineOwner.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "game/Save/ISaveSystem.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace game {

// The save system on JSON files in "<persistent data>/Saves", one "<id>.json" per save id.
//
// Files are read and written on the background executor; everything else, parsing included,
// runs on the main thread, and the tasks finish at a Scheduler::Tick. Writes of one file run
// one after another in the order the saves were requested, and a load waits for a write of
// its file in progress. A write replaces the file atomically, so a failed write leaves the
// previous file. A file that exists but cannot be read or parsed is first copied to
// "<id>.json.corrupt" beside it.
class JsonSaveSystem final : public ISaveSystem {
public:
    // Creates the save folder when missing. The executor and the scheduler must outlive this.
    JsonSaveSystem(const std::filesystem::path& persistentDataPath, engine::IBackgroundExecutor& executor,
                   engine::Scheduler& scheduler);
    JsonSaveSystem(const JsonSaveSystem&) = delete;
    JsonSaveSystem& operator=(const JsonSaveSystem&) = delete;
    // Pending writes still complete on the executor; their results are dropped.
    ~JsonSaveSystem() override = default;

    std::filesystem::path GetSavePath(std::string_view saveId) const;

protected:
    engine::Task<bool> DoSave(const SaveRecordInfo& info, std::shared_ptr<void> data, std::string saveId) override;
    engine::Task<std::shared_ptr<void>> DoLoad(const SaveRecordInfo& info, std::string saveId, bool useCache) override;
    bool DoHasSave(const std::string& saveId) override;
    bool DoDeleteSave(const std::string& saveId) override;

private:
    struct CachedRecord {
        std::type_index type;
        std::shared_ptr<void> record;
    };
    // One requested write; finished answers its success.
    struct PendingWrite {
        engine::CompletionSource<bool> finished;
    };

    engine::Task<void> RunWrite(std::type_index type, std::shared_ptr<void> data, std::string saveId, std::string text,
                                std::shared_ptr<PendingWrite> previous, std::shared_ptr<PendingWrite> write);
    std::shared_ptr<void> FindCached(const SaveRecordInfo& info, const std::string& saveId) const;
    engine::Task<void> KeepCorruptCopy(std::string saveId, std::string contents);

    std::filesystem::path _savePath;
    engine::IBackgroundExecutor& _executor;
    engine::Scheduler& _scheduler;
    std::unordered_map<std::string, CachedRecord> _cachedData;
    // The newest requested write of each id, until it has finished.
    std::unordered_map<std::string, std::shared_ptr<PendingWrite>> _lastWrites;
    // Last, so that the write routines end before the state they use.
    engine::RoutineOwner _writes;
};

}  // namespace game
