// Save files that are not what they should be: things other than files, files that cannot be
// read, damage found again and again, writes that a killed run left unfinished.

#include "game/Save/DiskSaveFileStore.h"
#include "game/Save/SaveSerializer.h"
#include "tests/engine/platform/PipeUnblocker.h"
#include "tests/game/Save/JsonSaveSystemTest.h"
#include "tests/game/Save/SampleRecords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Logged last by a load that could not use the file and could not keep a copy of it. The next
// constant is the line for a save attempted after that.
const std::string HELD_BACK =
    "Saves of SampleWalletData are held back until the next start, so that its file is not "
    "replaced";
const std::string REFUSED = "Failed to save data: saves of SampleWalletData are held back until the next start";

// The disk, with the failures a permission cannot cause for root.
class FaultyStore final : public DiskSaveFileStore {
public:
    bool failSaveReads = false;  // reading a "<id>.json" fails with an I/O error
    bool failCopies = false;     // writing a "<id>.json.corrupt" fails: the disk is full

    engine::FileContents Read(const fs::path& path, size_t maxBytes) override {
        // Only the last extension counts, so "SampleWalletData.json.corrupt" is still read from
        // the disk while reads of the save itself fail.
        if (!failSaveReads || path.extension() != ".json") return DiskSaveFileStore::Read(path, maxBytes);
        engine::FileContents failed;
        failed.error = "cannot read \"" + path.string() + "\": Input/output error";
        return failed;
    }

    // The pointer must not be null while failCopies is on. The match is on ".corrupt" exactly: a
    // numbered copy such as ".corrupt.1" has the extension ".1" and is written as usual.
    bool WriteAtomically(const fs::path& path, std::string_view contents, std::string* error) override {
        if (!failCopies || path.extension() != ".corrupt")
            return DiskSaveFileStore::WriteAtomically(path, contents, error);
        *error = "cannot write \"" + path.string() + "\": No space left on device";
        return false;
    }
};

struct UnreadableCase {
    const char* name;
    // Puts the obstacle at the wallet's path; false when the case cannot be made here.
    std::function<bool(const fs::path& path, FaultyStore& store)> make;
    const char* reason;  // in the load's error line
    friend void PrintTo(const UnreadableCase& row, std::ostream* out) { *out << row.name; }
};

class UnreadableSaveFile : public JsonSaveSystemTest, public ::testing::WithParamInterface<UnreadableCase> {};

// Whatever stands at the path stays there for the whole run: the record loads with defaults
// and its saves are refused; other records still save.
TEST_P(UnreadableSaveFile, LoadsDefaultsAndIsNeverReplacedDuringTheRun) {
    auto store = std::make_shared<FaultyStore>();
    // The obstacle is put in place before the save system exists, so it is met as it would be at a
    // program start. The store is passed along because one case fails through a flag and not
    // through the file.
    if (!GetParam().make(WalletPath(), *store)) GTEST_SKIP() << "root reads the file anyway";
    // The link itself is looked at, not its target. A save that replaced the link with a regular
    // file would otherwise go unnoticed in the case of the device.
    const fs::file_type typeBefore = fs::symlink_status(WalletPath()).type();
    const std::string contentsBefore = ReadFile(WalletPath());
    // Opening a pipe for reading waits for a writer; the load must not.
    std::optional<engine::testing::PipeUnblocker> unblocker;
    // This has to be running before the load, since a load stuck on the pipe would never reach a
    // later line. The last check of the test asks whether it had to step in.
    if (typeBefore == fs::file_type::fifo) unblocker.emplace(WalletPath());
    JsonSaveSystem saves(_directory.Path(), _executor, _scheduler, store);

    const auto wallet = LoadWith<SampleWalletData>(saves);
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->Version, 2);
    const std::vector<std::string> errors = _log.Messages(LogLevel::Error);
    // Exactly two lines, with none about a copy: something that could not be read is not treated
    // as damage, and so no ".corrupt" file may appear either.
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_THAT(errors[0], ::testing::StartsWith("Failed to load SampleWalletData: "));
    EXPECT_THAT(errors[0], HasSubstr(GetParam().reason));
    EXPECT_EQ(errors[1], HELD_BACK);

    EXPECT_FALSE(SaveWith(saves, wallet));
    EXPECT_EQ(_log.Messages(LogLevel::Error).back(), REFUSED);
    // Compares pointers, not contents. A refused save must not make its object the one that later
    // loads hand out.
    EXPECT_NE(LoadWith<SampleWalletData>(saves), wallet);
    EXPECT_EQ(fs::symlink_status(WalletPath()).type(), typeBefore);
    EXPECT_EQ(ReadFile(WalletPath()), contentsBefore);
    EXPECT_FALSE(fs::exists(fs::path(WalletPath()) += ".corrupt"));
    // The hold applies to one record, so a different record in the same save system still reaches
    // its file.
    EXPECT_TRUE(SaveWith(saves, std::make_shared<SampleInventoryData>()));
    EXPECT_FALSE(unblocker && unblocker->Fired()) << "the load waited on the pipe";
}

