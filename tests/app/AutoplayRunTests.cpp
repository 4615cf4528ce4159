// The headless program playing many levels by itself, read from outside: its lines, its log and
// its save file.

#include "tests/app/ProgramRun.h"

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
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using app::test::RunProgram;

constexpr int LEVELS = 60;
constexpr int WORLD_SIZE = 5;

// One line of the program: "level 7: board 6 normal win | You 120 | Felix 90 | Bruno 110", then the
// level end's fields from " | place " on.
struct LevelLine {
    int level = 0;
    int board = 0;
    bool bonus = false;
    bool win = false;
    std::vector<std::pair<std::string, int>> totals;  // in the order printed
};

std::vector<LevelLine> ParseLines(const std::string& output) {
    static const std::regex LINE(R"(^level (\d+): board (-?\d+) (normal|bonus) (win|lose)(.*)$)");
    static const std::regex TOTAL(R"( \| ([^|]+?) (-?\d+))");
    std::vector<LevelLine> levels;
    std::istringstream stream(output);
    for (std::string text; std::getline(stream, text);) {
        std::smatch match;
        if (!std::regex_match(text, match, LINE)) continue;
        LevelLine line{std::stoi(match[1]), std::stoi(match[2]), match[3] == "bonus", match[4] == "win", {}};
        const std::string fields = match[5];
        const std::string rest = fields.substr(0, fields.find(" | place "));
        for (std::sregex_iterator it(rest.begin(), rest.end(), TOTAL), end; it != end; ++it)
            line.totals.emplace_back((*it)[1], std::stoi((*it)[2]));
        levels.push_back(std::move(line));
    }
    return levels;
}

// Every ball's result as the log has it, per level (the stretch from entering Gameplay to leaving
// it), summed per competitor name.
std::vector<std::map<std::string, int>> ParseLoggedResults(const std::filesystem::path& log) {
    static const std::regex RESULT(R"(\[info\] (.+) scored (-?\d+)( \(strike\))?$)");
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

// What the log says stood at each level: the obstacle placed at the main menu before it (empty:
// none) and the scenery put up there, if a new one was.
struct LevelDressing {
    std::string obstacle;
    bool breakable = false;
    int scenery = -1;
};

std::vector<LevelDressing> ParseLoggedDressing(const std::filesystem::path& log) {
    static const std::regex OBSTACLE(R"(\] Obstacle (\S+) placed(, breakable)?$)");
    static const std::regex SCENERY(R"(\] Scenery Environment_(\d+) put up$)");
    std::vector<LevelDressing> levels;
    LevelDressing next;
    std::ifstream stream(log);
    for (std::string text; std::getline(stream, text);) {
        std::smatch match;
        if (std::regex_search(text, match, OBSTACLE)) {
            next.obstacle = match[1];
            next.breakable = match[2].matched;
        } else if (std::regex_search(text, match, SCENERY)) {
            next.scenery = std::stoi(match[1]);
        } else if (text.find("Game state: ") != std::string::npos && text.find("-> Gameplay") != std::string::npos) {
            levels.push_back(next);
            next = {};
        }
    }
    return levels;
}

// Over many levels the lane meets obstacles, breakable or not, only from the fourth won board of
// the run on and never on a bonus board; each new world puts up the next scenery at the next main
// menu, from the first one at launch, going round the list.
TEST_F(AutoplayRun, ObstaclesFromTheFourthWinAndANewSceneryForEveryWorld) {
    constexpr int SCENERIES = 4;  // in the shipped sceneries file
    const std::string output = RunProgram(
        fmt::format("'{}' --headless --autoplay --levels {} --seed 8 --data-dir '{}' 2>/dev/null", BALLGAME_BINARY,
                    LEVELS, _dataDirectory.string()));
    const std::vector<LevelLine> levels = ParseLines(output);
    const std::vector<LevelDressing> dressing = ParseLoggedDressing(_dataDirectory / "ballgame.log");
    ASSERT_EQ(levels.size(), static_cast<size_t>(LEVELS)) << output;
    ASSERT_EQ(dressing.size(), levels.size());

    int wins = 0;
    int obstacles = 0;
    int breakable = 0;
    int expectedScenery = 0;
    std::set<int> sceneries;
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(fmt::format("level {}", levels[i].level));
        const LevelDressing& level = dressing[i];
        if (wins < 3 || levels[i].bonus) {
            EXPECT_EQ(level.obstacle, "");
        }
        obstacles += !level.obstacle.empty();
        breakable += level.breakable;
        if (i == 0 || levels[i].bonus) {
            EXPECT_EQ(level.scenery, expectedScenery);
            sceneries.insert(level.scenery);
            expectedScenery = (expectedScenery + 1) % SCENERIES;
        } else {
            EXPECT_EQ(level.scenery, -1) << "the scenery stays within a world";
        }
        wins += levels[i].win;
    }
    EXPECT_GE(obstacles, LEVELS / 3);
    EXPECT_GT(breakable, 0);
    EXPECT_LT(breakable, obstacles);
    EXPECT_EQ(sceneries.size(), static_cast<size_t>(SCENERIES)) << "the run goes round every scenery";
}

}  // namespace
