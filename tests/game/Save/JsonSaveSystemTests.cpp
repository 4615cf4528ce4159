/*
 * Exercises the JSON save system against a temporary folder, checking together the file contents,
 * the objects that loads hand back and the messages in the log. Most tests drive the work by hand:
 * a save or load queues a job, the executor runs it, and a scheduler tick then completes the task
 * and lets the next job for that file start. Pointer comparisons tell a cached object from one
 * that was read again, while value comparisons check what reached the disk. The last test repeats
 * the round trip with a real worker thread.
 */
#include "game/Save/JsonSaveSystem.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/tasks/Background.h"
#include "engine/time/Time.h"
#include "game/Save/SaveSerializer.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/game/Save/JsonSaveSystemTest.h"
#include "tests/game/Save/SampleRecords.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <sys/resource.h>

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

TEST_F(JsonSaveSystemTest, CreatesTheSaveFolderAndNamesFilesAfterTheId) {
    EXPECT_TRUE(fs::is_directory(_directory / "Saves"));
    EXPECT_EQ(_saves.GetSavePath("RankingData"), _directory / "Saves" / "RankingData.json");
}

// The file is overwritten behind the system's back with text that would not parse, so only the
// cache can supply the result. The load is done before any job or tick has run, and nothing is
// left pending.
TEST_F(JsonSaveSystemTest, LoadAfterSaveReturnsTheSavedObjectWithoutReadingTheFile) {
    auto wallet = std::make_shared<SampleWalletData>();
    wallet->Currencies["1"] = 900;
    ASSERT_TRUE(SaveNow(wallet));
    EXPECT_EQ(ReadFile(WalletPath()), SaveSerializer::ToJsonText(*wallet));

    WriteWalletFile("not read");
    engine::Task<std::shared_ptr<SampleWalletData>> load = _saves.Load<SampleWalletData>();
    ASSERT_TRUE(load.IsDone());
    EXPECT_EQ(load.Result(), wallet);
    EXPECT_EQ(_executor.PendingCount(), 0u);
}

TEST_F(JsonSaveSystemTest, LoadReadsTheFileOnceThenSharesTheObject) {
    SampleWalletData stored;
    // A version other than the default 2 proves that the value came from the file.
    stored.Version = 9;
    WriteWalletFile(SaveSerializer::ToJsonText(stored));

    const auto first = LoadNow<SampleWalletData>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Version, 9);
    EXPECT_EQ(LoadNow<SampleWalletData>(), first);
    // Without the cache the file is read again, and the new object becomes the shared one.
    const auto fresh = LoadNow<SampleWalletData>(std::nullopt, false);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(LoadNow<SampleWalletData>(), fresh);
}

TEST_F(JsonSaveSystemTest, MissingFileWarnsAndGivesDefaultsThatAreNotCached) {
    // Each load builds its own defaults, so the two pointers differ and the warning appears twice.
    // Caching the defaults would make later loads skip a file that turns up in the meantime.
    const auto first = LoadNow<SampleWalletData>();
    const auto second = LoadNow<SampleWalletData>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Version, 2);
    EXPECT_EQ(_log.Count(LogLevel::Warning, "Save file for SampleWalletData does not exist."), 2u);
    EXPECT_TRUE(_log.Messages(LogLevel::Error).empty());

    // Once one of them is saved, it is the object every loader gets.
    ASSERT_TRUE(SaveNow(second));
    EXPECT_EQ(LoadNow<SampleWalletData>(), second);
}

TEST_F(JsonSaveSystemTest, DamagedFileIsKeptAsideAndGivesDefaults) {
    // The closing brace is left out, so the text is cut short as after an interrupted write.
    const std::string damaged = "{\"$id\": \"1\", \"Version\": 4";
    WriteWalletFile(damaged);
    std::string reason;
    // Parsing the same text directly yields the parser's own reason, so the expected log line
    // below follows its wording instead of repeating it.
    try {
        SaveSerializer::FromJsonText<SampleWalletData>(damaged);
    } catch (const SaveFormatError& error) {
        reason = error.what();
    }
    ASSERT_FALSE(reason.empty());

    const auto first = LoadNow<SampleWalletData>();
    EXPECT_EQ(first->Version, 2);
    EXPECT_EQ(_log.Messages(LogLevel::Error), std::vector<std::string>{"Failed to load SampleWalletData: " + reason});
    // The += operator on a path appends to the file name without a separator, giving
    // SampleWalletData.json.corrupt beside the original; /= would name an entry inside it.
    EXPECT_EQ(ReadFile(fs::path(WalletPath()) += ".corrupt"), damaged);
    EXPECT_EQ(ReadFile(WalletPath()), damaged);
    EXPECT_NE(LoadNow<SampleWalletData>(), first);

    // The next successful save replaces the damaged file; the copy stays.
    ASSERT_TRUE(SaveNow(first));
    EXPECT_EQ(ReadFile(WalletPath()), SaveSerializer::ToJsonText(*first));
    EXPECT_EQ(ReadFile(fs::path(WalletPath()) += ".corrupt"), damaged);
}

