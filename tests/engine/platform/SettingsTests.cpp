/*
 * Checks the typed key-value store that keeps its entries in a JSON file. Changes stay in memory
 * until Save writes them, so the tests construct a second Settings on the same path to see what
 * reached the disk. Damaged files are moved aside under a rotated .corrupt name and the store
 * starts empty. Problems show up as log lines, which the fixture captures and the tests count by
 * level.
 */
#include "engine/platform/Settings.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/JsonDepthLimit.h"
#include "engine/platform/Log.h"
#include "tests/engine/platform/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <limits>

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder and an
// empty log.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStderrEnabled(false); }
    void TearDown() override { Log::SetStderrEnabled(true); }

    std::filesystem::path Path() const { return _folder / "settings.json"; }

    testing::TempDirectory _folder;
    // Collects lines from the whole test, so the counts cover every Settings object the test
    // creates.
    LogCapture _log;
};

TEST_F(SettingsFile, ValuesOfEveryTypeSurviveReopenExactly) {
    // The smallest denormal and the largest finite float show lost digits or a flush to zero most
    // readily.
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float largest = std::numeric_limits<float>::max();
    {
        Settings settings(Path());
        settings.SetInt("NotificationPermissionDenied", 1);
        settings.SetInt("lowest", std::numeric_limits<int>::min());
        settings.SetFloat("volume", 0.1f);
        settings.SetFloat("whole", 2.0f);
        settings.SetFloat("tiny", tiny);
        settings.SetFloat("largest", -largest);
        settings.SetString("name", "Ünïcödé \"quoted\"\nline\\two");
        // The empty string is a valid key, and the next key contains path characters that must be
        // taken literally, not as a route into nested values.
        settings.SetString("", "empty key");
        settings.SetString("a.b/c[0]", "");
        ASSERT_TRUE(settings.Save());
    }

    Settings reopened(Path());

    EXPECT_EQ(reopened.GetInt("NotificationPermissionDenied"), 1);
    EXPECT_EQ(reopened.GetInt("lowest"), std::numeric_limits<int>::min());
    // Comparing bits demands an exact round trip, with no tolerance for 0.1f becoming a
    // neighbouring float.
    EXPECT_EQ(std::bit_cast<uint32_t>(reopened.GetFloat("volume")), std::bit_cast<uint32_t>(0.1f));
    // A whole float must come back as a float: if 2.0 were written as a plain 2, it would be read
    // as an int and GetFloat would give its default.
    EXPECT_EQ(std::bit_cast<uint32_t>(reopened.GetFloat("whole")), std::bit_cast<uint32_t>(2.0f));
    EXPECT_EQ(std::bit_cast<uint32_t>(reopened.GetFloat("tiny")), std::bit_cast<uint32_t>(tiny));
    EXPECT_EQ(std::bit_cast<uint32_t>(reopened.GetFloat("largest")), std::bit_cast<uint32_t>(-largest));
    EXPECT_EQ(reopened.GetString("name"), "Ünïcödé \"quoted\"\nline\\two");
    EXPECT_EQ(reopened.GetString(""), "empty key");
    EXPECT_TRUE(reopened.HasKey("a.b/c[0]"));
    // A stored empty string is a value, so the default must not replace it.
    EXPECT_EQ(reopened.GetString("a.b/c[0]", "default"), "");
    EXPECT_THAT(_log.Lines(), IsEmpty());
}

TEST_F(SettingsFile, DeletionsPersistAfterSave) {
    {
        Settings settings(Path());
        settings.SetInt("kept", 1);
        settings.SetInt("dropped", 2);
        ASSERT_TRUE(settings.Save());
        settings.DeleteKey("dropped");
        // Deleting an absent key does nothing and doesn't keep the next Save from succeeding.
        settings.DeleteKey("never there");
        EXPECT_FALSE(settings.HasKey("dropped"));
        ASSERT_TRUE(settings.Save());
    }
    Settings reopened(Path());
    EXPECT_TRUE(reopened.HasKey("kept"));
    EXPECT_FALSE(reopened.HasKey("dropped"));

    reopened.DeleteAll();
    ASSERT_TRUE(reopened.Save());
    // A new store reads the file again, so this proves that the saved file lost the key, not just
    // the object in memory.
    EXPECT_FALSE(Settings(Path()).HasKey("kept"));
}

