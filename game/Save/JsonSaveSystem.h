#pragma once

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/IBackgroundExecutor.h"
#include "engine/tasks/RoutineOwner.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "game/Save/ISaveFileStore.h"
#include "game/Save/ISaveSystem.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace game {

// The save system on JSON files in "<persistent data>/Saves", one "<id>.json" per save id.
//
// Files are read and written on the background executor; everything else, parsing included,
// runs on the main thread, and the tasks finish at a Scheduler::Tick. Writes of one file run
// one after another in the order the saves were requested, and a load waits for a write of
// its file in progress. A write replaces the file atomically, so a failed write leaves the
// previous file.
//
// Only a regular file of at most MAX_SAVE_FILE_BYTES is read. A file that exists but cannot
// be read (not a regular file, too large, an I/O error) is never replaced during the run:
// its record loads with defaults and the saves of its id are refused until the next start.
// A file that was read but cannot be parsed is first kept as a copy beside it,
// "<id>.json.corrupt", earlier copies moving on to ".corrupt.1" up to ".corrupt.4" (the
// oldest dropped); when the copy cannot be kept, the id's saves are refused in the same way.
class JsonSaveSystem final : public ISaveSystem {
public:
    // Far above any record.
    static constexpr size_t MAX_SAVE_FILE_BYTES = 16 * 1024 * 1024;
    // Copies of damaged files kept per id.
    static constexpr int KEPT_DAMAGED_COPIES = 5;

    // Creates the save folder when missing and removes the temporary files of writes that an
    // earlier run did not finish. The executor and the scheduler must outlive this; files is
    // used from the executor's thread and lives as long as the last job that uses it.
    JsonSaveSystem(const std::filesystem::path& persistentDataPath, engine::IBackgroundExecutor& executor,
                   engine::Scheduler& scheduler, std::shared_ptr<ISaveFileStore> files = nullptr);
    JsonSaveSystem(const JsonSaveSystem&) = delete;
    JsonSaveSystem& operator=(const JsonSaveSystem&) = delete;
    // Every save already requested still reaches its file, in order: writes that wait for an
    // earlier one are handed to the executor, behind the writes under way. Their results are
    // dropped; a failure is logged from the executor's thread.
    ~JsonSaveSystem() override;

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
    struct WriteResult {
        bool succeeded = false;
        std::string error;
    };
    // One requested write; finished answers its success.
    struct PendingWrite {
        engine::CompletionSource<bool> finished;
        std::function<WriteResult()> job;  // writes the file; empty once the write has started
    };

    std::function<WriteResult()> MakeWriteJob(const std::filesystem::path& path, std::string text) const;
    engine::Task<void> RunWrite(std::type_index type, std::shared_ptr<void> data, std::string saveId,
                                std::shared_ptr<PendingWrite> previous, std::shared_ptr<PendingWrite> write);
    std::shared_ptr<void> FindCached(const SaveRecordInfo& info, const std::string& saveId) const;
    // True when the copy is kept (or an identical newest copy already was).
    engine::Task<bool> KeepCorruptCopy(std::string saveId, std::string contents);
    // The file of saveId is not replaced for the rest of the run.
    void HoldBackSaves(const std::string& saveId);
    void RemoveUnfinishedWrites();

    std::filesystem::path _savePath;
    engine::IBackgroundExecutor& _executor;
    engine::Scheduler& _scheduler;
    std::shared_ptr<ISaveFileStore> _files;  // never null
    std::unordered_map<std::string, CachedRecord> _cachedData;
    // The newest requested write of each id, until it has finished.
    std::unordered_map<std::string, std::shared_ptr<PendingWrite>> _lastWrites;
    // Writes waiting for an earlier write of their file, in the order they were requested.
    std::vector<std::shared_ptr<PendingWrite>> _waitingWrites;
    // Ids whose file exists but could not be read, or whose damaged copy could not be kept.
    std::unordered_set<std::string> _heldBack;
    // Last, so that the write routines end before the state they use.
    engine::RoutineOwner _writes;
};

}  // namespace game