TEST_F(JsonSaveSystemTest, FileNamingAForeignTypeIsALoadFailure) {
    // Version 5 is readable in itself, but the foreign type name rejects the whole file, so the
    // result has the default 2 and nothing is taken over in part.
    WriteWalletFile(R"({"$id": "1", "$type": "SampleInventoryData, GameCore", "Version": 5})");
    const auto wallet = LoadNow<SampleWalletData>();
    EXPECT_EQ(wallet->Version, 2);
    const std::vector<std::string> errors = _log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Failed to load SampleWalletData: unexpected \"$type\"")) << errors[0];
    EXPECT_TRUE(fs::exists(fs::path(WalletPath()) += ".corrupt"));
}

TEST_F(JsonSaveSystemTest, RecordIsTurnedIntoTextWhenSaveIsCalled) {
    auto wallet = std::make_shared<SampleWalletData>();
    wallet->Version = 10;
    engine::Task<bool> save = _saves.Save(wallet);
    // The change after the call must not reach the file: version 10 was already fixed as text, and
    // the job does not look at the live object again. This lets callers go on changing a record
    // while its write is pending.
    wallet->Version = 11;
    Finish(save);
    EXPECT_TRUE(save.Result());
    EXPECT_EQ(SaveSerializer::FromJsonText<SampleWalletData>(ReadFile(WalletPath()))->Version, 10);
}

TEST_F(JsonSaveSystemTest, QuickSavesOfOneFileWriteInOrderAndLeaveTheLast) {
    auto wallet = std::make_shared<SampleWalletData>();
    wallet->Version = 1;
    engine::Task<bool> first = _saves.Save(wallet);
    wallet->Version = 2;
    engine::Task<bool> second = _saves.Save(wallet);
    // The second write waits for the first.
    EXPECT_EQ(_executor.PendingCount(), 1u);
    // Running the job puts version 1 on disk, but the queue stays empty until a tick completes the
    // first save and releases the second. Were both jobs queued at once, a pool of threads could
    // write them out of order.
    ASSERT_TRUE(_executor.RunNext());
    EXPECT_EQ(SaveSerializer::FromJsonText<SampleWalletData>(ReadFile(WalletPath()))->Version, 1);
    EXPECT_EQ(_executor.PendingCount(), 0u);
    _scheduler.Tick();
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(_executor.PendingCount(), 1u);
    Finish(second);
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(SaveSerializer::FromJsonText<SampleWalletData>(ReadFile(WalletPath()))->Version, 2);
}

TEST_F(JsonSaveSystemTest, DroppedSaveTaskStillWritesAndReleasesTheNextWrite) {
    auto wallet = std::make_shared<SampleWalletData>();
    wallet->Version = 1;
    // The write must not depend on the lifetime of the returned task. If dropping it cancelled the
    // chain, the second save would wait for good and Finish would give up after 20 frames.
    _saves.Save(wallet);  // the task is destroyed at once
    wallet->Version = 2;
    engine::Task<bool> second = _saves.Save(wallet);
    Finish(second);
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(SaveSerializer::FromJsonText<SampleWalletData>(ReadFile(WalletPath()))->Version, 2);
}

// No file exists yet when the loads are called. Had they looked at once, they would have warned
// and returned defaults, so the empty warning list shows that they waited for the write.
TEST_F(JsonSaveSystemTest, LoadDuringTheFirstWriteWaitsAndGetsTheSavedObject) {
    auto wallet = std::make_shared<SampleWalletData>();
    engine::Task<bool> save = _saves.Save(wallet);
    engine::Task<std::shared_ptr<SampleWalletData>> load = _saves.Load<SampleWalletData>();
    engine::Task<std::shared_ptr<SampleWalletData>> reread = _saves.Load<SampleWalletData>(std::nullopt, false);
    EXPECT_EQ(_executor.PendingCount(), 1u);  // only the write; no read yet
    ASSERT_TRUE(_executor.RunNext());
    _scheduler.Tick();
    ASSERT_TRUE(save.IsDone());
    ASSERT_TRUE(load.IsDone());
    EXPECT_EQ(load.Result(), wallet);
    EXPECT_TRUE(_log.Messages(LogLevel::Warning).empty());

    // Without the cache the load reads the file that the write has just finished.
    EXPECT_FALSE(reread.IsDone());
    EXPECT_EQ(_executor.PendingCount(), 1u);
    Finish(reread);
    EXPECT_NE(reread.Result(), wallet);
    // The reread object is a different one with equal contents, so the pointers must differ while
    // the maps match.
    EXPECT_EQ(reread.Result()->Currencies, wallet->Currencies);
}

