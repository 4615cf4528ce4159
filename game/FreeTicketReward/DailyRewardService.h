#pragma once

namespace game {

// Grants the daily currencies and items on the first launch of each calendar day.
class DailyRewardService {
public:
    virtual ~DailyRewardService() = default;
    // Called once per launch by start-up, before the game scenes load. Returns at once.
    virtual void CheckAndGiveDailyRewards();
    int CheckCount() const { return _checkCount; }

private:
    int _checkCount = 0;
};

}  // namespace game
