// The headless program's rewards, read from outside: the daily grant once per calendar day of
// the wall clock that --now starts, and the autoplayer's free-ticket claims.
#include "tests/app/ProgramRun.h"
#include "tests/engine/platform/TempDirectory.h"

#include "game/Save/SaveSerializer.h"
#include "game/Wallet/WalletSaveData.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

using app::test::RunProgram;

int32_t SavedTickets(const std::filesystem::path& data) {
    std::ifstream file(data / "Saves" / "WalletSaveData.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto wallet = game::SaveSerializer::FromJsonText<game::WalletSaveData>(text.str());
    return wallet ? wallet->Currencies.at("1") : -1;
}

size_t Count(const std::filesystem::path& log, const std::string& text) {
    std::ifstream file(log);
    size_t count = 0;
    for (std::string line; std::getline(file, line);) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

TEST(RewardRun, TheDailyGrantComesOncePerCalendarDay) {
    engine::testing::TempDirectory data;
    int32_t tickets = 0;
    size_t grants = 0;  // the log goes on from start to start
    const std::vector<std::pair<const char*, int32_t>> starts{
        {"2026-03-01T10:00:00", 50}, {"2026-03-01T23:59:00", 0}, {"2026-03-02T00:01:00", 50}};
    for (size_t i = 0; i < starts.size(); ++i) {
        const auto& [now, granted] = starts[i];
        SCOPED_TRACE(now);
        RunProgram(fmt::format("'{}' --headless --frames 300 --seed 1 --now {} --data-dir '{}' >/dev/null 2>&1",
                               BALLGAME_BINARY, now, data.Path().string()));
        const int32_t saved = SavedTickets(data.Path());
        if (i > 0) {
            EXPECT_EQ(saved, tickets + granted);
        }
        tickets = saved;
        grants += granted > 0 ? 1 : 0;
        EXPECT_EQ(Count(data / "ballgame.log", "Daily reward granted for"), grants);
    }
}

// Each claim prints its line with the balance after it, and pays the wallet 200.
TEST(RewardRun, TheAutoplayerClaimsTheFreeTicketsWhenTheyAreReady) {
    engine::testing::TempDirectory data;
    const std::string output = RunProgram(
        fmt::format("'{}' --headless --autoplay --levels 12 --seed 3 --data-dir '{}' 2>/dev/null", BALLGAME_BINARY,
                    data.Path().string()));
    static const std::regex CLAIM(R"(^free tickets: 200 \| wallet (\d+)$)");
    // Level ends credit the wallet too (200 among their amounts): a claim's credit is the one
    // that leaves the balance its line shows.
    static const std::regex CREDIT(R"(Currency 1 added 200 to (\d+)$)");
    std::set<std::string> creditedTo;
    std::ifstream log(data / "ballgame.log");
    for (std::string line; std::getline(log, line);) {
        std::smatch match;
        if (std::regex_search(line, match, CREDIT)) creditedTo.insert(match[1]);
    }
    std::istringstream lines(output);
    int claims = 0;
    int levels = 0;
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (line.starts_with("level ")) ++levels;
        if (!line.starts_with("free tickets:")) continue;
        ASSERT_TRUE(std::regex_match(line, match, CLAIM)) << line;
        EXPECT_TRUE(creditedTo.contains(match[1])) << line;
        ++claims;
    }
    EXPECT_EQ(levels, 12);
    EXPECT_GE(claims, 1) << output;
}

}  // namespace
