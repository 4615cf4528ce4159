#pragma once

#include <cstdint>

namespace game {

// The values an older version kept in the settings store, with the default each read yields
// when its key is missing. The skin lists default to ThemeController::DefaultItems; the marker
// "IsMigratedToV2" is MigrationHandler's.
struct LegacyPreferenceKeys {
    static constexpr const char* RANK_LEAGUE = "RankWhichLeague";
    static constexpr int32_t RANK_LEAGUE_DEFAULT = 0;
    static constexpr const char* RANK_AIM = "RankAim";
    static constexpr int32_t RANK_AIM_DEFAULT = 100;
    static constexpr const char* RANK_PLAYER_SCORE = "RankPlayerScore";
    static constexpr int32_t RANK_PLAYER_SCORE_DEFAULT = 0;
    static constexpr const char* RANK_PLAYER_ORDER = "RankPlayerOrder";
    static constexpr int32_t RANK_PLAYER_ORDER_DEFAULT = 13;
    static constexpr const char* PLAYER_NAME = "PlayerName";
    static constexpr const char* PLAYER_NAME_DEFAULT = "YOU";

    static constexpr const char* CHARACTER_SKINS = "ManThemes";
    static constexpr int32_t CHARACTER_SKIN_PAGES = 3;
    static constexpr const char* BALL_SKINS = "BallThemes";
    static constexpr int32_t BALL_SKIN_PAGES = 4;

    static constexpr const char* TOTAL_TICKETS = "TotalTickets";
    static constexpr const char* CURRENT_LEVEL = "CurrentLevel";
    // 1: the alternate board is switched on; any other value: off.
    static constexpr const char* ALTERNATE_BOARD_ACTIVE = "IsNicePlatformActive";
    // 1: the alternate board is bought; any other value: not.
    static constexpr const char* ALTERNATE_BOARD_BOUGHT = "IsNicePlatformInUse";
    static constexpr const char* STRIKE_COUNT = "strike_count";
    static constexpr const char* PERFECT_SCORE_COUNT = "petfectscore_count";
    // The defaults of the tickets, the level, the two board flags and the two counters.
    static constexpr int32_t COUNT_DEFAULT = 0;
};

}  // namespace game
