#pragma once

#include "game/Event/BaseEvent.h"
#include "game/SharedTypes/AchievementData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The free-ticket reward and the achievements.
namespace game {

struct FreeTicketRewardAvailabilityChangedArgs {
    bool IsAvailable = false;  // the reward can be claimed now
};
class FreeTicketRewardAvailabilityChangedEvent final : public BaseEvent<FreeTicketRewardAvailabilityChangedArgs> {};

struct FreeTicketRewardClaimedArgs {
    int32_t Amount = 0;  // the tickets granted; nobody reads it
};
class FreeTicketRewardClaimedEvent final : public BaseEvent<FreeTicketRewardClaimedArgs> {};

struct WatchAdForRewardArgs {
    int32_t Amount = 0;  // always 0; nobody reads it
};
class WatchAdForRewardEvent final : public BaseEvent<WatchAdForRewardArgs> {};

struct AchievementDataArgs {
    // The six counters' descriptions, by position.
    static constexpr const char* GAMES_WON = "Games Won";
    static constexpr const char* LEAGUES_WON = "Leagues Won";
    static constexpr const char* STRIKE_THROWN = "Strike Thrown";
    static constexpr const char* PERFECT_SCORE = "Perfect Score (600)";
    static constexpr const char* CHARACTER_SKIN_COLLECTED = "Character Skin Collected";
    static constexpr const char* BALL_SKIN_COLLECTED = "Ball Skin Collected";
    static constexpr size_t DEFAULT_COUNT = 6;

    // The live counters, valid during the delivery: the six achievements by position, then any
    // further entries of the file as it held them (possibly null).
    std::vector<game::AchievementData*> AchievementData;

    // A new array of the six counters, each at progress 0, AchievementId = position.
    static std::vector<std::shared_ptr<game::AchievementData>> GetDefault() {
        static constexpr std::array<const char*, DEFAULT_COUNT> DESCRIPTIONS{
            GAMES_WON, LEAGUES_WON, STRIKE_THROWN, PERFECT_SCORE, CHARACTER_SKIN_COLLECTED, BALL_SKIN_COLLECTED};
        std::vector<std::shared_ptr<game::AchievementData>> counters;
        for (size_t i = 0; i < DESCRIPTIONS.size(); ++i) {
            counters.push_back(std::make_shared<game::AchievementData>(
                game::AchievementData{static_cast<int32_t>(i), DESCRIPTIONS[i], 0}));
        }
        return counters;
    }
};
class AchievementUpdateEvent final : public BaseEvent<AchievementDataArgs> {};

}  // namespace game
