#include "game/FreeTicketReward/DailyRewardService.h"

namespace game {

void DailyRewardService::CheckAndGiveDailyRewards() { ++_checkCount; }

}  // namespace game
