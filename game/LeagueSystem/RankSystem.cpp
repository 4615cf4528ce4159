/*
 * Turns level results into league points, re-sorts the leaderboard and carries out promotions, and
 * answers queries about the current league and place. A result passes from UpdatePlayerRankin to
 * UpdatePlayerScore, which sorts, may raise ReadyForLeagueUpgrade and saves. Promotion is a
 * separate step: CheckForLeagueUpgrade acts on that flag when it is called later. The league state
 * lives in the data manager's record, fetched afresh by each operation and possibly null.
 * Construct must run before OnCreate, which uses the injected query service and event aggregator.
 */
#include "game/LeagueSystem/RankSystem.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/LeagueSystem/FlagSO.h"
#include "game/LeagueSystem/RankDataLeagueTypeMapper.h"
#include "game/LeagueSystem/RankDataManager.h"
#include "game/LeagueSystem/RankingData.h"
#include "game/LeagueSystem/RankingTables.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/LeagueQueries.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace game {

namespace {

// Gives null both for a missing manager and for a record that has not loaded, so callers need one
// check; a non-null result also proves that _dataManager can be dereferenced.
RankingData* RecordOf(const engine::Handle<RankDataManager>& manager) {
    RankDataManager* dataManager = manager.Get();
    return dataManager ? dataManager->RankData() : nullptr;
}

}  // namespace

RankSystem::RankSystem(engine::Handle<RankDataManager> dataManager,
                       engine::Handle<RankDataLeagueTypeMapper> leagueTypeMapper)
    : _dataManager(dataManager), _leagueTypeMapper(leagueTypeMapper) {}

RankSystem::~RankSystem() = default;

void RankSystem::Construct(const FlagSO& flagSO, IEventAggregator& eventAggregator, IQueryService& queryService,
                           engine::Random& random, const RankingTables& tables) {
    _flagSO = &flagSO;
    _eventAggregator = &eventAggregator;
    _queryService = &queryService;
    _random = &random;
    _tables = &tables;
}

void RankSystem::OnCreate() {
    _queryService->RegisterHandler<&RankSystem::GetCurrentLeague>(*this);
    _queryService->RegisterHandler<&RankSystem::GetCurrentOrder>(*this);
    // Lets OnDestroy withdraw the handlers only if they were registered.
    _answering = true;
    _userFlagDataChanged = _eventAggregator->Subscribe<UserFlagDataChangedEvent, &RankSystem::OnUserFlagDataChanged>(
        *this);
}

void RankSystem::OnDestroy() {
    _userFlagDataChanged.Reset();
    if (!_answering) return;
    _queryService->UnregisterHandler<&RankSystem::GetCurrentLeague>(*this);
    _queryService->UnregisterHandler<&RankSystem::GetCurrentOrder>(*this);
    _answering = false;
}

void RankSystem::UpdatePlayerRankin(bool isWin) {
    const RankingData* data = RecordOf(_dataManager);
    if (!data) {
        engine::Log::Warning("A level result arrived before the league record was loaded; the league stays");
        return;
    }
    UpdatePlayerScore(isWin ? data->ScoreReward : -data->ScoreReward);
}

void RankSystem::UpdatePlayerScore(int32_t change) {
    RankingData* data = RecordOf(_dataManager);
    if (!data) return;
    // Widened to 64 bits so the sum cannot overflow before the clamp: 10 points and a change of
    // -20 give -10, stored as 0.
    const int64_t score = static_cast<int64_t>(data->PlayerScore) + change;
    data->PlayerScore = static_cast<int32_t>(std::clamp<int64_t>(score, 0, std::numeric_limits<int32_t>::max()));
    // Must come before the first-place test, because it recomputes PlayerOrder from the new score.
    UpdateRanking();
    // The flag stays up until CheckForLeagueUpgrade clears it, so further wins in first place do
    // not announce the promotion again.
    if (data->PlayerOrder <= 0 && !data->ReadyForLeagueUpgrade) {
        data->ReadyForLeagueUpgrade = true;
        PublishRankUpdate(false, true);
    }
    _dataManager->SaveData();
}