TEST_F(JsonSaveSystemTest, ConcurrentLoadsShareOneObject) {
    WriteWalletFile(SaveSerializer::ToJsonText(SampleWalletData{}));
    // Both loads start before any job has run, so neither can find a finished object in the cache;
    // they still have to end with the same pointer.
    engine::Task<std::shared_ptr<SampleWalletData>> first = _saves.Load<SampleWalletData>();
    engine::Task<std::shared_ptr<SampleWalletData>> second = _saves.Load<SampleWalletData>();
    Finish(first);
    Finish(second);
    EXPECT_EQ(first.Result(), second.Result());
}

TEST_F(JsonSaveSystemTest, SaveAfterALoadMakesTheSavedObjectTheSharedOne) {
    WriteWalletFile(SaveSerializer::ToJsonText(SampleWalletData{}));
    const auto loaded = LoadNow<SampleWalletData>();
    auto replacement = std::make_shared<SampleWalletData>();
    replacement->Version = 30;
    ASSERT_TRUE(SaveNow(replacement));
    EXPECT_EQ(LoadNow<SampleWalletData>(), replacement);
    // An object handed out earlier is not updated in place. Its holder keeps version 2 while new
    // loads get the replacement with version 30.
    EXPECT_EQ(loaded->Version, 2);
}

// A file-size limit makes the write itself fail, even for root, and leaves the old file.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default SIGXFSZ ends the process when a write passes the limit. With the signal
        // ignored, the write call returns an error that the save code can report.
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &_previous);
        rlimit limited = _previous;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit is restored before the signal handler, so there is no moment at which the low
    // limit is active and the signal could end the process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousHandler);
    }
    // Both settings belong to the whole process, and a copy would restore them a second time,
    // possibly while another limit is in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _previous{};
    void (*_previousHandler)(int);
};

TEST_F(JsonSaveSystemTest, FailedWriteKeepsThePreviousFileAndCachedObject) {
    auto original = std::make_shared<SampleWalletData>();
    ASSERT_TRUE(SaveNow(original));
    const std::string before = ReadFile(WalletPath());

    auto bigger = std::make_shared<SampleWalletData>();
    // With the default entry this makes 51 currencies, far more text than the 16 spare bytes
    // allowed by the limit below.
    for (int i = 0; i < 50; ++i) bigger->Currencies["currency-" + std::to_string(i)] = i;
    engine::Task<bool> save = _saves.Save(bigger);
    {
        // The limit covers only the job that writes. The text was made in Save, and the block ends
        // before Finish, so other files the process writes are not held to the limit.
        FileSizeLimit limit(before.size() + 16);
        ASSERT_TRUE(_executor.RunNext());
    }
    Finish(save);
    EXPECT_FALSE(save.Result());
    EXPECT_EQ(ReadFile(WalletPath()), before);
    EXPECT_EQ(LoadNow<SampleWalletData>(), original);
    const std::vector<std::string> errors = _log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Failed to save data: cannot write")) << errors[0];
    // No temporary file may remain after the failure: the root holds just the Saves folder, and
    // that folder holds just the old save.
    EXPECT_EQ(_directory.Entries(), std::vector<std::string>{"Saves"});
    EXPECT_EQ(std::distance(fs::directory_iterator(_directory / "Saves"), fs::directory_iterator()), 1);
}

TEST_F(JsonSaveSystemTest, WriteOverADirectoryFailsAndLeavesTheCacheAlone) {
    auto original = std::make_shared<SampleWalletData>();
    ASSERT_TRUE(SaveNow(original));
    fs::remove(WalletPath());
    // A non-empty directory now stands at the save path, so the new contents can be written but
    // cannot take their place. That is why the message says "cannot replace" here and "cannot
    // write" in the test before.
    fs::create_directories(fs::path(WalletPath()) / "blocker");

    EXPECT_FALSE(SaveNow(std::make_shared<SampleWalletData>()));
    const std::vector<std::string> errors = _log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Failed to save data: cannot replace")) << errors[0];
    EXPECT_EQ(LoadNow<SampleWalletData>(), original);
    EXPECT_TRUE(fs::is_directory(fs::path(WalletPath()) / "blocker"));
}

TEST_F(JsonSaveSystemTest, SavingNothingFails) {
    // The pointer is null but typed, since the record type selects the save id. The failure must
    // leave no file behind.
    EXPECT_FALSE(SaveNow(std::shared_ptr<SampleWalletData>()));
    EXPECT_EQ(_log.Messages(LogLevel::Error),
              std::vector<std::string>{"Failed to save data: there is no record to save"});
    EXPECT_FALSE(_saves.HasSave<SampleWalletData>());
}

