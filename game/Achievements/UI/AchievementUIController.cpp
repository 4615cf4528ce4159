/*
 * Mirrors counters and league progress onto the achievement rows and the trophy shelf. OnCreate
 * subscribes to both events first and then starts a routine that fills the shelf once the league
 * record is loaded. Rows and trophies are matched to counters and leagues purely by position, and
 * a widget whose handle gives null is skipped.
 */
#include "game/Achievements/UI/AchievementUIController.h"

#include "game/Achievements/UI/AchievementUIElement.h"
#include "game/Achievements/UI/TrophyUIElement.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/Event/InGame/RewardEvents.h"
#include "game/LeagueSystem/LeaguesSO.h"
#include "game/LeagueSystem/RankingData.h"
#include "game/Save/ISaveSystem.h"

#include <algorithm>
#include <memory>

namespace game {

AchievementUIController::AchievementUIController(std::vector<engine::Handle<AchievementUIElement>> rows,
                                                 std::vector<engine::Handle<TrophyUIElement>> trophies,
                                                 const LeaguesSO& leagues)
    : achievementUIElements(std::move(rows)), trophyUIElements(std::move(trophies)), leaguesSO(&leagues) {}

AchievementUIController::~AchievementUIController() = default;

void AchievementUIController::Construct(IEventAggregator& eventAggregator, ISaveSystem& saveSystem) {
    _eventAggregator = &eventAggregator;
    _saveSystem = &saveSystem;
}

void AchievementUIController::OnCreate() {
    _rankUpdate = _eventAggregator->Subscribe<RankUpdateEvent, &AchievementUIController::OnRankUpdate>(*this);
    _achievementUpdate =
        _eventAggregator->Subscribe<AchievementUpdateEvent, &AchievementUIController::OnAchievementDataUpdate>(*this);
    StartRoutine(SetLeagueData(), "AchievementUIController.SetLeagueData");
}

engine::Task<void> AchievementUIController::SetLeagueData() {
    engine::Task<std::shared_ptr<RankingData>> load = _saveSystem->Load<RankingData>();
    const std::shared_ptr<RankingData> ranking = co_await std::move(load);
    for (size_t i = 0; i < trophyUIElements.size(); ++i) {
        TrophyUIElement* trophy = trophyUIElements[i].Get();
        if (!trophy) continue;
        const LeaguesSO::LeagueData league = leaguesSO->GetLeagueData(static_cast<int32_t>(i));
        trophy->SetTrophyData(league.icon, league.badge, league.name);
        // With CurrentLeague 2, trophies 0 and 1 are lit and the rest are dark. The index is cast
        // to a signed type so that a negative league lights none instead of being turned into a
        // huge unsigned number.
        if (static_cast<int64_t>(i) < ranking->CurrentLeague) {
            trophy->Collect();
        } else {
            trophy->UnCollect();
        }
    }
}

void AchievementUIController::OnRankUpdate(const RankUpdateArgs& args) {
    if (args.RankData) LightTrophiesBelow(args.RankData->CurrentLeague);
}

void AchievementUIController::LightTrophiesBelow(int32_t currentLeague) {
    // Clamped before the cast: -1 would otherwise become a huge size_t and light the whole shelf.
    // The upper bound keeps the loop inside the shelf when the league index is past the last
    // trophy.
    const size_t lit = std::min(static_cast<size_t>(std::max(currentLeague, 0)), trophyUIElements.size());
    for (size_t i = 0; i < lit; ++i)
        if (TrophyUIElement* trophy = trophyUIElements[i].Get()) trophy->Collect();
}

void AchievementUIController::OnAchievementDataUpdate(const AchievementDataArgs& args) {
    // The shorter list decides, so counters without a row are ignored and rows without a counter
    // keep their text.
    const size_t rows = std::min(args.AchievementData.size(), achievementUIElements.size());
    for (size_t i = 0; i < rows; ++i) {
        const AchievementData* counter = args.AchievementData[i];
        AchievementUIElement* row = achievementUIElements[i].Get();
        if (counter && row) row->UpdateData(*counter);
    }
}

}  // namespace game
