#pragma once

#include "engine/tasks/Task.h"
#include "game/Save/SaveRecord.h"
#include "game/Save/SaveRecordInfo.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>

namespace game {

// Reads and writes save records, one file per save id; the id defaults to the record type's
// own name. Keeps the last saved or loaded object of each id and hands that same object to
// every later loader. No failure reaches the caller as an exception: Save answers false and
// Load a new record with its defaults, each with a logged error.
//
// Main thread only. The tasks finish on the main thread; the system must outlive them.
//
// A fake for tests derives from this and implements the four Do... operations.
class ISaveSystem {
public:
    virtual ~ISaveSystem() = default;

    // The record is turned into text inside this call, so changes made after it returns do not
    // reach the file. When the write has completed, data becomes the cached object of the id
    // and the task answers true. A null data answers false.
    template <SaveRecord T>
    engine::Task<bool> Save(std::shared_ptr<T> data, std::optional<std::string> saveId = {}) {
        return DoSave(SaveRecordInfo::Of<T>(), std::move(data), IdOf<T>(std::move(saveId)));
    }

    // The cached object when useCache is set and one of type T is cached (at once); otherwise
    // the file's record, which becomes the cached object. A missing or unreadable file gives a
    // new T with its defaults, which is not cached. Never null.
    template <SaveRecord T>
    requires std::default_initializable<T> engine::Task<std::shared_ptr<T>> Load(std::optional<std::string> saveId = {},
                                                                                 bool useCache = true) {
        engine::Task<std::shared_ptr<void>> load = DoLoad(SaveRecordInfo::Of<T>(), IdOf<T>(std::move(saveId)),
                                                          useCache);
        std::shared_ptr<void> record = co_await std::move(load);
        co_return std::static_pointer_cast<T>(std::move(record));
    }

    // Whether the id's file exists; the cache is not consulted.
    template <SaveRecord T>
    bool HasSave(std::optional<std::string> saveId = {}) {
        return DoHasSave(IdOf<T>(std::move(saveId)));
    }

    // Deletes the id's file and forgets its cached object; false when there was no file or it
    // could not be deleted.
    template <SaveRecord T>
    bool DeleteSave(std::optional<std::string> saveId = {}) {
        return DoDeleteSave(IdOf<T>(std::move(saveId)));
    }

protected:
    // info outlives every call. data may be null. DoLoad never answers null.
    virtual engine::Task<bool> DoSave(const SaveRecordInfo& info, std::shared_ptr<void> data, std::string saveId) = 0;
    virtual engine::Task<std::shared_ptr<void>> DoLoad(const SaveRecordInfo& info, std::string saveId,
                                                       bool useCache) = 0;
    virtual bool DoHasSave(const std::string& saveId) = 0;
    virtual bool DoDeleteSave(const std::string& saveId) = 0;

private:
    template <SaveRecord T>
    static std::string IdOf(std::optional<std::string> saveId) {
        return saveId ? std::move(*saveId) : std::string(SaveRecordName<T>());
    }
};

}  // namespace game
