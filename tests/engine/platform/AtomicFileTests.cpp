/*
 * Tests file writing that replaces a target whole or not at all, reading that accepts only regular
 * files within a size limit, and the clean-up of leftover temporaries. Each test works in its own
 * temporary folder and mostly checks two things: the result with its error text, and the exact
 * list of names left in the folder. That list is what reveals a temporary file left behind or a
 * file wrongly removed. Failures are brought about with real file system conditions, not with
 * mocks.
 */
#include "engine/platform/AtomicFile.h"

#include "tests/engine/platform/PipeUnblocker.h"
#include "tests/engine/platform/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(WriteFileAtomically, ReplacesContentAndLeavesNoTemporaryFile) {
    testing::TempDirectory folder;
    const auto path = folder / "record.json";

    ASSERT_TRUE(WriteFileAtomically(path, "old contents"));
    // The starting text shows that a successful write leaves the caller's error string alone.
    std::string error = "untouched";
    ASSERT_TRUE(WriteFileAtomically(path, "new", &error));

    EXPECT_EQ(ReadWholeFile(path), "new");
    EXPECT_EQ(error, "untouched");
    EXPECT_THAT(folder.Entries(), ElementsAre("record.json"));
}

TEST(WriteFileAtomically, FailsWithReasonWhenFolderIsMissing) {
    testing::TempDirectory folder;
    std::string error;

    EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "record.json", "data", &error));

    EXPECT_THAT(error, HasSubstr("record.json"));
    EXPECT_THAT(error, HasSubstr("No such file or directory"));
    EXPECT_THAT(folder.Entries(), IsEmpty());
}

TEST(WriteFileAtomically, FailedReplaceKeepsTargetAndRemovesTemporaryFile) {
    testing::TempDirectory folder;
    // A non-empty folder cannot be replaced by a file: the last step fails.
    std::filesystem::create_directory(folder / "record.json");
    // The inner file makes the folder non-empty, and doubles as the content that must survive the
    // failed replace.
    ASSERT_TRUE(WriteFileAtomically(folder / "record.json" / "inner", "kept"));
    std::string error;

    EXPECT_FALSE(WriteFileAtomically(folder / "record.json", "data", &error));

    EXPECT_THAT(error, HasSubstr("record.json"));
    EXPECT_EQ(ReadWholeFile(folder / "record.json" / "inner"), "kept");
    EXPECT_THAT(folder.Entries(), ElementsAre("record.json"));
}

// Caps the size of files this process may write, so that a write fails part way even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        // Crossing the limit raises SIGXFSZ, whose default action ends the process. Ignored, it
        // lets the write call fail with an error instead, which is what the test needs.
        _savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _saved;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the signal handler comes back, so no write in between can hit the
    // limit with the default action in force.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _savedHandler);
    }

private:
    rlimit _saved{};
    void (*_savedHandler)(int);
};

TEST(WriteFileAtomically, FailedWriteKeepsOldFileAndRemovesTemporaryFile) {
    testing::TempDirectory folder;
    const auto path = folder / "record.json";
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    std::string error;
    bool written = true;
    {
        // Of the 4096 bytes only 16 fit, so the failure comes after the temporary file exists. The
        // limit holds for the whole process, so the block ends it before the checks, which may
        // write output of their own.
        FileSizeLimit limit(16);
        written = WriteFileAtomically(path, std::string(4096, 'x'), &error);
    }

    EXPECT_FALSE(written);
    EXPECT_THAT(error, HasSubstr("cannot write"));
    EXPECT_EQ(ReadWholeFile(path), "old");
    EXPECT_THAT(folder.Entries(), ElementsAre("record.json"));
}

TEST(ReadWholeFile, ReturnsEveryByteIncludingZeros) {
    testing::TempDirectory folder;
    // The explicit length is needed because a plain C string would end at the zero byte and give
    // just "a". The 200000 bytes added next test a read far larger than a few bytes.
    std::string contents("a\0b\nc", 5);
    contents += std::string(200000, 'z');
    ASSERT_TRUE(WriteFileAtomically(folder / "blob", contents));

    EXPECT_EQ(ReadWholeFile(folder / "blob"), contents);
}

TEST(ReadWholeFile, MissingFileGivesNothingWithReason) {
    testing::TempDirectory folder;
    std::string error;

    // A missing file gives nullopt, which callers can tell apart from an empty file's empty
    // string.
    EXPECT_EQ(ReadWholeFile(folder / "absent.json", &error), std::nullopt);
    EXPECT_THAT(error, HasSubstr("absent.json"));
}

