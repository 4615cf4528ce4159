#pragma once

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/tasks/Background.h"
#include "engine/time/Time.h"
#include "game/Save/JsonSaveSystem.h"
#include "tests/engine/platform/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace game::testing {

// A save system on a fresh folder, driven by hand: background jobs run and frames tick only
// when a test finishes a task.
class JsonSaveSystemTest : public ::testing::Test {
protected:
    std::filesystem::path WalletPath() const { return _saves.GetSavePath("SampleWalletData"); }

    void WriteWalletFile(const std::string& contents) {
        ASSERT_TRUE(engine::WriteFileAtomically(WalletPath(), contents));
    }

    std::string ReadFile(const std::filesystem::path& path) {
        return engine::ReadWholeFile(path).value_or("<missing>");
    }

    // Runs background jobs and frames until the task has finished.
    template <class T>
    void Finish(const engine::Task<T>& task) {
        for (int frame = 0; frame < 20 && !task.IsDone(); ++frame) {
            _executor.RunAll();
            _scheduler.Tick();
        }
        ASSERT_TRUE(task.IsDone());
    }

    template <class T>
    std::shared_ptr<T> LoadNow(std::optional<std::string> saveId = {}, bool useCache = true) {
        return LoadWith<T>(_saves, std::move(saveId), useCache);
    }

    template <class T>
    bool SaveNow(std::shared_ptr<T> data) {
        return SaveWith(_saves, std::move(data));
    }

    // The same with another system on this fixture's executor and scheduler.
    template <class T>
    std::shared_ptr<T> LoadWith(ISaveSystem& saves, std::optional<std::string> saveId = {}, bool useCache = true) {
        engine::Task<std::shared_ptr<T>> task = saves.Load<T>(std::move(saveId), useCache);
        Finish(task);
        return task.IsDone() ? task.Result() : nullptr;
    }

    template <class T>
    bool SaveWith(ISaveSystem& saves, std::shared_ptr<T> data) {
        engine::Task<bool> task = saves.Save(std::move(data));
        Finish(task);
        return task.IsDone() && task.Result();
    }

    engine::testing::TempDirectory _directory;
    engine::Time _time;
    engine::Scheduler _scheduler{_time};
    engine::ManualBackgroundExecutor _executor;
    JsonSaveSystem _saves{_directory.Path(), _executor, _scheduler};
    engine::LogCapture _log;
};

}  // namespace game::testing
