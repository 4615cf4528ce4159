#pragma once

#include "game/LeagueSystem/FlagSO.h"
#include "game/LeagueSystem/RankingTables.h"

#include "engine/di/Container.h"

#include <string>

namespace game::test {

// Small league data assets for scopes that hold a RankSystem or a RankDataManager: ten flags and
// the league tables with a short name pool.
struct LeagueTestAssets {
    LeagueTestAssets() {
        for (int i = 0; i < 10; ++i) {
            FlagPicture& picture = flags.flags.emplace_back();
            picture.name = "Flag" + std::to_string(i);
            picture.bands = {glm::vec4(0.1f * static_cast<float>(i), 0.0f, 0.0f, 1.0f)};
        }
        tables.LeagueNames = {"FIRST", "SECOND", "THIRD"};
        tables.PlayersPerLeague = {13, 17, 24};
        tables.TicketRewards = {30, 15, 5};
        tables.TargetScoreIncreaseAmount = 50;
        tables.BotNames = {"Ada", "Bo", "Cy", "Di", "Ed"};
    }

    void RegisterIn(engine::di::ScopeBuilder& builder) {
        builder.RegisterInstance(flags);
        builder.RegisterInstance(tables);
    }

    FlagSO flags;
    RankingTables tables;
};

}  // namespace game::test
