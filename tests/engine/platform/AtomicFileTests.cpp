#include "engine/platform/AtomicFile.h"

#include "tests/engine/platform/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(WriteFileAtomically, ReplacesContentAndLeavesNoTemporaryFile) {
    testing::TempDirectory folder;
    const auto path = folder / "record.json";

    ASSERT_TRUE(WriteFileAtomically(path, "old contents"));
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
        _savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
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
    std::string contents("a\0b\nc", 5);
    contents += std::string(200000, 'z');
    ASSERT_TRUE(WriteFileAtomically(folder / "blob", contents));

    EXPECT_EQ(ReadWholeFile(folder / "blob"), contents);
}

TEST(ReadWholeFile, MissingFileGivesNothingWithReason) {
    testing::TempDirectory folder;
    std::string error;

    EXPECT_EQ(ReadWholeFile(folder / "absent.json", &error), std::nullopt);
    EXPECT_THAT(error, HasSubstr("absent.json"));
}

}  // namespace
}  // namespace engine
