// Saves at the end of a run: the program exits with writes still waiting, or is killed while
// it writes.

#include "game/Save/JsonSaveSystem.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tasks/Background.h"
#include "engine/time/Time.h"
#include "game/Save/SaveSerializer.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/game/Save/SampleRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

struct ExitCase {
    const char* name;
    engine::EngineSettings settings;
    friend void PrintTo(const ExitCase& row, std::ostream* out) { *out << row.name; }
};

class SavesAtExit : public ::testing::TestWithParam<ExitCase> {};

// The second and third saves wait for the first write when the program ends.
TEST_P(SavesAtExit, EverySaveRequestedReachesItsFileInOrder) {
    engine::testing::TempDirectory directory;
    fs::path walletPath;
    fs::path inventoryPath;
    {
        engine::Engine engine(GetParam().settings);
        auto saves = std::make_unique<JsonSaveSystem>(directory.Path(), engine.GetBackgroundExecutor(),
                                                      engine.GetScheduler());
        walletPath = saves->GetSavePath("SampleWalletData");
        inventoryPath = saves->GetSavePath("SampleInventoryData");
        auto wallet = std::make_shared<SampleWalletData>();
        for (int version : {1, 2, 3}) {
            wallet->Version = version;
            saves->Save(wallet);  // nobody waits, as at a level end
        }
        auto inventory = std::make_shared<SampleInventoryData>();
        inventory->EquippedBallSkinId = "ball_gold";
        saves->Save(inventory);
        // As in the game: the save system goes with the world, before the engine's executor.
        saves.reset();
    }
    const std::optional<std::string> wallet = engine::ReadWholeFile(walletPath);
    ASSERT_TRUE(wallet);
    EXPECT_EQ(SaveSerializer::FromJsonText<SampleWalletData>(*wallet)->Version, 3);
    const std::optional<std::string> inventory = engine::ReadWholeFile(inventoryPath);
    ASSERT_TRUE(inventory);
    EXPECT_EQ(SaveSerializer::FromJsonText<SampleInventoryData>(*inventory)->EquippedBallSkinId, "ball_gold");
}

INSTANTIATE_TEST_SUITE_P(Executors, SavesAtExit,
                         ::testing::Values(ExitCase{"WorkerThread", engine::EngineSettings{}},
                                           ExitCase{"Deterministic", engine::EngineSettings::Deterministic()}),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr int WALLET_ENTRIES = 2000;  // about 60 KB of text: a kill often lands inside a write

// The child's life: two quick saves of one record after another, on the worker thread as in
// the window, each pair reported on reportFd once both have finished. Never returns.
[[noreturn]] void SaveUntilKilled(const fs::path& dataDirectory, int32_t firstVersion, int reportFd) {
    try {
        engine::Time time;
        engine::Scheduler scheduler(time);
        engine::ThreadBackgroundExecutor executor;
        JsonSaveSystem saves(dataDirectory, executor, scheduler);
        auto wallet = std::make_shared<SampleWalletData>();
        wallet->Currencies.clear();
        for (int entry = 0; entry < WALLET_ENTRIES; ++entry)
            wallet->Currencies["currency-" + std::to_string(entry)] = entry;
        for (int32_t version = firstVersion;; version += 2) {
            wallet->Version = version;
            engine::Task<bool> first = saves.Save(wallet);
            wallet->Version = version + 1;
            engine::Task<bool> second = saves.Save(wallet);
            while (!second.IsDone()) {
                scheduler.Tick();
                std::this_thread::yield();
            }
            if (!first.Result() || !second.Result()) std::_Exit(3);
            const int32_t confirmed = version + 1;
            if (::write(reportFd, &confirmed, sizeof confirmed) != sizeof confirmed) std::_Exit(4);
        }
    } catch (const std::exception&) {
        std::_Exit(5);
    }
}

size_t CountTemporaries(const fs::path& folder) {
    std::error_code ignored;
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (engine::IsAtomicWriteTemporary(entry.path().filename().string())) ++count;
    }
    return count;
}

// Every round, a child saves until it is killed at a random moment; then the next start
// finds an intact file holding at least the last save that finished, and no temporary file.
TEST(JsonSaveSystemKill, KilledWhileSavingLosesNoFinishedSaveAndLeavesNoTornFile) {
    engine::Log::SetStderrEnabled(false);
    engine::testing::TempDirectory directory;
    const fs::path savesFolder = directory / "Saves";
    engine::Time time;
    engine::Scheduler scheduler(time);
    engine::ManualBackgroundExecutor executor;  // no thread in this process when it forks
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 15000);
    int32_t onDisk = 0;
    size_t roundsWithLeftovers = 0;

    for (int round = 0; round < 200 && !::testing::Test::HasFailure(); ++round) {
        int report[2];
        ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            SaveUntilKilled(directory.Path(), onDisk + 1, report[1]);
        }
        ::close(report[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);
        int32_t confirmed = onDisk;
        int32_t reported = 0;
        while (::read(report[0], &reported, sizeof reported) == sizeof reported)
            confirmed = std::max(confirmed, reported);
        ::close(report[0]);
        if (CountTemporaries(savesFolder) > 0) ++roundsWithLeftovers;

        engine::LogCapture log;
        JsonSaveSystem nextStart(directory.Path(), executor, scheduler);
        EXPECT_EQ(CountTemporaries(savesFolder), 0u) << "round " << round;
        engine::Task<std::shared_ptr<SampleWalletData>> load = nextStart.Load<SampleWalletData>();
        while (!load.IsDone()) {
            executor.RunAll();
            scheduler.Tick();
        }
        EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << "round " << round << ": the file is torn";
        const std::shared_ptr<SampleWalletData> wallet = load.Result();
        if (!fs::exists(nextStart.GetSavePath("SampleWalletData"))) {
            EXPECT_EQ(confirmed, 0) << "round " << round << ": a finished save is gone";
            continue;
        }
        EXPECT_EQ(wallet->Currencies.size(), static_cast<size_t>(WALLET_ENTRIES)) << "round " << round;
        // At most the pair being written when the child died is newer than the last report.
        EXPECT_GE(wallet->Version, confirmed) << "round " << round << ": a finished save is lost";
        EXPECT_LE(wallet->Version, confirmed + 2) << "round " << round;
        onDisk = wallet->Version;
    }
    ::testing::Test::RecordProperty("rounds_with_leftover_temporaries", static_cast<int>(roundsWithLeftovers));
    engine::Log::SetStderrEnabled(true);
}

}  // namespace
}  // namespace game::testing