// Pipes, devices and folders are refused without being read, and opening a pipe that nobody
// writes to does not block.
TEST(ReadRegularFile, ReadsRegularFilesAndLinksToThemOnly) {
    testing::TempDirectory folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "record.json", "kept"));
    std::filesystem::create_symlink(folder / "record.json", folder / "link");
    std::filesystem::create_symlink(folder / "absent", folder / "dangling");
    std::filesystem::create_symlink("/dev/null", folder / "device");
    std::filesystem::create_directory(folder / "folder");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    testing::PipeUnblocker unblocker(folder / "pipe");

    EXPECT_EQ(ReadRegularFile(folder / "link").bytes, "kept");
    // These exist but cannot be read as files, so they give an error with missing left false. A
    // caller can thus tell a wrong kind of entry from an absent one.
    for (const char* name : {"pipe", "device", "folder"}) {
        const FileContents contents = ReadRegularFile(folder / name);
        EXPECT_EQ(contents.bytes, std::nullopt) << name;
        EXPECT_FALSE(contents.missing) << name;
        EXPECT_THAT(contents.error, HasSubstr("is not a regular file")) << name;
    }
    // A link whose target does not exist counts as missing, just like a name that is not there.
    for (const char* name : {"absent", "dangling"}) {
        const FileContents contents = ReadRegularFile(folder / name);
        EXPECT_EQ(contents.bytes, std::nullopt) << name;
        EXPECT_TRUE(contents.missing) << name;
        EXPECT_THAT(contents.error, HasSubstr(name));
    }
    EXPECT_FALSE(unblocker.Fired()) << "opening the pipe blocked";
}

TEST(ReadRegularFile, RefusesFilesOverTheSizeLimit) {
    testing::TempDirectory folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "ten", "0123456789"));
    // The limit is inclusive: ten bytes pass a limit of 10 and fail a limit of 9. Over the limit,
    // no partial content is returned.
    EXPECT_EQ(ReadRegularFile(folder / "ten", 10).bytes, "0123456789");
    const FileContents refused = ReadRegularFile(folder / "ten", 9);
    EXPECT_EQ(refused.bytes, std::nullopt);
    EXPECT_THAT(refused.error, HasSubstr("is larger than 9 bytes"));

    // Sparse: nothing is written, and nothing is read.
    ASSERT_TRUE(WriteFileAtomically(folder / "huge", ""));
    // One byte over the default limit, which ReadWholeFile applies without being asked.
    std::filesystem::resize_file(folder / "huge", DEFAULT_READ_LIMIT_BYTES + 1);
    EXPECT_EQ(ReadWholeFile(folder / "huge"), std::nullopt);
}

TEST(RemoveLeftoverTemporaries, RemovesOnlyTheTemporaryFilesOfAtomicWrites) {
    testing::TempDirectory folder;
    // Only names ending in ".tmp-", a number, "-" and a number, with something before it, are
    // removed: here a.json.tmp-12-0 and a.json.corrupt.tmp-3-41. The others each miss one part: no
    // numbers, a letter for a number, nothing in front, or a third number.
    for (const char* name : {"a.json", "a.json.tmp-12-0", "a.json.corrupt.tmp-3-41", "a.json.tmp-", "a.json.tmp-x-1",
                             ".tmp-1-2", "a.json.tmp-1-2-3", "notes.txt"}) {
        ASSERT_TRUE(WriteFileAtomically(folder / name, "x"));
    }
    // A folder and a link with matching names stay: the match on the name is not enough, the entry
    // itself must be a regular file.
    std::filesystem::create_directory(folder / "b.json.tmp-1-1");
    std::filesystem::create_symlink(folder / "a.json", folder / "c.json.tmp-1-1");

    EXPECT_EQ(RemoveLeftoverTemporaries(folder.Path()), 2u);

    EXPECT_THAT(folder.Entries(), ElementsAre(".tmp-1-2", "a.json", "a.json.tmp-", "a.json.tmp-1-2-3", "a.json.tmp-x-1",
                                              "b.json.tmp-1-1", "c.json.tmp-1-1", "notes.txt"));
    // The link's target must be untouched as well.
    EXPECT_EQ(ReadWholeFile(folder / "a.json"), "x");
}

}  // namespace
}  // namespace engine