void RankSystem::UpdateRanking() {
    RankingData* data = RecordOf(_dataManager);
    if (!data) return;
    std::vector<RankItem> rows = data->RankItems;
    // The score goes in while PlayerOrder still indexes the old arrangement; after the sort the
    // row has to be found again by name.
    if (data->PlayerOrder >= 0 && static_cast<size_t>(data->PlayerOrder) < rows.size())
        rows[static_cast<size_t>(data->PlayerOrder)].score = data->PlayerScore;
    // Stable, so equal scores keep their former order: a player who climbs from 20 to 40 stays
    // below a row that already had 40.
    std::stable_sort(rows.begin(), rows.end(), [](const RankItem& a, const RankItem& b) { return a.score > b.score; });
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].order = static_cast<int32_t>(i);
        if (data->PlayerName && rows[i].name == *data->PlayerName) data->PlayerOrder = static_cast<int32_t>(i);
    }
    data->RankItems = std::move(rows);
}

void RankSystem::CheckForLeagueUpgrade() {
    RankingData* data = RecordOf(_dataManager);
    if (!data || !data->ReadyForLeagueUpgrade) return;
    // Cleared before the new leaderboard is saved: no file may hold the new league still flagged.
    data->ReadyForLeagueUpgrade = false;
    UpgradeLeague();
    // Stores the cleared flag even when UpgradeLeague returns early.
    _dataManager->SaveData();
}

void RankSystem::UpgradeLeague() {
    RankingData* data = RecordOf(_dataManager);
    // At the largest index the league stays, since adding 1 would overflow.
    if (!data || data->CurrentLeague == std::numeric_limits<int32_t>::max()) return;
    const int32_t previous = data->CurrentLeague;
    data->CurrentLeague = previous + 1;
    engine::Log::Info(fmt::format("League {0} upgraded to {1}", previous, data->CurrentLeague));
    // Set before CreateNewRanking, whose opponents' scores are built from TargetScore. With a step
    // of 50, league 2 aims at 100 + 50 x 2 = 200.
    data->TargetScore = data->TargetScoreOf(data->CurrentLeague);
    _dataManager->CreateNewRanking();
}

void RankSystem::UpdateRankingUIWithAnimation() { PublishRankUpdate(true, false); }

void RankSystem::UpdateRankingUIWithoutAnimation() { PublishRankUpdate(false, false); }

void RankSystem::PublishRankUpdate(bool animate, bool isLeagueUpgrade) {
    _eventAggregator->Publish<RankUpdateEvent>(
        {.RankData = RecordOf(_dataManager), .Animate = animate, .IsLeagueUpgrade = isLeagueUpgrade});
}

// Falls back to Amateur1 without a mapper. With 12 named leagues, index -1 becomes 0 and 15
// becomes 11.
LeagueType RankSystem::GetLeagueType() {
    RankDataLeagueTypeMapper* mapper = _leagueTypeMapper.Get();
    if (!mapper) return LeagueType::Amateur1;
    const RankingData* data = RecordOf(_dataManager);
    int32_t league = data ? std::max(data->CurrentLeague, 0) : 0;
    // Past the named leagues the opponents aim as in the last of them.
    if (data && !data->LeagueNames.empty())
        league = std::min(league, static_cast<int32_t>(data->LeagueNames.size()) - 1);
    return mapper->GetLeagueType(league);
}

std::string RankSystem::GetRandomBotName() {
    const RankingData* data = RecordOf(_dataManager);
    const bool ownPool = data && data->BotNames && !data->BotNames->empty();
    const std::vector<std::string>& names = ownPool ? *data->BotNames : _tables->BotNames;
    if (names.empty()) return {};
    // Range excludes its upper bound, so the pool's size can be passed as it is.
    return names[static_cast<size_t>(_random->Range(0, static_cast<int>(names.size())))];
}

int32_t RankSystem::GetRandomFlag() { return _random->Range(0, static_cast<int>(_flagSO->flags.size())); }

void RankSystem::SetPlayerFlag(int32_t flagIndex) {
    if (RankDataManager* manager = _dataManager.Get()) manager->UpdatePlayerFlag(flagIndex);
}

void RankSystem::OnUserFlagDataChanged(const UserFlagDataChangedArgs& args) { SetPlayerFlag(args.FlagIndex); }

GetCurrentLeagueResponse RankSystem::GetCurrentLeague(const GetCurrentLeagueRequest&) {
    const RankingData* data = RecordOf(_dataManager);
    if (!data) return {};
    return {.CurrentLeagueIndex = data->CurrentLeague, .CurrentLeagueName = data->CurrentLeagueLabel()};
}

GetCurrentOrderResponse RankSystem::GetCurrentOrder(const GetCurrentOrderRequest&) {
    const RankingData* data = RecordOf(_dataManager);
    // 0 stands for a missing record as well as for first place.
    return {.CurrentOrder = data ? data->PlayerOrder : 0};
}

}  // namespace game
