/*
 * Keeps one JSON file per save id, with disk work done in jobs on the executor and the maps of ids
 * changed only outside those jobs. A save turns its record into text first, then lines up behind
 * the newest write of the same id through _lastWrites, so writes of one file form a chain. A load
 * tries the cache, waits for that newest write, then reads and parses the file. Text that cannot
 * be parsed is copied aside before defaults are returned; if that copy or the read itself fails,
 * the id enters _heldBack, which DoSave checks. Jobs capture the file store and plain values,
 * never the system, so they can outlive it.
 */
#include "game/Save/JsonSaveSystem.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/tasks/RunInBackground.h"
#include "game/Save/DiskSaveFileStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

namespace game {

namespace fs = std::filesystem;

namespace {

// The += operator appends without a separator and keeps the extension: "Wallet.json" becomes
// "Wallet.json.corrupt".
fs::path CorruptCopyPath(const fs::path& savePath) { return fs::path(savePath) += ".corrupt"; }

// Runs in the background. Never throws: a failure is the result.
engine::FileContents ReadSaveFile(ISaveFileStore& files, const fs::path& path) {
    try {
        return files.Read(path, JsonSaveSystem::MAX_SAVE_FILE_BYTES);
    } catch (const std::exception& error) {
        engine::FileContents failed;
        failed.error = error.what();
        return failed;
    }
}

}  // namespace

JsonSaveSystem::JsonSaveSystem(const fs::path& persistentDataPath, engine::IBackgroundExecutor& executor,
                               engine::Scheduler& scheduler, std::shared_ptr<ISaveFileStore> files)
    : _savePath(persistentDataPath / "Saves"),
      _executor(executor),
      _scheduler(scheduler),
      _files(files ? std::move(files) : std::make_shared<DiskSaveFileStore>()) {
    // With an error code the call reports a failure instead of throwing, so the system is still
    // constructed and only logs the problem.
    std::error_code error;
    fs::create_directories(_savePath, error);
    if (error) {
        engine::Log::Error(fmt::format("Failed to create the save folder {}: {}", _savePath.string(), error.message()));
    }
    // Must follow the creation of the folder, because this looks inside it.
    RemoveUnfinishedWrites();
}

JsonSaveSystem::~JsonSaveSystem() {
    // Their routines end with this system and would never start them. The executor runs jobs
    // in the order posted, so each still follows the earlier writes of its file.
    for (const std::shared_ptr<PendingWrite>& write : _waitingWrites) {
        // RunWrite empties the job when it takes it over. Posting an empty one would throw on the
        // executor when called.
        if (!write->job) continue;
        // The lambda owns the job and does not capture this, because the system may be gone by the
        // time it runs.
        _executor.Post([job = std::move(write->job)] {
            const WriteResult result = job();
            if (!result.succeeded) engine::Log::Error("Failed to save data: " + result.error);
        });
    }
}

void JsonSaveSystem::RemoveUnfinishedWrites() {
    // Before any write of this run, so only files of a run that was killed mid-write are found.
    std::string error;
    const size_t removed = engine::RemoveLeftoverTemporaries(_savePath, &error);
    // The count and the error are checked separately, so a partly successful cleanup reports both.
    if (removed > 0) engine::Log::Info(fmt::format("Removed {} unfinished save writes of an earlier run", removed));
    if (!error.empty()) engine::Log::Error("Failed to remove an unfinished save write: " + error);
}

fs::path JsonSaveSystem::GetSavePath(std::string_view saveId) const {
    return _savePath / (std::string(saveId) + ".json");
}

// The job holds its own share of the store and copies of the path and text. The destructor depends
// on this when it posts jobs that run after the system has ended.
std::function<JsonSaveSystem::WriteResult()> JsonSaveSystem::MakeWriteJob(const fs::path& path,
                                                                          std::string text) const {
    // Never throws: a failure is the result.
    return [files = _files, path, text = std::move(text)] {
        WriteResult result;
        try {
            result.succeeded = files->WriteAtomically(path, text, &result.error);
        } catch (const std::exception& error) {
            result.succeeded = false;
            result.error = error.what();
        }
        return result;
    };
}

engine::Task<bool> JsonSaveSystem::DoSave(const SaveRecordInfo& info, std::shared_ptr<void> data, std::string saveId) {
    std::string text;
    try {
        if (!data) throw SaveFormatError("there is no record to save");
        // The text is made before the first suspension, so changes made to the object while the
        // write waits its turn do not reach this file.
        text = info.toJsonText(data.get());
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Failed to save data: ") + error.what());
        co_return false;
    }
    // A refused save never enters _lastWrites and leaves the cache alone, so loads neither wait
    // for it nor see its record.
    if (_heldBack.contains(saveId)) {
        engine::Log::Error(fmt::format("Failed to save data: saves of {} are held back until the next start", saveId));
        co_return false;
    }
    auto write = std::make_shared<PendingWrite>();
    write->job = MakeWriteJob(GetSavePath(saveId), std::move(text));
    // Puts this write at the end of the id's chain and takes out the former end. With saves A, B
    // and C requested in a row, B receives A and C receives B; A receives null, because operator[]
    // creates an empty entry for a new id.
    std::shared_ptr<PendingWrite> previous = std::exchange(_lastWrites[saveId], write);
    if (previous) _waitingWrites.push_back(write);
    // The write runs on its own, so that it completes (and releases the next write of the
    // file) even when the caller drops this task.
    _writes.Start(RunWrite(info.type, std::move(data), saveId, std::move(previous), write), "Save " + saveId);
    engine::Task<bool> finished = write->finished.GetTask();
    co_return co_await std::move(finished);
}

// The parameters are taken by value because the routine goes on after the call in DoSave has
// returned; a reference would dangle after a suspension.
engine::Task<void> JsonSaveSystem::RunWrite(std::type_index type, std::shared_ptr<void> data, std::string saveId,
                                            std::shared_ptr<PendingWrite> previous,
                                            std::shared_ptr<PendingWrite> write) {
    if (previous) {
        engine::Task<bool> previousFinished = previous->finished.GetTask();
        // Only the end of the earlier write matters here. Its result is ignored, so a failed write
        // does not stop the ones behind it.
        co_await std::move(previousFinished);
        // No suspension lies between this and taking the job, so the destructor cannot find a
        // write in the list whose job is already taken.
        std::erase(_waitingWrites, write);
    }
    // Jobs are built outside the co_await expression: GCC 12 destroys temporaries there twice.
    std::function<WriteResult()> job = std::exchange(write->job, nullptr);
    WriteResult result = co_await engine::RunInBackground(_executor, _scheduler, std::move(job));
    if (result.succeeded) {
        // The object becomes the shared one only once its file is written; after a failure the
        // cache keeps what it had.
        _cachedData.insert_or_assign(saveId, CachedRecord{type, std::move(data)});
    } else {
        engine::Log::Error("Failed to save data: " + result.error);
    }
    // A later save may have replaced the entry while this write ran. If A finishes with B already
    // queued, the entry holds B and must stay, or the next save or load would not wait for B.
    if (const auto last = _lastWrites.find(saveId); last != _lastWrites.end() && last->second == write) {
        _lastWrites.erase(last);
    }
    // Set last, so that a load or save resumed by it finds the cache and _lastWrites up to date.
    write->finished.SetResult(result.succeeded);
}

// Without useCache the cache is not consulted, but a record read from the file still replaces the
// cached one. Defaults are returned without being cached, so two loads of a missing file give two
// separate objects.
engine::Task<std::shared_ptr<void>> JsonSaveSystem::DoLoad(const SaveRecordInfo& info, std::string saveId,
                                                           bool useCache) {
    if (useCache) {
        if (std::shared_ptr<void> cached = FindCached(info, saveId)) co_return cached;
    }
    if (const auto pending = _lastWrites.find(saveId); pending != _lastWrites.end()) {
        // The task is taken before suspending, because RunWrite may erase the entry meanwhile and
        // leave the iterator invalid. Waiting for the newest write covers the earlier ones, as
        // each waits for its predecessor.
        engine::Task<bool> writeFinished = pending->second->finished.GetTask();
        co_await std::move(writeFinished);
        // A completed save has made its object the shared one.
        if (useCache) {
            if (std::shared_ptr<void> cached = FindCached(info, saveId)) co_return cached;
        }
    }

    std::function<engine::FileContents()> job = [files = _files, path = GetSavePath(saveId)] {
        return ReadSaveFile(*files, path);
    };
    engine::FileContents read = co_await engine::RunInBackground(_executor, _scheduler, std::move(job));
    // A missing file is an ordinary first use: later saves of the id stay allowed.
    if (read.missing) {
        engine::Log::Warning("Save file for " + saveId + " does not exist.");
        co_return info.makeDefault();
    }
    if (!read.bytes) {
        engine::Log::Error("Failed to load " + saveId + ": " + read.error);
        // Otherwise a save of the defaults returned below would replace a file that may still hold
        // good data.
        HoldBackSaves(saveId);
        co_return info.makeDefault();
    }

    std::shared_ptr<void> record;
    std::string error;
    try {
        record = info.fromJsonText(*read.bytes);
    } catch (const std::exception& parseError) {
        error = parseError.what();
    }
    if (!record) {
        engine::Log::Error("Failed to load " + saveId + ": " + error);
        engine::Task<bool> copy = KeepCorruptCopy(saveId, std::move(*read.bytes));
        const bool kept = co_await std::move(copy);
        // Once a copy is kept, the next save may replace the damaged file.
        if (!kept) HoldBackSaves(saveId);
        co_return info.makeDefault();
    }

    // Another load or a save of the id may have completed meanwhile: hand out its object, so
    // that the id keeps a single live object.
    if (useCache) {
        if (std::shared_ptr<void> cached = FindCached(info, saveId)) co_return cached;
    }
    _cachedData.insert_or_assign(saveId, CachedRecord{info.type, record});
    co_return record;
}

bool JsonSaveSystem::DoHasSave(const std::string& saveId) {
    std::error_code ignored;
    // Asks the disk only, not the cache or the pending writes; an error counts as no save.
    return fs::exists(GetSavePath(saveId), ignored);
}

bool JsonSaveSystem::DoDeleteSave(const std::string& saveId) {
    const fs::path path = GetSavePath(saveId);
    std::error_code error;
    if (!fs::exists(path, error)) {
        if (error) engine::Log::Error(fmt::format("Failed to delete save: {}: {}", path.string(), error.message()));
        return false;
    }
    // remove returns false without an error when the file is already gone, which is why the
    // message has two reasons.
    if (!fs::remove(path, error) || error) {
        const std::string reason = error ? error.message() : "the file disappeared";
        engine::Log::Error(fmt::format("Failed to delete save: {}: {}", path.string(), reason));
        return false;
    }
    // Dropped only after the file is gone, so a failed deletion keeps the cached record.
    _cachedData.erase(saveId);
    return true;
}

std::shared_ptr<void> JsonSaveSystem::FindCached(const SaveRecordInfo& info, const std::string& saveId) const {
    const auto cached = _cachedData.find(saveId);
    // The record is held as a void pointer, so one stored under another type must count as not
    // found; casting it would be invalid.
    if (cached == _cachedData.end() || cached->second.type != info.type) return nullptr;
    return cached->second.record;
}

engine::Task<bool> JsonSaveSystem::KeepCorruptCopy(std::string saveId, std::string contents) {
    std::function<WriteResult()> job = [files = _files, copyPath = CorruptCopyPath(GetSavePath(saveId)),
                                        contents = std::move(contents)] {
        WriteResult result;
        try {
            // The same damage found again (by a second load, at the next start) is kept once,
            // so that it does not push the earlier copies out.
            const engine::FileContents newest = files->Read(copyPath, MAX_SAVE_FILE_BYTES);
            if (newest.bytes && *newest.bytes == contents) {
                result.succeeded = true;
                return result;
            }
            // The && lets the new copy be written only after the rotation succeeded; otherwise it
            // would replace the newest earlier copy.
            result.succeeded = files->RotateCopies(copyPath, KEPT_DAMAGED_COPIES, &result.error) &&
                               files->WriteAtomically(copyPath, contents, &result.error);
        } catch (const std::exception& error) {
            result.succeeded = false;
            result.error = error.what();
        }
        return result;
    };
    WriteResult result = co_await engine::RunInBackground(_executor, _scheduler, std::move(job));
    if (!result.succeeded) {
        engine::Log::Error(fmt::format("Failed to keep a copy of the damaged save {}: {}", saveId, result.error));
    }
    co_return result.succeeded;
}

void JsonSaveSystem::HoldBackSaves(const std::string& saveId) {
    // insert reports false for an id already held back, so the message is logged once per id.
    if (!_heldBack.insert(saveId).second) return;
    engine::Log::Error(
        fmt::format("Saves of {} are held back until the next start, so that its file is not replaced", saveId));
}

}  // namespace game
