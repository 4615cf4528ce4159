/*
 * Pins the JSON text that SaveSerializer writes for two default-constructed save records, together
 * with their record names, and checks how the board index counts up. The texts are compared whole,
 * so a renamed, reordered or added member or a changed default fails here.
 */
#include "game/Data/AlternateLevelSaveData.h"
#include "game/Data/LevelProgressionData.h"
#include "game/Save/SaveSerializer.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

// The files are also written by the migration of older data, so names, order and defaults of
// their members are fixed.
TEST(LevelProgressionData, FileHoldsTheThreeMembersInOrderWithTheirDefaults) {
    EXPECT_EQ(SaveRecordName<LevelProgressionData>(), "LevelProgressionData");
    EXPECT_EQ(SaveSerializer::ToJsonText(LevelProgressionData{}),
              "{\n"
              "  \"$id\": \"1\",\n"
              "  \"$type\": \"LevelProgressionData, GameCore\",\n"
              "  \"currentRawBoardIndex\": 0,\n"
              "  \"currentRawBonusBoardIndex\": 0,\n"
              "  \"isBonusBoardActive\": false\n"
              "}");
}

TEST(LevelProgressionData, IncrementBoardIndexCountsOneWonLevelAndNeverOverflows) {
    LevelProgressionData data;
    // Raw indexes may be negative and are counted like the others: -2 becomes -1 and is not lifted
    // to 0.
    data.currentRawBoardIndex = -2;
    data.IncrementBoardIndex();
    EXPECT_EQ(data.currentRawBoardIndex, -1);

    // One more than 2147483647 would overflow a signed 32-bit integer, so the index stays at that
    // value.
    data.currentRawBoardIndex = std::numeric_limits<int32_t>::max();
    data.IncrementBoardIndex();
    EXPECT_EQ(data.currentRawBoardIndex, std::numeric_limits<int32_t>::max());
}

TEST(AlternateLevelSaveData, FileHoldsPurchasedThenIsEnabled) {
    EXPECT_EQ(SaveRecordName<AlternateLevelSaveData>(), "AlternateLevelSaveData");
    // Letter case counts: these members start with a capital in the file, those of
    // LevelProgressionData do not.
    EXPECT_EQ(SaveSerializer::ToJsonText(AlternateLevelSaveData{}),
              "{\n"
              "  \"$id\": \"1\",\n"
              "  \"$type\": \"AlternateLevelSaveData, GameCore\",\n"
              "  \"Purchased\": false,\n"
              "  \"IsEnabled\": false\n"
              "}");
}

}  // namespace
}  // namespace game
