#include "game/Save/JsonSaveSystem.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/tasks/RunInBackground.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <optional>
#include <system_error>
#include <utility>

namespace game {

namespace fs = std::filesystem;

namespace {

struct WriteResult {
    bool succeeded = false;
    std::string error;
};

fs::path CorruptCopyPath(const fs::path& savePath) { return fs::path(savePath) += ".corrupt"; }

// Runs in the background. Never throws: a failure is the result.
WriteResult WriteSaveFile(const fs::path& path, const std::string& contents) {
    WriteResult result;
    try {
        // The folder may have been removed since the system started.
        std::error_code ignored;
        fs::create_directories(path.parent_path(), ignored);
        result.succeeded = engine::WriteFileAtomically(path, contents, &result.error);
    } catch (const std::exception& error) {
        result.succeeded = false;
        result.error = error.what();
    }
    return result;
}

struct ReadResult {
    bool exists = false;
    std::optional<std::string> text;  // the file's bytes; empty when it could not be read
    std::string error;
    std::string copyError;  // set when an unreadable file could not be copied aside
};

// Runs in the background. Never throws: a failure is the result.
ReadResult ReadSaveFile(const fs::path& path) {
    ReadResult result;
    try {
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (status.type() == fs::file_type::not_found) return result;
        result.exists = true;
        if (error) {
            result.error = fmt::format("cannot inspect {}: {}", path.string(), error.message());
            return result;
        }
        result.text = engine::ReadWholeFile(path, &result.error);
        if (!result.text && fs::is_regular_file(status)) {
            // Keep the player's bytes before a later save can replace the file.
            std::error_code copyError;
            fs::copy_file(path, CorruptCopyPath(path), fs::copy_options::overwrite_existing, copyError);
            if (copyError) result.copyError = copyError.message();
        }
    } catch (const std::exception& error) {
        result.exists = true;
        result.error = error.what();
    }
    return result;
}

}  // namespace

JsonSaveSystem::JsonSaveSystem(const fs::path& persistentDataPath, engine::IBackgroundExecutor& executor,
                               engine::Scheduler& scheduler)
    : _savePath(persistentDataPath / "Saves"), _executor(executor), _scheduler(scheduler) {
    std::error_code error;
    fs::create_directories(_savePath, error);
    if (error) {
        engine::Log::Error(fmt::format("Failed to create the save folder {}: {}", _savePath.string(), error.message()));
    }
}

fs::path JsonSaveSystem::GetSavePath(std::string_view saveId) const {
    return _savePath / (std::string(saveId) + ".json");
}

engine::Task<bool> JsonSaveSystem::DoSave(const SaveRecordInfo& info, std::shared_ptr<void> data, std::string saveId) {
    std::string text;
    try {
        if (!data) throw SaveFormatError("there is no record to save");
        text = info.toJsonText(data.get());
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Failed to save data: ") + error.what());
        co_return false;
    }
    auto write = std::make_shared<PendingWrite>();
    std::shared_ptr<PendingWrite> previous = std::exchange(_lastWrites[saveId], write);
    // The write runs on its own, so that it completes (and releases the next write of the
    // file) even when the caller drops this task.
    _writes.Start(RunWrite(info.type, std::move(data), saveId, std::move(text), std::move(previous), write),
                  "Save " + saveId);
    engine::Task<bool> finished = write->finished.GetTask();
    co_return co_await std::move(finished);
}

engine::Task<void> JsonSaveSystem::RunWrite(std::type_index type, std::shared_ptr<void> data, std::string saveId,
                                            std::string text, std::shared_ptr<PendingWrite> previous,
                                            std::shared_ptr<PendingWrite> write) {
    if (previous) {
        engine::Task<bool> previousFinished = previous->finished.GetTask();
        co_await std::move(previousFinished);
    }
    // Jobs are built outside the co_await expression: GCC 12 destroys temporaries there twice.
    std::function<WriteResult()> job = [path = GetSavePath(saveId), text = std::move(text)] {
        return WriteSaveFile(path, text);
    };
    WriteResult result = co_await engine::RunInBackground(_executor, _scheduler, std::move(job));
    if (result.succeeded) {
        _cachedData.insert_or_assign(saveId, CachedRecord{type, std::move(data)});
    } else {
        engine::Log::Error("Failed to save data: " + result.error);
    }
    if (const auto last = _lastWrites.find(saveId); last != _lastWrites.end() && last->second == write) {
        _lastWrites.erase(last);
    }
    write->finished.SetResult(result.succeeded);
}

engine::Task<std::shared_ptr<void>> JsonSaveSystem::DoLoad(const SaveRecordInfo& info, std::string saveId,
                                                           bool useCache) {
    if (useCache) {
        if (std::shared_ptr<void> cached = FindCached(info, saveId)) co_return cached;
    }
    if (const auto pending = _lastWrites.find(saveId); pending != _lastWrites.end()) {
        engine::Task<bool> writeFinished = pending->second->finished.GetTask();
        co_await std::move(writeFinished);
        // A completed save has made its object the shared one.
        if (useCache) {
            if (std::shared_ptr<void> cached = FindCached(info, saveId)) co_return cached;
        }
    }

    std::function<ReadResult()> job = [path = GetSavePath(saveId)] { return ReadSaveFile(path); };
    ReadResult read = co_await engine::RunInBackground(_executor, _scheduler, std::move(job));
    if (!read.exists) {
        engine::Log::Warning("Save file for " + saveId + " does not exist.");
        co_return info.makeDefault();
    }

    std::shared_ptr<void> record;
    std::string error = read.error;
    if (read.text) {
        try {
            record = info.fromJsonText(*read.text);
        } catch (const std::exception& parseError) {
            error = parseError.what();
        }
    }
    if (!record) {
        engine::Log::Error("Failed to load " + saveId + ": " + error);
        if (!read.copyError.empty()) {
            engine::Log::Error(fmt::format("Failed to keep a copy of the damaged save {}: {}", saveId, read.copyError));
        }
        if (read.text) {
            engine::Task<void> copy = KeepCorruptCopy(saveId, std::move(*read.text));
            co_await std::move(copy);
        }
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
    return fs::exists(GetSavePath(saveId), ignored);
}

bool JsonSaveSystem::DoDeleteSave(const std::string& saveId) {
    const fs::path path = GetSavePath(saveId);
    std::error_code error;
    if (!fs::exists(path, error)) {
        if (error) engine::Log::Error(fmt::format("Failed to delete save: {}: {}", path.string(), error.message()));
        return false;
    }
    if (!fs::remove(path, error) || error) {
        const std::string reason = error ? error.message() : "the file disappeared";
        engine::Log::Error(fmt::format("Failed to delete save: {}: {}", path.string(), reason));
        return false;
    }
    _cachedData.erase(saveId);
    return true;
}

std::shared_ptr<void> JsonSaveSystem::FindCached(const SaveRecordInfo& info, const std::string& saveId) const {
    const auto cached = _cachedData.find(saveId);
    if (cached == _cachedData.end() || cached->second.type != info.type) return nullptr;
    return cached->second.record;
}

engine::Task<void> JsonSaveSystem::KeepCorruptCopy(std::string saveId, std::string contents) {
    const fs::path copyPath = CorruptCopyPath(GetSavePath(saveId));
    std::function<WriteResult()> job = [copyPath, contents = std::move(contents)] {
        return WriteSaveFile(copyPath, contents);
    };
    WriteResult result = co_await engine::RunInBackground(_executor, _scheduler, std::move(job));
    if (!result.succeeded) {
        engine::Log::Error(fmt::format("Failed to keep a copy of the damaged save {}: {}", saveId, result.error));
    }
}

}  // namespace game
