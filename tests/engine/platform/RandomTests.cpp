/*
 * Checks the seeded generator in two ways: exact outputs for known seeds, and ranges and spread
 * over many draws. Every test seeds its own Random with a constant, so the statistical checks give
 * the same result on each run and can't fail by chance.
 */
#include "engine/platform/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <regex>
#include <set>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Fixed outputs pin the algorithm: any change to it changes every seeded game.
TEST(Random, FixedSeedGivesKnownSequence) {
    Random random(42);
    EXPECT_EQ(random.NextU64(), 0x15780b2e0c2ec716ULL);
    EXPECT_EQ(random.NextU64(), 0x6104d9866d113a7eULL);
    EXPECT_EQ(random.NextU64(), 0xae17533239e499a1ULL);
    EXPECT_EQ(random.NextU64(), 0xecb8ad4703b360a1ULL);

    // All the values below come from one stream after this reseed. Adding, removing or reordering
    // a draw shifts the state and changes every expected value after it.
    random.Reseed(7);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(random.Range(0, 100));
    EXPECT_THAT(ints, ElementsAre(94, 74, 38, 64, 64, 21, 16, 96));
    EXPECT_FLOAT_EQ(random.Range(-0.3f, 0.3f), -0.0577760935f);
    EXPECT_DOUBLE_EQ(random.Value01(), 0.15181610733412043);
    EXPECT_EQ(random.Guid(), "8a971122-d61f-4197-bb5b-0f3891f29fd8");
}

TEST(Random, ReseedRestartsTheSequence) {
    Random first(123);
    // A different first seed makes sure that the match comes from Reseed and not from the
    // constructor.
    Random second(999);
    std::array<uint64_t, 5> expected{};
    for (uint64_t& value : expected) value = first.NextU64();

    second.Reseed(123);
    std::array<uint64_t, 5> actual{};
    for (uint64_t& value : actual) value = second.NextU64();

    EXPECT_THAT(actual, ElementsAreArray(expected));
}

struct IntRangeCase {
    const char* name;
    int min;
    int maxExclusive;
};

class RandomIntRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, StaysInHalfOpenRangeAndReachesBothEnds) {
    const IntRangeCase& range = GetParam();
    Random random(5);
    // Starting from the opposite extremes lets the first draw replace both values.
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    for (int i = 0; i < 20000; ++i) {
        const int value = random.Range(range.min, range.maxExclusive);
        ASSERT_GE(value, range.min);
        ASSERT_LT(value, range.maxExclusive);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // Reaching both ends matters as much as staying inside: for 0 to 10, the draws must include 0
    // and 9 but not 10.
    EXPECT_EQ(lowest, range.min);
    EXPECT_EQ(highest, range.maxExclusive - 1);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRange,
                         ::testing::Values(IntRangeCase{"Single", 7, 8}, IntRangeCase{"Digits", 0, 10},
                                           IntRangeCase{"AcrossZero", -5, 5},
                                           IntRangeCase{"NearIntLimits", std::numeric_limits<int>::max() - 3,
                                                        std::numeric_limits<int>::max()},
                                           IntRangeCase{"NearIntMinimum", std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::min() + 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Random, IntRangeIsEvenOverBuckets) {
    Random random(11);
    std::array<int, 10> counts{};
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) ++counts[static_cast<size_t>(random.Range(0, 10))];
    // Each bucket expects 10000 draws and may be off by 1000, about ten standard deviations, so
    // only a real bias fails.
    for (int count : counts) EXPECT_NEAR(count, draws / 10, draws / 100);
}

TEST(Random, FullIntRangeCoversBothSigns) {
    Random random(3);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        // The width of this range, 2^32 - 1 with a 32-bit int, doesn't fit in an int, so computing
        // max - min in int would overflow.
        const int value = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        sawNegative |= value < 0;
        sawPositive |= value > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, EmptyOrReversedRangesGiveTheMinimum) {
    Random random(1);
    // An empty or reversed range is no error: the first argument comes back, even when it is the
    // larger one, as in Range(5, 3).
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 3), 5);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(2.5f, -1.0f), 2.5f);
}

TEST(Random, FloatRangeStaysInClosedRangeAndSpreads) {
    Random random(9);
    float lowest = 1.0f;
    float highest = -1.0f;
    for (int i = 0; i < 20000; ++i) {
        const float value = random.Range(-0.3f, 0.3f);
        ASSERT_GE(value, -0.3f);
        ASSERT_LE(value, 0.3f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // The last 0.001 at each end is 1/600 of the range, so about 33 of the 20000 draws should land
    // there.
    EXPECT_LT(lowest, -0.299f);
    EXPECT_GT(highest, 0.299f);
}

TEST(Random, Value01StaysBelowOneWithMeanNearHalf) {
    Random random(13);
    double sum = 0.0;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const double value = random.Value01();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        sum += value;
    }
    // The mean of 100000 even draws strays by about 0.001, a tenth of the tolerance.
    EXPECT_NEAR(sum / draws, 0.5, 0.01);
}

TEST(Random, GuidsHaveVersion4LayoutAndDiffer) {
    // The third group must start with 4, the version, and the fourth with 8, 9, a or b, the
    // variant bits.
    const std::regex layout("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    Random random(17);
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string guid = random.Guid();
        ASSERT_EQ(guid.size(), 36u);
        ASSERT_TRUE(std::regex_match(guid, layout)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
}  // namespace engine
