/*
 * Both tests rotate numbered copies of one file inside a temporary folder and read the results
 * back through RotatedCopyPath. RotateCopies runs before each write, so it frees the newest path
 * for the new text.
 */
#include "engine/platform/CopyRotation.h"

#include "engine/platform/AtomicFile.h"
#include "tests/engine/platform/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(RotateCopies, KeepsTheNewestCopiesAndDropsTheOldestFirst) {
    testing::TempDirectory folder;
    const auto newest = folder / "record.json.corrupt";
    for (int copy = 1; copy <= 7; ++copy) {
        ASSERT_TRUE(RotateCopies(newest, 5));
        ASSERT_TRUE(WriteFileAtomically(newest, "copy " + std::to_string(copy)));
    }

    EXPECT_THAT(folder.Entries(), ElementsAre("record.json.corrupt", "record.json.corrupt.1", "record.json.corrupt.2",
                                              "record.json.corrupt.3", "record.json.corrupt.4"));
    // Number 0 is the path without a suffix. After seven rounds with a limit of 5, numbers 0 to 4
    // hold copies 7 to 3.
    for (int number = 0; number < 5; ++number) {
        EXPECT_EQ(ReadWholeFile(RotatedCopyPath(newest, number)), "copy " + std::to_string(7 - number));
    }
}

TEST(RotateCopies, ACopyThatCannotBeDroppedStopsTheRotation) {
    testing::TempDirectory folder;
    const auto newest = folder / "record.json.corrupt";
    ASSERT_TRUE(WriteFileAtomically(newest, "newest"));
    // A folder with something in it cannot be removed, even by root.
    std::filesystem::create_directories(RotatedCopyPath(newest, 1) / "blocker");
    std::string error;

    // With a limit of 2, number 1 must be dropped before the newest file can move there.
    EXPECT_FALSE(RotateCopies(newest, 2, &error));

    EXPECT_THAT(error, HasSubstr("record.json.corrupt.1"));
    EXPECT_EQ(ReadWholeFile(newest), "newest");
}

}  // namespace
}  // namespace engine
