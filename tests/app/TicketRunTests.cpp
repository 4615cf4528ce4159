// The headless program over many levels, read from outside: every ticket a level pays is on its
// line, and the saved wallet is the start plus those tickets minus what the shop took.
#include "tests/app/ProgramRun.h"

#include "game/Save/SaveSerializer.h"
#include "game/Wallet/WalletSaveData.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>

namespace {

using app::test::RunProgram;

constexpr int DEFAULT_LEVELS = 60;  // BALLGAME_TICKET_RUN_LEVELS overrides it (1000 for the long check)
constexpr int START_TICKETS = 500;

int Levels() {
    const char* levels = std::getenv("BALLGAME_TICKET_RUN_LEVELS");
    return levels ? std::atoi(levels) : DEFAULT_LEVELS;
}

struct TicketRunCase {
    const char* ads;
    uint64_t seed;
};

class TicketRun : public app::test::ProgramDataTest, public ::testing::WithParamInterface<TicketRunCase> {
protected:
    void SetUp() override { MakeDataDirectory(fmt::format("ballgame-tickets-{}-{}", GetParam().ads, ::getpid())); }
};

// Each line's wallet is the one before, minus the shop's price since, plus the line's tickets;
// no balance is ever negative; the multiplier is 1 to 5; the saved wallet closes the sum.
TEST_P(TicketRun, TheSavedWalletIsTheStartPlusThePrintedTicketsMinusTheShopsPrices) {
    game::WalletSaveData start;
    start.Currencies["1"] = START_TICKETS;
    app::test::WriteSave(_dataDirectory / "Saves" / "WalletSaveData.json", start);
    const int levels = Levels();
    const std::string output = RunProgram(
        fmt::format("'{}' --headless --autoplay --levels {} --seed {} --ads {} --data-dir '{}' 2>&1", BALLGAME_BINARY,
                    levels, GetParam().seed, GetParam().ads, _dataDirectory.string()));

    static const std::regex LEVEL(R"(^level (\d+): .* \| tickets (\d+) \| .* \| x ([1-5]) \| wallet (-?\d+)$)");
    static const std::regex BOUGHT(R"(shop: bought \S+ for (\d+) \| wallet (-?\d+)$)");
    int lines = 0;
    int64_t printed = 0;
    int64_t spent = 0;
    int multiplied = 0;
    int64_t wallet = START_TICKETS;
    std::istringstream stream(output);
    for (std::string text; std::getline(stream, text);) {
        SCOPED_TRACE(text);
        std::smatch match;
        if (std::regex_search(text, match, BOUGHT)) {
            spent += std::stoi(match[1]);
            wallet -= std::stoi(match[1]);
            EXPECT_EQ(std::stoll(match[2]), wallet);
            continue;
        }
        if (text.starts_with("level ")) {
            ASSERT_TRUE(std::regex_match(text, match, LEVEL));
            ++lines;
            printed += std::stoi(match[2]);
            multiplied += match[3] != "1" ? 1 : 0;
            wallet += std::stoi(match[2]);
            EXPECT_EQ(std::stoll(match[4]), wallet);
            EXPECT_GE(std::stoll(match[4]), 0);
        }
    }
    EXPECT_EQ(lines, levels);

    const auto saved = app::test::ReadSave<game::WalletSaveData>(_dataDirectory / "Saves" / "WalletSaveData.json");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Currencies.at("1"), START_TICKETS + printed - spent);
    if (std::string(GetParam().ads) == "fill") {
        EXPECT_GT(multiplied, 0) << "no claim paid; pick another seed";
    }
    std::cout << fmt::format("{} levels, ads {}: {} + {} printed - {} spent = {} saved\n", lines, GetParam().ads,
                             START_TICKETS, printed, spent, saved->Currencies.at("1"));
}

INSTANTIATE_TEST_SUITE_P(Ads, TicketRun, ::testing::Values(TicketRunCase{"fill", 5}, TicketRunCase{"random", 9}),
                         [](const auto& info) { return std::string(info.param.ads); });

}  // namespace
