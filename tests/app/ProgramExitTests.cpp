// The program itself, run as a player would: stopped by SIGTERM, and started on a data folder
// where files are not files.

#include "engine/platform/AtomicFile.h"
#include "game/Data/LevelProgressionData.h"
#include "game/Save/SaveSerializer.h"
#include "tests/engine/platform/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    std::vector<std::string> lines;  // stdout, line by line
    std::optional<int> exitCode;     // none when it did not exit by itself in time
};

// Runs the headless autoplay on dataDirectory; sends SIGTERM once sigtermAfterLines lines are
// printed (when given). A run still going after the deadline is killed.
ProgramRun RunAutoplay(const fs::path& dataDirectory, int levels, std::optional<size_t> sigtermAfterLines = {}) {
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) return {};
    const std::string levelText = std::to_string(levels);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        ::execl(BALLGAME_PROGRAM, "ballgame", "--headless", "--autoplay", "--levels", levelText.c_str(), "--seed", "5",
                "--data-dir", dataDirectory.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(output[1]);

    ProgramRun run;
    std::string pending;
    bool signalled = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        pollfd ready{output[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            ::close(output[0]);
            return run;
        }
        char buffer[4096];
        const ssize_t count = ::read(output[0], buffer, sizeof buffer);
        if (count <= 0) break;
        pending.append(buffer, static_cast<size_t>(count));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            run.lines.push_back(pending.substr(0, end));
        }
        if (sigtermAfterLines && !signalled && run.lines.size() >= *sigtermAfterLines) {
            ::kill(child, SIGTERM);
            signalled = true;
        }
    }
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

std::optional<int32_t> SavedBoardIndex(const fs::path& dataDirectory) {
    const std::optional<std::string> text = engine::ReadWholeFile(dataDirectory / "Saves" /
                                                                  "LevelProgressionData.json");
    if (!text) return std::nullopt;
    return game::SaveSerializer::FromJsonText<game::LevelProgressionData>(*text)->currentRawBoardIndex;
}

TEST(Program, SigtermEndsTheRunCleanlyWithTheBoardIndexSaved) {
    engine::testing::TempDirectory data;
    const ProgramRun run = RunAutoplay(data.Path(), 100000, 4);
    ASSERT_EQ(run.exitCode, 0) << "not a clean exit";
    ASSERT_GE(run.lines.size(), 4u);
    ASSERT_LT(run.lines.size(), 100000u);
    int32_t wins = 0;
    for (const std::string& line : run.lines) wins += line.find(" win |") != std::string::npos ? 1 : 0;
    // The level that ended as the signal came may not be printed yet; its save is written.
    const std::optional<int32_t> saved = SavedBoardIndex(data.Path());
    ASSERT_TRUE(saved);
    EXPECT_GE(*saved, wins);
    EXPECT_LE(*saved, wins + 1);
}

// Nothing at start-up waits on a pipe: the settings and a save file given as pipes are refused,
// and the run plays with defaults.
TEST(Program, PipesInPlaceOfFilesDoNotBlockTheStart) {
    engine::testing::TempDirectory data;
    fs::create_directories(data / "Saves");
    ASSERT_EQ(::mkfifo((data / "settings.json").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((data / "Saves" / "LevelProgressionData.json").c_str(), 0600), 0);
    const ProgramRun run = RunAutoplay(data.Path(), 1);
    EXPECT_EQ(run.exitCode, 0) << "the start blocked";
    EXPECT_EQ(run.lines.size(), 1u);
}

}  // namespace