TEST_F(JsonSaveSystemTest, InvalidUtf8TextIsSavedWithReplacementCharacters) {
    auto inventory = std::make_shared<SampleInventoryData>();
    // The byte FF never occurs in valid UTF-8, and EF BF BD is the encoding of the replacement
    // character U+FFFD. The load bypasses the cache because the cached object still holds the raw
    // byte.
    inventory->EquippedBallSkinId = "ball\xFF";
    ASSERT_TRUE(SaveNow(inventory));
    const auto reread = LoadNow<SampleInventoryData>(std::nullopt, false);
    EXPECT_EQ(reread->EquippedBallSkinId, "ball\xEF\xBF\xBD");
}

TEST_F(JsonSaveSystemTest, HasSaveAndDeleteSaveFollowTheFile) {
    EXPECT_FALSE(_saves.HasSave<SampleWalletData>());
    // Deleting a save that does not exist answers false but is not an error; the check for an
    // empty error list at the end covers this call too.
    EXPECT_FALSE(_saves.DeleteSave<SampleWalletData>());

    WriteWalletFile(SaveSerializer::ToJsonText(SampleWalletData{}));
    EXPECT_TRUE(_saves.HasSave<SampleWalletData>());
    const auto loaded = LoadNow<SampleWalletData>();

    EXPECT_TRUE(_saves.DeleteSave<SampleWalletData>());
    EXPECT_FALSE(_saves.HasSave<SampleWalletData>());
    EXPECT_FALSE(fs::exists(WalletPath()));
    // The cached object is forgotten with the file.
    EXPECT_NE(LoadNow<SampleWalletData>(), loaded);
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "Save file for SampleWalletData does not exist."));
    EXPECT_TRUE(_log.Messages(LogLevel::Error).empty());
}

TEST_F(JsonSaveSystemTest, DeleteThatFailsIsLoggedAndAnswersFalse) {
    // HasSave answers true for whatever stands at the path, even a directory. The inner folder is
    // needed because an empty directory could be removed like a file.
    fs::create_directories(fs::path(WalletPath()) / "blocker");
    EXPECT_TRUE(_saves.HasSave<SampleWalletData>());
    EXPECT_FALSE(_saves.DeleteSave<SampleWalletData>());
    const std::vector<std::string> errors = _log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Failed to delete save: ")) << errors[0];
}

// The id selects both the file and the cached object: a save to Slot2 leaves the default id
// without a save, and a load of Slot2 returns the same pointer.
TEST_F(JsonSaveSystemTest, ExplicitSaveIdsUseTheirOwnFiles) {
    auto slot = std::make_shared<SampleWalletData>();
    engine::Task<bool> save = _saves.Save(slot, "Slot2");
    Finish(save);
    EXPECT_TRUE(fs::exists(_saves.GetSavePath("Slot2")));
    EXPECT_FALSE(_saves.HasSave<SampleWalletData>());
    EXPECT_TRUE(_saves.HasSave<SampleWalletData>("Slot2"));
    EXPECT_EQ(LoadNow<SampleWalletData>("Slot2"), slot);
    // A nested record's default id is its own name.
    EXPECT_EQ(SaveRecordName<SampleInventoryData::OwnedItem>(), "OwnedItem");
}

TEST(JsonSaveSystem, SavesAndLoadsOnAWorkerThread) {
    // Locals are destroyed in reverse order, so the save system goes before the executor,
    // scheduler and folder it was built with. Keep it declared last of these.
    engine::testing::TempDirectory directory;
    engine::Time time;
    engine::Scheduler scheduler(time);
    engine::ThreadBackgroundExecutor executor;
    JsonSaveSystem saves(directory.Path(), executor, scheduler);
    const auto runUntilDone = [&](const auto& task) {
        // The worker finishes at its own pace, so the loop ticks and sleeps for up to 5000 rounds,
        // at least five seconds, before it gives up. The ticks are needed because tasks complete
        // on the scheduler's side.
        for (int i = 0; i < 5000 && !task.IsDone(); ++i) {
            scheduler.Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return task.IsDone();
    };

    auto inventory = std::make_shared<SampleInventoryData>();
    inventory->OwnedItems.emplace_back("ball_classic", true);
    engine::Task<bool> save = saves.Save(inventory);
    ASSERT_TRUE(runUntilDone(save));
    EXPECT_TRUE(save.Result());
    // Skipping the cache forces a real read on the worker; otherwise the saved object would come
    // straight back.
    engine::Task<std::shared_ptr<SampleInventoryData>> load = saves.Load<SampleInventoryData>(std::nullopt, false);
    ASSERT_TRUE(runUntilDone(load));
    ASSERT_EQ(load.Result()->OwnedItems.size(), 1u);
    EXPECT_TRUE(load.Result()->OwnedItems[0].IsEquipped);
}

}  // namespace
}  // namespace game::testing