TEST_F(SettingsFile, ChangesWithoutSaveAreNotWritten) {
    Settings settings(Path());
    settings.SetInt("unsaved", 3);

    EXPECT_FALSE(std::filesystem::exists(Path()));
    // The first store is still alive here, which shows that two stores on one path share nothing
    // but the file.
    EXPECT_FALSE(Settings(Path()).HasKey("unsaved"));
}

TEST_F(SettingsFile, CorruptFileIsKeptAsideAndStoreStartsEmpty) {
    // The text breaks off after a comma, so it isn't valid JSON, although one complete entry comes
    // before the break.
    ASSERT_TRUE(WriteFileAtomically(Path(), "{\"TotalTickets\": 5,"));

    Settings settings(Path());

    EXPECT_FALSE(settings.HasKey("TotalTickets"));
    EXPECT_EQ(ReadWholeFile(_folder / "settings.json.corrupt"), "{\"TotalTickets\": 5,");
    // The damaged file is moved, not copied, so the path is free for the next Save.
    EXPECT_FALSE(std::filesystem::exists(Path()));
    ASSERT_THAT(_log.Messages(LogLevel::Error), SizeIs(1));
    EXPECT_THAT(_log.Messages(LogLevel::Error)[0], HasSubstr("settings.json.corrupt"));

    settings.SetInt("TotalTickets", 1);
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(Settings(Path()).GetInt("TotalTickets"), 1);
    EXPECT_THAT(_folder.Entries(), ElementsAre("settings.json", "settings.json.corrupt"));
}

TEST_F(SettingsFile, EntriesOfUnsupportedTypesAreSkippedWithWarning) {
    // Only "good" fits a supported type. The number 9999999999 is beyond a 32-bit int, and 1e39 is
    // beyond the largest float, about 3.4e38. With the boolean and the array that makes four
    // warnings.
    ASSERT_TRUE(
        WriteFileAtomically(Path(), R"({"good": 4, "flag": true, "list": [1], "huge": 9999999999, "overflow": 1e39})"));

    Settings settings(Path());

    EXPECT_EQ(settings.GetInt("good"), 4);
    EXPECT_FALSE(settings.HasKey("flag"));
    EXPECT_FALSE(settings.HasKey("list"));
    EXPECT_FALSE(settings.HasKey("huge"));
    EXPECT_FALSE(settings.HasKey("overflow"));
    EXPECT_THAT(_log.Messages(LogLevel::Warning), SizeIs(4));
    EXPECT_THAT(_log.Messages(LogLevel::Warning),
                Contains("Skipping the settings entry \"list\": unsupported value of kind array"));
    // A single bad entry doesn't count as damage to the file, so nothing is moved aside.
    EXPECT_FALSE(std::filesystem::exists(_folder / "settings.json.corrupt"));
}

// The depth limit of the save files: a value nested within it is skipped by kind, never
// dumped; a file nested beyond it is damaged, so the next start does not meet it again.
TEST_F(SettingsFile, NestingBeyondTheDepthLimitIsDamage) {
    // Gives a number of arrays nested in one another: nested(2) is "[[]]".
    const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    // The enclosing object is a level too, so MAX_JSON_DEPTH - 1 arrays reach the limit exactly.
    ASSERT_TRUE(WriteFileAtomically(Path(), "{\"good\": 1, \"deep\": " + nested(MAX_JSON_DEPTH - 1) + "}"));
    Settings within(Path());
    EXPECT_EQ(within.GetInt("good"), 1);
    EXPECT_THAT(_log.Messages(LogLevel::Warning),
                ElementsAre("Skipping the settings entry \"deep\": unsupported value of kind array"));

    const std::string tooDeep = "{\"good\": 1, \"deep\": " + nested(100000) + "}";
    ASSERT_TRUE(WriteFileAtomically(Path(), tooDeep));
    Settings beyond(Path());
    // Even the shallow entry is lost, because excess depth rejects the whole file, not just the
    // deep value.
    EXPECT_FALSE(beyond.HasKey("good"));
    ASSERT_THAT(_log.Messages(LogLevel::Error), SizeIs(1));
    EXPECT_THAT(_log.Messages(LogLevel::Error)[0], HasSubstr("nests deeper than 64 levels"));
    EXPECT_FALSE(std::filesystem::exists(Path()));
    EXPECT_EQ(ReadWholeFile(_folder / "settings.json.corrupt"), tooDeep);
}

