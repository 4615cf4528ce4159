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

// Every credit the wallet logs and every shop price move the balance that the next line shows;
// a level's line shows exactly the credits of its level end (its transfer); no balance is ever
// negative; the multiplier is 1 to 5; the saved wallet is the start plus the printed tickets and
// the other credits (the daily grant, the free tickets) minus the shop's prices.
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
    static const std::regex CREDIT(R"(Currency 1 added (-?\d+) to (-?\d+)$)");
    int lines = 0;
    int64_t printed = 0;
    int64_t others = 0;  // credits outside the level ends
    int64_t spent = 0;
    int64_t levelEndCredits = 0;
    bool inLevelEnd = false;
    int multiplied = 0;
    int64_t wallet = START_TICKETS;
    std::istringstream stream(output);
    for (std::string text; std::getline(stream, text);) {
        SCOPED_TRACE(text);
        std::smatch match;
        if (text.find("isBonusBoard: ") != std::string::npos) {
            inLevelEnd = true;  // the level end's sequence starts
            levelEndCredits = 0;
        } else if (std::regex_search(text, match, CREDIT)) {
            wallet += std::stoi(match[1]);
            EXPECT_EQ(std::stoll(match[2]), wallet);
            (inLevelEnd ? levelEndCredits : others) += std::stoi(match[1]);
        } else if (std::regex_search(text, match, BOUGHT)) {
            spent += std::stoi(match[1]);
            wallet -= std::stoi(match[1]);
            EXPECT_EQ(std::stoll(match[2]), wallet);
        } else if (text.starts_with("level ")) {
            ASSERT_TRUE(std::regex_match(text, match, LEVEL));
            ++lines;
            inLevelEnd = false;
            printed += std::stoi(match[2]);
            multiplied += match[3] != "1" ? 1 : 0;
            EXPECT_EQ(std::stoll(match[2]), levelEndCredits);
            EXPECT_EQ(std::stoll(match[4]), wallet);
            EXPECT_GE(std::stoll(match[4]), 0);
        }
    }
    EXPECT_EQ(lines, levels);

    const auto saved = app::test::ReadSave<game::WalletSaveData>(_dataDirectory / "Saves" / "WalletSaveData.json");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Currencies.at("1"), START_TICKETS + printed + others - spent);
    if (std::string(GetParam().ads) == "fill") {
        EXPECT_GT(multiplied, 0) << "no claim paid; pick another seed";
    }
    std::cout << fmt::format("{} levels, ads {}: {} start + {} printed + {} other credits - {} spent = {} saved\n",
                             lines, GetParam().ads, START_TICKETS, printed, others, spent, saved->Currencies.at("1"));
}

INSTANTIATE_TEST_SUITE_P(Ads, TicketRun, ::testing::Values(TicketRunCase{"fill", 5}, TicketRunCase{"random", 9}),
                         [](const auto& info) { return std::string(info.param.ads); });

}  // namespace