// Well-formed on purpose: the cases that write it can fail to load only because of their obstacle,
// not because of the text.
const std::string VALID_WALLET = SaveSerializer::ToJsonText(SampleWalletData{});

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableSaveFile,
    ::testing::Values(
        UnreadableCase{"NamedPipe",
                       [](const fs::path& path, FaultyStore&) { return ::mkfifo(path.c_str(), 0600) == 0; },
                       "is not a regular file"},
        UnreadableCase{"LinkToADevice",
                       [](const fs::path& path, FaultyStore&) {
                           // Reading this device gives an empty result without an error, so the
                           // load has to refuse it by the type of the link's target.
                           fs::create_symlink("/dev/null", path);
                           return true;
                       },
                       "is not a regular file"},
        UnreadableCase{"Folder", [](const fs::path& path, FaultyStore&) { return fs::create_directory(path); },
                       "is not a regular file"},
        UnreadableCase{"OverTheSizeCap",
                       [](const fs::path& path, FaultyStore&) {
                           // Sparse: nothing is written, and nothing is read.
                           engine::WriteFileAtomically(path, VALID_WALLET);
                           // One byte over the limit, 16777217 in all. The file is extended with a
                           // hole, so its first bytes are still a valid wallet and only the size
                           // check can reject it.
                           fs::resize_file(path, JsonSaveSystem::MAX_SAVE_FILE_BYTES + 1);
                           return true;
                       },
                       "is larger than 16777216 bytes"},
        UnreadableCase{"InputOutputError",
                       [](const fs::path& path, FaultyStore& store) {
                           // The file itself is a normal, readable one. The failure comes from the
                           // store, which puts this error text in place of the contents.
                           store.failSaveReads = true;
                           return engine::WriteFileAtomically(path, VALID_WALLET);
                       },
                       "Input/output error"},
        UnreadableCase{"NoPermission",
                       [](const fs::path& path, FaultyStore&) {
                           engine::WriteFileAtomically(path, VALID_WALLET);
                           fs::permissions(path, fs::perms::none);
                           // Root can read the file even with all permissions removed. The case
                           // then returns false and the test is skipped.
                           return ::access(path.c_str(), R_OK) != 0;
                       },
                       "Permission denied"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JsonSaveSystemTest, HeldBackSavesResumeAtTheNextStart) {
    SampleWalletData stored;
    // Differs from the default version 2, so each load shows its source: 2 in the first run means
    // defaults, and 7 in the next run means that the file came through untouched.
    stored.Version = 7;
    WriteWalletFile(SaveSerializer::ToJsonText(stored));
    auto failing = std::make_shared<FaultyStore>();
    failing->failSaveReads = true;
    {
        JsonSaveSystem firstRun(_directory.Path(), _executor, _scheduler, failing);
        EXPECT_EQ(LoadWith<SampleWalletData>(firstRun)->Version, 2);
        EXPECT_FALSE(SaveWith(firstRun, std::make_shared<SampleWalletData>()));
    }
    // The hold lives in the save system object and not on the disk. A new instance with a working
    // store loads the record and may save it again.
    JsonSaveSystem nextRun(_directory.Path(), _executor, _scheduler);
    const auto wallet = LoadWith<SampleWalletData>(nextRun);
    EXPECT_EQ(wallet->Version, 7);
    EXPECT_TRUE(SaveWith(nextRun, wallet));
}

TEST_F(JsonSaveSystemTest, DamagedFileWhoseCopyCannotBeKeptIsNotReplaced) {
    // The object is never closed, although its version 4 is already there to be read. Getting 2
    // shows that the load took nothing from the damaged text.
    const std::string damaged = "{\"$id\": \"1\", \"Version\": 4";
    WriteWalletFile(damaged);
    auto store = std::make_shared<FaultyStore>();
    // Only the copy fails, while writes to the save itself would succeed. The refusal below
    // therefore comes from the rule that damaged data is not overwritten until a copy of it
    // exists.
    store->failCopies = true;
    JsonSaveSystem saves(_directory.Path(), _executor, _scheduler, store);

    const auto wallet = LoadWith<SampleWalletData>(saves);
    EXPECT_EQ(wallet->Version, 2);
    const std::vector<std::string> errors = _log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
    EXPECT_THAT(errors[0], ::testing::StartsWith("Failed to load SampleWalletData: "));
    EXPECT_THAT(errors[1], ::testing::StartsWith("Failed to keep a copy of the damaged save SampleWalletData: "));
    EXPECT_THAT(errors[1], HasSubstr("No space left on device"));
    EXPECT_EQ(errors[2], HELD_BACK);
    EXPECT_FALSE(SaveWith(saves, wallet));
    EXPECT_EQ(ReadFile(WalletPath()), damaged);
}

TEST_F(JsonSaveSystemTest, DamagedFilesKeepTheirFiveNewestCopies) {
    // Each number makes a different unfinished text, so a copy can be traced to the load that
    // found it.
    const auto damage = [](int number) { return "{\"$id\": \"" + std::to_string(number) + "\","; };
    // Number 0 is the newest copy, with the plain ".corrupt" name, and higher numbers are older.
    // The += changes the local path in place and passes the result on to ReadFile.
    const auto copy = [this](int number) {
        fs::path path = fs::path(WalletPath()) += ".corrupt";
        return ReadFile(number == 0 ? path : path += "." + std::to_string(number));
    };
    // Each new damage moves the older copies up by one. After the second round the plain name
    // holds 2 and ".1" holds 1; after the sixth the files hold 6, 5, 4, 3 and 2, and the first is
    // gone.
    for (int number = 1; number <= 6; ++number) {
        WriteWalletFile(damage(number));
        EXPECT_EQ(LoadNow<SampleWalletData>()->Version, 2);
    }
    // The same damage found again is not copied again.
    EXPECT_EQ(LoadNow<SampleWalletData>()->Version, 2);

    // Had the seventh load made another copy, damage 6 would stand in both of the first two places
    // and damage 2 would have been pushed out.
    EXPECT_EQ(copy(0), damage(6));
    EXPECT_EQ(copy(1), damage(5));
    EXPECT_EQ(copy(2), damage(4));
    EXPECT_EQ(copy(3), damage(3));
    EXPECT_EQ(copy(4), damage(2));
    // Five copies and the save file, so neither a sixth copy nor a temporary file is left in the
    // folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(_directory / "Saves"), fs::directory_iterator()), 6);
    // The copies were kept, so the record's saves go on.
    EXPECT_TRUE(SaveNow(std::make_shared<SampleWalletData>()));
}

TEST_F(JsonSaveSystemTest, UnfinishedWritesOfAnEarlierRunAreRemovedAtStart) {
    WriteWalletFile(VALID_WALLET);
    // The first two names end in ".tmp-" and two numbers, the form of an unfinished write, for the
    // save and for its copy. "tmp-notes" only resembles it and must survive, as must the unrelated
    // text file.
    for (const char* name : {"SampleWalletData.json.tmp-4242-0", "SampleWalletData.json.corrupt.tmp-4242-1",
                             "SampleWalletData.json.tmp-notes", "notes.txt"}) {
        ASSERT_TRUE(engine::WriteFileAtomically(_directory / "Saves" / name, "partial"));
    }

    // Construction alone does the clean-up; the folder is listed before anything is loaded or
    // saved.
    JsonSaveSystem nextRun(_directory.Path(), _executor, _scheduler);

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(_directory / "Saves"))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, and the matcher below compares by position.
    std::sort(names.begin(), names.end());
    EXPECT_THAT(names, ElementsAre("SampleWalletData.json", "SampleWalletData.json.tmp-notes", "notes.txt"));
    EXPECT_TRUE(_log.Contains(LogLevel::Info, "Removed 2 unfinished save writes of an earlier run"));
    EXPECT_EQ(LoadWith<SampleWalletData>(nextRun)->Version, 2);
}

}  // namespace
}  // namespace game::testing