TEST_F(SettingsFile, ASecondDamagedFileKeepsTheFirstCopy) {
    // Each pass constructs a store that moves its damaged file aside, which leaves the path free
    // for the next one. The later copy takes the plain .corrupt name and pushes the earlier one to
    // .corrupt.1.
    for (const char* damaged : {"{\"first\":", "{\"second\":"}) {
        ASSERT_TRUE(WriteFileAtomically(Path(), damaged));
        Settings settings(Path());
    }
    EXPECT_EQ(ReadWholeFile(_folder / "settings.json.corrupt"), "{\"second\":");
    EXPECT_EQ(ReadWholeFile(_folder / "settings.json.corrupt.1"), "{\"first\":");
}

// A pipe, a device or a folder where the file should be is never read (nor waited on).
TEST_F(SettingsFile, SomethingOtherThanAFileGivesAnEmptyStore) {
    // The link leads to a device, so the check must look at the target and not take the link
    // itself for a file.
    std::filesystem::create_symlink("/dev/null", Path());
    Settings settings(Path());
    EXPECT_FALSE(settings.HasKey("anything"));
    ASSERT_THAT(_log.Messages(LogLevel::Error), SizeIs(1));
    EXPECT_THAT(_log.Messages(LogLevel::Error)[0], HasSubstr("is not a regular file"));
}

TEST_F(SettingsFile, SaveIntoMissingFolderReportsFalseAndKeepsValues) {
    // Opening a store on a path that doesn't exist logs nothing; the single error counted below
    // comes from Save.
    Settings settings(_folder / "missing" / "settings.json");
    settings.SetString("key", "value");

    EXPECT_FALSE(settings.Save());

    EXPECT_EQ(settings.GetString("key"), "value");
    ASSERT_THAT(_log.Messages(LogLevel::Error), SizeIs(1));
    EXPECT_THAT(_log.Messages(LogLevel::Error)[0], HasSubstr("Could not save the settings"));
}

TEST_F(SettingsFile, UnsavableValuesAreRefusedSoSavingStillWorks) {
    Settings settings(Path());
    // JSON has no notation for NaN or infinity, so these values are refused when set, not when
    // saved.
    settings.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    settings.SetFloat("infinite", std::numeric_limits<float>::infinity());
    // Neither this text nor the key below is valid UTF-8: 0xff never occurs in it, and 0xc3 needs
    // a second byte. Each refused call logs one error, four in all.
    settings.SetString("bad text", "\xff\xfe");
    settings.SetInt("bad key \xc3", 1);
    settings.SetString("fine", "ok");

    EXPECT_FALSE(settings.HasKey("nan"));
    EXPECT_FALSE(settings.HasKey("infinite"));
    EXPECT_FALSE(settings.HasKey("bad text"));
    EXPECT_FALSE(settings.HasKey("bad key \xc3"));
    EXPECT_THAT(_log.Messages(LogLevel::Error), SizeIs(4));
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(Settings(Path()).GetString("fine"), "ok");
}

TEST(Settings, MissingKeysAndOtherTypesGiveTheDefault) {
    Settings settings;
    settings.SetInt("int", 7);
    settings.SetFloat("float", 1.5f);
    settings.SetString("text", "7");

    EXPECT_EQ(settings.GetInt("absent"), 0);
    EXPECT_EQ(settings.GetInt("absent", -1), -1);
    EXPECT_EQ(settings.GetFloat("absent"), 0.0f);
    EXPECT_EQ(settings.GetString("absent"), "");
    EXPECT_EQ(settings.GetString("absent", "fallback"), "fallback");

    // Getters never convert: a float, or the text "7", read as an int gives the default, as if the
    // key were absent.
    EXPECT_EQ(settings.GetInt("float", -1), -1);
    EXPECT_EQ(settings.GetInt("text", -1), -1);
    EXPECT_EQ(settings.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(settings.GetString("int", "fallback"), "fallback");
    EXPECT_TRUE(settings.HasKey("float"));
}

TEST(Settings, SettingAnotherTypeReplacesValueAndType) {
    Settings settings;
    settings.SetInt("key", 3);
    settings.SetString("key", "three");

    // A key holds one value of one type, so the old int is gone and not hidden behind the string.
    EXPECT_EQ(settings.GetInt("key", -1), -1);
    EXPECT_EQ(settings.GetString("key"), "three");
}

TEST(Settings, InMemoryStoreSavesNothingAndSucceeds) {
    Settings settings;
    settings.SetInt("key", 3);

    // Without a path, Save has nothing to write and reports success, so callers needn't treat this
    // store differently.
    EXPECT_TRUE(settings.Save());
    EXPECT_FALSE(settings.FilePath().has_value());
    EXPECT_EQ(settings.GetInt("key"), 3);
}

}  // namespace
}  // namespace engine
