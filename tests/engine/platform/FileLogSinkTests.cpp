/*
 * Checks the line format of the log sink, its appending, its size limit and its behaviour when the
 * file can't be opened. Lines reach the sink either through Log, once AddSink has registered it,
 * or by a direct call to Write. Each test has its own temporary folder.
 */
#include "engine/platform/FileLogSink.h"

#include "engine/platform/AtomicFile.h"
#include "tests/engine/platform/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <regex>

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

class FileLogSinkTest : public ::testing::Test {
protected:
    // The stderr switch is shared by the whole process, so TearDown turns it back on for the tests
    // that follow.
    void SetUp() override { Log::SetStderrEnabled(false); }
    void TearDown() override { Log::SetStderrEnabled(true); }

    testing::TempDirectory _folder;
};

TEST(FileLogSink, FormatsTimestampLevelAndMessage) {
    using namespace std::chrono;
    const auto time = sys_days{year{2024} / 5 / 1} + hours{12} + minutes{34} + seconds{56} + milliseconds{7};

    EXPECT_EQ(FileLogSink::FormatLine(time, LogLevel::Warning, "Saved 3 records"),
              "2024-05-01T12:34:56.007Z [warning] Saved 3 records");
}

TEST_F(FileLogSinkTest, AppendsEachLoggedLineToExistingFile) {
    const auto path = _folder / "ballgame.log";
    ASSERT_TRUE(WriteFileAtomically(path, "earlier run\n"));
    {
        FileLogSink sink(path);
        ASSERT_TRUE(sink.IsOpen());
        Log::AddSink(&sink);
        Log::Info("first");
        // Flushed per line: readable before the sink closes.
        EXPECT_THAT(ReadWholeFile(path).value_or(""), HasSubstr("[info] first\n"));
        Log::Error("second");
    }
    // The test never unregisters the sink, so this shows that destroying it is enough: the line
    // must not appear in the file.
    Log::Info("after the sink is gone");

    const std::string text = ReadWholeFile(path).value_or("");
    const std::regex expected(
        "earlier run\n"
        "\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}\\.\\d{3}Z \\[info\\] first\n"
        "\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}\\.\\d{3}Z \\[error\\] second\n");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
}

TEST_F(FileLogSinkTest, StartsANewFilePastTheLimitKeepingOnePrevious) {
    const auto path = _folder / "ballgame.log";
    const auto previous = _folder / "ballgame.log.1";
    // Timestamps have a fixed width, so the epoch time gives the size of any such line: 39
    // characters plus the newline make 40 bytes.
    const uintmax_t lineBytes = FileLogSink::FormatLine({}, LogLevel::Info, "line 00").size() + 1;
    {
        FileLogSink sink(path, 3 * lineBytes);
        // The limit is 120 bytes. Three lines fill it exactly and stay together; the fourth would
        // make 160, so it begins a new file.
        for (int line = 0; line < 7; ++line) sink.Write(LogLevel::Info, fmt::format("line {:02}", line));
    }
    // Lines 0-2, then 3-5 replacing them, then 6.
    EXPECT_THAT(ReadWholeFile(path).value_or(""), ::testing::EndsWith("line 06\n"));
    EXPECT_EQ(std::filesystem::file_size(path), lineBytes);
    EXPECT_EQ(std::filesystem::file_size(previous), 3 * lineBytes);
    EXPECT_THAT(ReadWholeFile(previous).value_or(""), HasSubstr("line 03\n"));
    EXPECT_THAT(_folder.Entries(), ::testing::ElementsAre("ballgame.log", "ballgame.log.1"));

    // A file found past the limit at the start is moved aside before anything is added.
    ASSERT_TRUE(WriteFileAtomically(path, std::string(2 * lineBytes, 'x')));
    {
        // The existing file has 80 bytes against a limit of 40.
        FileLogSink sink(path, lineBytes);
        sink.Write(LogLevel::Info, "line 07");
    }
    EXPECT_EQ(ReadWholeFile(previous), std::string(2 * lineBytes, 'x'));
    EXPECT_THAT(ReadWholeFile(path).value_or(""), ::testing::EndsWith("line 07\n"));
}

TEST_F(FileLogSinkTest, UnopenableFileIsReportedAndIgnored) {
    // The capture must exist before the sink, whose constructor already logs the error.
    LogCapture capture;
    FileLogSink sink(_folder / "missing" / "ballgame.log");

    EXPECT_FALSE(sink.IsOpen());
    ASSERT_THAT(capture.Messages(LogLevel::Error), SizeIs(1));
    EXPECT_THAT(capture.Messages(LogLevel::Error)[0], HasSubstr("ballgame.log"));
    sink.Write(LogLevel::Info, "dropped");
}

}  // namespace
}  // namespace engine
