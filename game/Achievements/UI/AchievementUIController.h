#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

#include <vector>

namespace game {

class AchievementUIElement;
class IEventAggregator;
class ISaveSystem;
class TrophyUIElement;
struct AchievementDataArgs;
struct LeaguesSO;
struct RankUpdateArgs;

// The achievements screen's contents: one row per counter and the trophy shelf, one trophy per
// league. At creation it follows AchievementUpdateEvent (row i shows counter i, for every i with
// both) and RankUpdateEvent, and fills the shelf from the league record (loaded through the
// save system, so the league's live record once it is loaded): trophy i shows league i's
// picture, badge and name, lit when i < CurrentLeague and dark otherwise. Rank updates only
// light trophies, as the league index never falls. It stands on an object that stays active,
// so that it follows the counters while the screen is hidden. Main thread only.
class AchievementUIController final : public engine::Component {
public:
    // leaguesSO must outlive the component.
    AchievementUIController(std::vector<engine::Handle<AchievementUIElement>> achievementUIElements,
                            std::vector<engine::Handle<TrophyUIElement>> trophyUIElements, const LeaguesSO& leaguesSO);
    ~AchievementUIController() override;

    void Construct(IEventAggregator& eventAggregator, ISaveSystem& saveSystem);

    void OnCreate() override;

    engine::Task<void> SetLeagueData();
    void OnRankUpdate(const RankUpdateArgs& args);
    void OnAchievementDataUpdate(const AchievementDataArgs& args);

private:
    // Lights the trophies of the leagues below currentLeague.
    void LightTrophiesBelow(int32_t currentLeague);

    IEventAggregator* _eventAggregator = nullptr;
    ISaveSystem* _saveSystem = nullptr;
    std::vector<engine::Handle<AchievementUIElement>> achievementUIElements;
    std::vector<engine::Handle<TrophyUIElement>> trophyUIElements;
    const LeaguesSO* leaguesSO;
    engine::Subscription _rankUpdate;         // for the component's whole life
    engine::Subscription _achievementUpdate;  // for the component's whole life
};

}  // namespace game
