/*
 * Checks the conversion between records and JSON text directly, without files being saved or tasks
 * being run. Golden files pin the exact text of three sample records, round trips cover values
 * that are easily damaged, and a table of bad texts checks that each is refused with a useful
 * reason. The Make functions build the records for the golden files, and one of them also feeds
 * the shared-object test. Parameterised tests hide the record type behind std::function, so one
 * test body serves several types.
 */
#include "game/Save/SaveSerializer.h"

#include "tests/game/Core/ScopedTimeZone.h"
#include "tests/game/Save/SampleRecords.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>

namespace game::testing {

// A record that exercises the value kinds the sample records leave out.
struct SampleNumbers {
    std::vector<float> Singles;
    std::vector<double> Doubles;
    int64_t Smallest = 0;
    int64_t Largest = 0;
    uint64_t Unsigned = 0;
    std::map<std::string, std::string> Labels;
    // std::vector<bool> packs its elements and hands out proxies instead of bool references, so it
    // needs coverage apart from other lists.
    std::vector<bool> Flags;
    // The default is deliberately not empty. The round-trip test clears it and expects it empty
    // afterwards, which fails if the writer leaves out the empty value and the reader keeps 5.
    std::optional<int32_t> Maybe = 5;
};
BALLGAME_SAVE_RECORD(SampleNumbers, "SampleNumbers", BALLGAME_SAVE_FIELD(Singles), BALLGAME_SAVE_FIELD(Doubles),
                     BALLGAME_SAVE_FIELD(Smallest), BALLGAME_SAVE_FIELD(Largest), BALLGAME_SAVE_FIELD(Unsigned),
                     BALLGAME_SAVE_FIELD(Labels), BALLGAME_SAVE_FIELD(Flags), BALLGAME_SAVE_FIELD(Maybe))

struct SampleChain {
    int32_t Depth = 0;
    // A record that owns another of its own type can be nested to whatever depth a test needs.
    std::unique_ptr<SampleChain> Next;
};
BALLGAME_SAVE_RECORD(SampleChain, "SampleChain", BALLGAME_SAVE_FIELD(Depth), BALLGAME_SAVE_FIELD(Next))

namespace {

// Each member differs from its default, so a field lost in writing or reading cannot go unnoticed.
SampleWalletData MakeWallet() {
    SampleWalletData wallet;
    wallet.Currencies = {{"1", 1250}, {"7", -3}};
    wallet.Version = 3;
    wallet.LastChangeUnixSeconds = 1'709'251'200;
    wallet.Multiplier = 2.25f;
    return wallet;
}

SampleInventoryData MakeInventory() {
    SampleInventoryData inventory;
    SampleInventoryData::OwnedItem classic("ball_classic", true);
    classic.AcquisitionDate = DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Local).AddTicks(5'000'000);
    SampleInventoryData::OwnedItem ninja("char_ninja", false);
    // One date lies in July and one in January, so a zone with daylight saving gives the two local
    // times different offsets.
    ninja.AcquisitionDate = DateTime(2024, 1, 15, 8, 0, 0, DateTimeKind::Local);
    ninja.Type = SampleItemType::CharacterSkin;
    inventory.OwnedItems = {classic, ninja};
    SampleInventoryData::RewardProgress gold("ball_gold", 5);
    gold.CurrentCount = 2;
    inventory.RewardProgresses = {gold};
    inventory.EquippedBallSkinId = "ball_classic";
    // EquippedCharacterSkinId stays empty, so the golden file covers a present and an absent text
    // side by side.
    return inventory;
}

SampleRewardState MakeRewardState() {
    SampleRewardState state;
    state.LastClaimLocal = DateTime(2024, 7, 1, 9, 30, 0, DateTimeKind::Local).AddTicks(1'234'567);
    state.CooldownEndUtc = DateTime(2024, 7, 1, 7, 32, 0, DateTimeKind::Utc);
    state.FirstSeen = DateTime(2023, 12, 24, 18, 0, 0);
    state.HasClaimedToday = true;
    state.StreakBonus = 0.1;
    state.TodayReward = std::make_shared<SampleReward>(SampleReward{200, {"ball_gold", "char_ninja"}});
    // Both members share one object here, while PendingReward and NeverClaimed keep their
    // defaults, which brings a null pointer and an unset date into the golden file.
    state.LastReward = state.TodayReward;
    // C3 B6 is one two-byte UTF-8 character. The escape ends there because the following r is not
    // a hexadecimal digit.
    state.PlayerName = "J\xC3\xB6rg";
    return state;
}

std::string ReadGolden(const std::string& name) {
    // Binary mode prevents newline translation, since the comparison is byte for byte. A file that
    // cannot be opened yields an empty string, which the test rejects before it compares.
    std::ifstream file(std::string(BALLGAME_SAVE_GOLDEN_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct GoldenCase {
    const char* file;
    std::function<std::string()> write;
    std::function<std::string(const std::string&)> rewrite;  // read the text, write it again
};

// GoogleTest uses this operator to show the file name for a parameter instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const GoldenCase& row) { return out << row.file; }

// The record type is deduced from the maker function. The maker is stored, not called, so the
// record is built inside the running test, after the fixture has set the time zone.
template <class T>
GoldenCase Golden(const char* file, T (*make)()) {
    return {file, [make] { return SaveSerializer::ToJsonText(make()); },
            [](const std::string& text) { return SaveSerializer::ToJsonText(*SaveSerializer::FromJsonText<T>(text)); }};
}

class SaveSerializerGolden : public ::testing::TestWithParam<GoldenCase> {
protected:
    // Local dates depend on the zone, so it is fixed while each golden test runs; otherwise the
    // result could change with the machine.
    ScopedTimeZone _zone{CENTRAL_EUROPE};
};

// Set BALLGAME_UPDATE_GOLDEN=1 to rewrite the files after an intended format change.
TEST_P(SaveSerializerGolden, WritesTheCommittedFileAndReadsItBack) {
    const GoldenCase& row = GetParam();
    const std::string written = row.write();
    if (std::getenv("BALLGAME_UPDATE_GOLDEN") != nullptr) {
        // The temporary stream is closed at the end of this statement, so the read below sees the
        // complete new file. In this mode the first comparison therefore compares the text with
        // itself.
        std::ofstream(std::string(BALLGAME_SAVE_GOLDEN_DIR) + "/" + row.file, std::ios::binary) << written;
    }
    const std::string golden = ReadGolden(row.file);
    ASSERT_FALSE(golden.empty()) << row.file;
    // The first check pins the writer to the committed text. The second runs that text through the
    // reader and back, so a member the reader drops or changes shows up as a difference.
    EXPECT_EQ(written, golden);
    EXPECT_EQ(row.rewrite(golden), golden);
}

INSTANTIATE_TEST_SUITE_P(Records, SaveSerializerGolden,
                         ::testing::Values(Golden("SampleWalletData.json", &MakeWallet),
                                           Golden("SampleInventoryData.json", &MakeInventory),
                                           Golden("SampleRewardState.json", &MakeRewardState)),
                         [](const auto& info) {
                             // GoogleTest accepts no dots in parameter names, so
                             // SampleWalletData.json becomes SampleWalletData.
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST(SaveSerializer, SharedObjectIsReadBackAsOneObject) {
    const auto state = SaveSerializer::FromJsonText<SampleRewardState>(SaveSerializer::ToJsonText(MakeRewardState()));
    ASSERT_NE(state->TodayReward, nullptr);
    EXPECT_EQ(state->TodayReward, state->LastReward);
    EXPECT_EQ(state->TodayReward->ItemIds, (std::vector<std::string>{"ball_gold", "char_ninja"}));
    EXPECT_EQ(state->PendingReward, nullptr);
}

TEST(SaveSerializer, MissingMembersKeepConstructorDefaultsAndUnknownMembersAreIgnored) {
    // The unknown member holds a nested "$type" that names no record. It must be skipped whole,
    // without its type being checked, and an unknown name starting with a dollar sign is passed
    // over as well.
    const auto wallet = SaveSerializer::FromJsonText<SampleWalletData>(R"({
        "$id": "1", "$type": "SampleWalletData, GameCore",
        "Version": 7, "Obsolete": {"deep": [1, {"$type": "Anything"}]}, "$comment": 1})");
    EXPECT_EQ(wallet->Version, 7);
    EXPECT_EQ(wallet->Currencies, (std::map<std::string, int32_t>{{"1", 250}}));
    EXPECT_EQ(wallet->Multiplier, 1.5f);

    // A constructor argument missing from the file gets its type's default; the members the
    // constructor does not take keep what it gave them.
    const auto inventory = SaveSerializer::FromJsonText<SampleInventoryData>(R"({
        "OwnedItems": {"$values": [{"ItemId": "ball_red", "Type": 1}]}})");
    ASSERT_EQ(inventory->OwnedItems.size(), 1u);
    const SampleInventoryData::OwnedItem& item = inventory->OwnedItems[0];
    EXPECT_EQ(item.ItemId, "ball_red");
    EXPECT_FALSE(item.IsEquipped);
    EXPECT_EQ(item.Type, SampleItemType::CharacterSkin);
    EXPECT_EQ(item.AcquisitionDate, DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(inventory->EquippedBallSkinId, std::nullopt);
}

TEST(SaveSerializer, NumbersTextsAndKeysRoundTripExactly) {
    SampleNumbers numbers;
    // The list holds rounding cases, the smallest and largest magnitudes, negative zero and both
    // infinities. 16777217 is 2^24 + 1, which a float cannot hold, so the stored value is already
    // 16777216.
    const float singles[] = {0.1f,
                             1.0f / 3.0f,
                             1e-45f,
                             std::numeric_limits<float>::max(),
                             -0.0f,
                             16777217.0f,
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
    numbers.Singles.assign(std::begin(singles), std::end(singles));
    // 5e-324 is the smallest positive double. The last value lies above 2^53, where not each whole
    // number has its own double, so it is stored as 123456789012345680.
    numbers.Doubles = {0.1, 1.0 / 3.0, 5e-324, std::numeric_limits<double>::max(), 1e21, 123456789012345678.0};
    numbers.Smallest = std::numeric_limits<int64_t>::min();
    numbers.Largest = std::numeric_limits<int64_t>::max();
    // This value does not fit a signed 64-bit integer, so it must not pass through one on the way.
    numbers.Unsigned = std::numeric_limits<uint64_t>::max();
    // Map keys that start with a dollar sign could be taken for metadata. The writer puts one more
    // in front, so $id appears as $$id, and the reader has to take exactly one away again.
    numbers.Labels = {{"$id", "a"}, {"$$type", "b"}, {"", ""}, {"plain", "line\nbreak \"quoted\""}};
    numbers.Flags = {true, false, true};
    numbers.Maybe.reset();

    const std::string text = SaveSerializer::ToJsonText(numbers);
    EXPECT_NE(text.find("\"$$id\": \"a\""), std::string::npos) << text;
    const auto back = SaveSerializer::FromJsonText<SampleNumbers>(text);

    ASSERT_EQ(back->Singles.size(), numbers.Singles.size());
    for (size_t i = 0; i < numbers.Singles.size(); ++i) {
        // The bits are compared because == treats 0.0 and -0.0 as equal and would miss a lost
        // sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(back->Singles[i]), std::bit_cast<uint32_t>(numbers.Singles[i])) << i;
    }
    ASSERT_EQ(back->Doubles.size(), numbers.Doubles.size());
    for (size_t i = 0; i < numbers.Doubles.size(); ++i) {
        EXPECT_EQ(std::bit_cast<uint64_t>(back->Doubles[i]), std::bit_cast<uint64_t>(numbers.Doubles[i])) << i;
    }
    EXPECT_EQ(back->Smallest, numbers.Smallest);
    EXPECT_EQ(back->Largest, numbers.Largest);
    EXPECT_EQ(back->Unsigned, numbers.Unsigned);
    EXPECT_EQ(back->Labels, numbers.Labels);
    EXPECT_EQ(back->Flags, numbers.Flags);
    EXPECT_EQ(back->Maybe, std::nullopt);

    // 0.1f is written as 0.1, not as the double nearest to the float.
    EXPECT_NE(text.find("0.1,"), std::string::npos) << text;
    SampleNumbers notANumber;
    // NaN is unequal even to itself, so it is tested apart with isnan.
    notANumber.Singles = {std::numeric_limits<float>::quiet_NaN()};
    EXPECT_TRUE(
        std::isnan(SaveSerializer::FromJsonText<SampleNumbers>(SaveSerializer::ToJsonText(notANumber))->Singles.at(0)));
}

TEST(SaveSerializer, InvalidUtf8IsWrittenAsReplacementCharacters) {
    SampleNumbers numbers;
    // FF is never valid, and C3 opens a two-byte character that does not follow. Each is replaced
    // separately, giving two replacement characters after "ab", and keys are treated like values.
    numbers.Labels = {{"key\xFF", "ab\xFF\xC3"}};
    const std::string text = SaveSerializer::ToJsonText(numbers);
    const auto back = SaveSerializer::FromJsonText<SampleNumbers>(text);
    EXPECT_EQ(back->Labels, (std::map<std::string, std::string>{{"key\xEF\xBF\xBD", "ab\xEF\xBF\xBD\xEF\xBF\xBD"}}));
}

TEST(SaveSerializer, RecordsNestedBeyondTheLimitAreRefused) {
    // The length counts the head, so a chain of 3 has the depths 0, 1 and 2.
    const auto chainOf = [](int length) {
        SampleChain head;
        SampleChain* last = &head;
        for (int i = 1; i < length; ++i) {
            last->Next = std::make_unique<SampleChain>();
            last = last->Next.get();
            last->Depth = i;
        }
        return head;
    };
    // The limit is inclusive: a chain of exactly MAX_SAVE_DEPTH records survives the round trip,
    // and one more is refused already while writing, so no text is produced that the reader would
    // reject.
    const auto back = SaveSerializer::FromJsonText<SampleChain>(SaveSerializer::ToJsonText(chainOf(MAX_SAVE_DEPTH)));
    int length = 0;
    for (const SampleChain* link = back.get(); link != nullptr; link = link->Next.get()) ++length;
    EXPECT_EQ(length, MAX_SAVE_DEPTH);
    EXPECT_THROW(SaveSerializer::ToJsonText(chainOf(MAX_SAVE_DEPTH + 1)), SaveFormatError);
}

struct RefusedCase {
    const char* name;
    std::function<void(std::string_view)> parse;
    std::string text;
    // Only a part of the message is compared, so the wording around it can change without breaking
    // the case.
    const char* messagePart;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& row) { return out << row.name; }

// The type cannot be deduced from the arguments, so each table row names it. The parsed record is
// thrown away, since only the exception matters.
template <class T>
std::function<void(std::string_view)> ParseAs() {
    return [](std::string_view text) { SaveSerializer::FromJsonText<T>(text); };
}

class SaveSerializerRefusedText : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(SaveSerializerRefusedText, ThrowsWithAReason) {
    const RefusedCase& row = GetParam();
    try {
        row.parse(row.text);
        // Reached only when the parser accepts the text. ADD_FAILURE records the failure without
        // throwing, so the catch below does not swallow it.
        ADD_FAILURE() << "no error for " << row.text;
    } catch (const SaveFormatError& error) {
        EXPECT_NE(std::string(error.what()).find(row.messagePart), std::string::npos) << error.what();
    }
}

// This leaves the root object, the list object and its array open, so a case that uses it must end
// with ]}} after its item.
const std::string OWNED_ITEMS_PREFIX =
    R"({"OwnedItems": {"$type": "List<SampleInventoryData+OwnedItem>", "$values": [)";

// Several rows also check the path in the message, such as OwnedItems[0] or Currencies.1, which
// tells where the bad value stands. RefToAnotherType points at the root, whose id exists but whose
// type does not fit a reward. TooDeep puts 64 arrays inside the root object, 65 levels in all,
// under an unknown member, so the limit also holds for content that would be ignored. OutOfRange
// uses 3000000000 because a signed 32-bit integer ends at 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveSerializerRefusedText,
    ::testing::Values(
        RefusedCase{"NotJson", ParseAs<SampleWalletData>(), R"({"Version": 1)", "parse error"},
        RefusedCase{"NotAnObject", ParseAs<SampleWalletData>(), "[1, 2]", "does not hold an object"},
        RefusedCase{"ForeignRootType", ParseAs<SampleWalletData>(), R"({"$type": "SampleRewardState, GameCore"})",
                    "unexpected \"$type\" \"SampleRewardState, GameCore\""},
        RefusedCase{"ForeignNestedType", ParseAs<SampleInventoryData>(),
                    OWNED_ITEMS_PREFIX + R"({"$type": "SampleInventoryData+RewardProgress, GameCore"}]}})",
                    "(at OwnedItems[0])"},
        RefusedCase{"ForeignListTag", ParseAs<SampleInventoryData>(),
                    R"({"OwnedItems": {"$type": "List<string>", "$values": []}})", "unexpected \"$type\""},
        RefusedCase{"RefToUnknownId", ParseAs<SampleRewardState>(), R"({"$id": "1", "TodayReward": {"$ref": "9"}})",
                    "\"$ref\" to unknown \"$id\" 9"},
        RefusedCase{"RefToAnotherType", ParseAs<SampleRewardState>(), R"({"$id": "1", "TodayReward": {"$ref": "1"}})",
                    "refers to an object of another type"},
        RefusedCase{"RootRef", ParseAs<SampleRewardState>(), R"({"$ref": "1"})", "unknown \"$id\" 1"},
        RefusedCase{"RefForAValue", ParseAs<SampleInventoryData>(), OWNED_ITEMS_PREFIX + R"({"$ref": "1"}]}})",
                    "stands where a value object is expected"},
        RefusedCase{"IdUsedTwice", ParseAs<SampleRewardState>(), R"({"$id": "1", "TodayReward": {"$id": "1"}})",
                    "used twice"},
        RefusedCase{"TooDeep", ParseAs<SampleWalletData>(),
                    "{\"Obsolete\": " + std::string(MAX_SAVE_DEPTH, '[') + std::string(MAX_SAVE_DEPTH, ']') + "}",
                    "nests deeper than 64"},
        RefusedCase{"OutOfRange", ParseAs<SampleWalletData>(), R"({"Version": 3000000000})",
                    "3000000000 is out of range (at Version)"},
        RefusedCase{"Fraction", ParseAs<SampleWalletData>(), R"({"Version": 1.5})", "not a whole number"},
        RefusedCase{"WrongKind", ParseAs<SampleWalletData>(), R"({"Version": "7"})",
                    "expected a whole number, found a text (at Version)"},
        RefusedCase{"WrongMapValue", ParseAs<SampleWalletData>(), R"({"Currencies": {"1": true}})",
                    "(at Currencies.1)"},
        RefusedCase{"MapMetadata", ParseAs<SampleWalletData>(), R"({"Currencies": {"$values": []}})",
                    "unexpected \"$values\" in a map"},
        RefusedCase{"BadDate", ParseAs<SampleRewardState>(), R"({"LastClaimLocal": "yesterday"})",
                    "not a valid date-time"},
        RefusedCase{"NullForValueRecord", ParseAs<SampleInventoryData>(), OWNED_ITEMS_PREFIX + "null]}}",
                    "expected an object, found null"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
