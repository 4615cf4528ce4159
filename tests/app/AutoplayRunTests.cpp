// The headless program playing many levels by itself, read from outside: its lines, its log and
// its save file.

#include "game/Data/LevelProgressionData.h"
#include "game/Save/SaveSerializer.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int LEVELS = 60;
constexpr int WORLD_SIZE = 5;

// One line of the program: "level 7: board 6 normal win | You 120 | Felix 90 | Bruno 110".
struct LevelLine {
    int level = 0;
    int board = 0;
    bool bonus = false;
    bool win = false;
    std::vector<std::pair<std::string, int>> totals;  // in the order printed
};

std::vector<LevelLine> ParseLines(const std::string& output) {
    static const std::regex LINE(R"(^level (\d+): board (-?\d+) (normal|bonus) (win|lose)(.*)$)");
    static const std::regex TOTAL(R"( \| (\S+) (-?\d+))");
    std::vector<LevelLine> levels;
    std::istringstream stream(output);
    for (std::string text; std::getline(stream, text);) {
        std::smatch match;
        if (!std::regex_match(text, match, LINE)) continue;
        LevelLine line{std::stoi(match[1]), std::stoi(match[2]), match[3] == "bonus", match[4] == "win", {}};
        const std::string rest = match[5];
        for (std::sregex_iterator it(rest.begin(), rest.end(), TOTAL), end; it != end; ++it)
            line.totals.emplace_back((*it)[1], std::stoi((*it)[2]));
        levels.push_back(std::move(line));
    }
    return levels;
}

// Every ball's result as the log has it, per level (the stretch from entering Gameplay to leaving
// it), summed per competitor name.
std::vector<std::map<std::string, int>> ParseLoggedResults(const std::filesystem::path& log) {
    static const std::regex RESULT(R"(\] (\S+) scored (-?\d+)( \(strike\))?$)");
    std::vector<std::map<std::string, int>> levels;
    bool inLevel = false;
    std::ifstream stream(log);
    for (std::string text; std::getline(stream, text);) {
        if (text.find("Game state: ") != std::string::npos) {
            if (text.find("-> Gameplay") != std::string::npos) {
                levels.emplace_back();
                inLevel = true;
            } else if (text.find("Game state: Gameplay ->") != std::string::npos) {
                inLevel = false;
            }
            continue;
        }
        std::smatch match;
        if (inLevel && std::regex_search(text, match, RESULT)) levels.back()[match[1]] += std::stoi(match[2]);
    }
    return levels;
}

std::string RunProgram(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    while (size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << command;
    return output;
}

class AutoplayRun : public ::testing::Test {
protected:
    void SetUp() override {
        _dataDirectory = std::filesystem::temp_directory_path() / fmt::format("ballgame-autoplay-{}", ::getpid());
        std::filesystem::remove_all(_dataDirectory);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(_dataDirectory, ignored);
    }

    std::filesystem::path _dataDirectory;
};

// Over many levels: the saved board index is the number of wins, a bonus board follows every
// fifth win and nothing else, and every printed total is the sum of that competitor's results in
// the log.
TEST_F(AutoplayRun, ManyLevelsKeepTheIndexTheWorldsAndTheTotalsTrue) {
    const std::string output = RunProgram(
        fmt::format("'{}' --headless --autoplay --levels {} --seed 3 --data-dir '{}' 2>/dev/null", BALLGAME_BINARY,
                    LEVELS, _dataDirectory.string()));
    const std::vector<LevelLine> levels = ParseLines(output);
    ASSERT_EQ(levels.size(), static_cast<size_t>(LEVELS)) << output;
    const std::vector<std::map<std::string, int>> logged = ParseLoggedResults(_dataDirectory / "ballgame.log");
    ASSERT_EQ(logged.size(), levels.size());

    int wins = 0;
    int bonusLevels = 0;
    bool bonusDue = false;
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelLine& level = levels[i];
        SCOPED_TRACE(fmt::format("level {}", level.level));
        EXPECT_EQ(level.level, static_cast<int>(i) + 1);
        EXPECT_EQ(level.board, wins);
        EXPECT_EQ(level.bonus, bonusDue);
        if (level.bonus) {
            ++bonusLevels;
            EXPECT_EQ(level.totals.size(), 1u) << "a bonus board is played alone";
            EXPECT_TRUE(level.win);
        } else {
            EXPECT_EQ(level.totals.size(), 3u);
        }
        wins += level.win;
        bonusDue = level.win && wins % WORLD_SIZE == 0;

        // Opponents may share a name: compare the sums per name.
        std::map<std::string, int> printed;
        for (const auto& [name, total] : level.totals) printed[name] += total;
        std::map<std::string, int> expected = logged[i];
        for (const auto& [name, total] : printed) expected.try_emplace(name, 0);
        EXPECT_EQ(printed, expected);
    }
    EXPECT_GE(bonusLevels, 2) << "the run is long enough to open worlds";

    std::ifstream file(_dataDirectory / "Saves" / "LevelProgressionData.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto record = game::SaveSerializer::FromJsonText<game::LevelProgressionData>(text.str());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->currentRawBoardIndex, wins);
}

}  // namespace
