/*
 * Owns the live leaderboard record: loads it at start, makes it usable, and saves and announces
 * its changes. Start runs StartAsync, which builds the generator, awaits LoadData and then listens
 * for name changes. Loading ends with either a new player or a check that rebuilds an unusable
 * leaderboard. Changes go through SaveData, which starts a write without waiting for it and
 * publishes the record at once. Until the first load has finished there is no record, and the
 * flag, name and new-ranking calls do nothing.
 */
#include "game/LeagueSystem/RankDataManager.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/LeagueSystem/RankingData.h"
#include "game/LeagueSystem/RankingGenerator.h"
#include "game/LeagueSystem/RankingTables.h"
#include "game/Migration/MigrationHandler.h"
#include "game/Save/ISaveSystem.h"

#include "engine/platform/Log.h"
#include "engine/tasks/Scheduler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace game {
namespace {

// True for an empty string too. The unsigned char parameter matters, because isspace is undefined
// for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

RankDataManager::RankDataManager() = default;
RankDataManager::~RankDataManager() = default;

void RankDataManager::Construct(IEventAggregator& eventAggregator, ISaveSystem& saveSystem, IQueryService& queryService,
                                MigrationHandler& migrationHandler, engine::Scheduler& scheduler,
                                engine::Random& random, const RankingTables& tables) {
    _eventAggregator = &eventAggregator;
    _saveSystem = &saveSystem;
    _queryService = &queryService;
    _migrationHandler = &migrationHandler;
    _scheduler = &scheduler;
    _random = &random;
    _tables = &tables;
}

void RankDataManager::Start() { StartRoutine(StartAsync(), "RankDataManager.Start"); }

engine::Task<void> RankDataManager::StartAsync() {
    // Must exist before LoadData, which takes default names and new rankings from it.
    _rankingGenerator = std::make_unique<RankingGenerator>(*_queryService, *_random, _tables->BotNames);
    engine::Task<void> load = LoadData();
    co_await std::move(load);
    // Subscribed after loading, because the migration path loads twice and a name set on the first
    // record could be lost when the second replaces it.
    _playerNameUpdate = _eventAggregator->Subscribe<PlayerNameUpdateEvent, &RankDataManager::OnPlayerNameUpdate>(*this);
    PublishRankUpdate();
}

engine::Task<void> RankDataManager::LoadData() {
    engine::Log::Info("RankDataManager LoadData ++++");
    // Taken only if a migration is running at this moment; otherwise the stored record is loaded
    // once, below.
    if (_migrationHandler->isMigrating) {
        engine::Log::Info("RankDataManager LoadData ++++ waiting for migration");
        MigrationHandler* migration = _migrationHandler;
        auto migrationDone = [migration] { return !migration->isMigrating; };
        co_await _scheduler->WaitUntil(migrationDone);
        engine::Log::Info("RankDataManager LoadData ++++ migration done");
        engine::Task<void> migrated = LoadRecord();
        co_await std::move(migrated);
        // The name pool and both rewards are overwritten whatever the migrated record holds,
        // whereas the tables are replaced only if they cannot serve its league.
        _rankData->BotNames = _rankingGenerator->GetDefaultBotNames();
        _rankData->TicketReward = DEFAULT_TICKET_REWARD;
        _rankData->ScoreReward = DEFAULT_SCORE_REWARD;
        // The migration writes the league, not the tables a leaderboard is built from.
        if (!_rankData->TablesServe(std::max(_rankData->CurrentLeague, 0))) _rankData->UseTables(*_tables);
        _rankData->CurrentLeague = std::max(_rankData->CurrentLeague, 0);
        CreateNewRanking();
    }
    engine::Task<void> load = LoadRecord();
    co_await std::move(load);
    // A record without a name counts as a game without a player and is replaced whole, so the
    // repair only ever sees records that have one.
    if (!_rankData->PlayerName) {
        CreateNewPlayer();
    } else {
        RepairIfBroken();
    }
    PublishRankUpdate();
}

engine::Task<void> RankDataManager::LoadRecord() {
    engine::Task<std::shared_ptr<RankingData>> load = _saveSystem->Load<RankingData>();
    _rankData = co_await std::move(load);
}

// Fills a separate record and swaps it in when complete; nothing of the loaded one survives.
// CreateNewRanking comes last because it works on _rankData and saves it.
void RankDataManager::CreateNewPlayer() {
    auto record = std::make_shared<RankingData>();
    record->UseTables(*_tables);
    record->PlayerName = NEW_PLAYER_NAME;
    record->PlayerScore = 0;
    record->CurrentLeague = 0;
    record->TicketReward = DEFAULT_TICKET_REWARD;
    record->ScoreReward = DEFAULT_SCORE_REWARD;
    record->TargetScore = RankingData::BASE_TARGET_SCORE;
    record->BotNames = _rankingGenerator->GetDefaultBotNames();
    _rankData = std::move(record);
    CreateNewRanking();
}

// Keeps the player's name and replaces only what is unusable, but any single fault leads to a
// fresh leaderboard. The faults are collected first, so that one warning names them all; a sound
// record returns early, unsaved.
void RankDataManager::RepairIfBroken() {
    RankingData& data = *_rankData;
    // The checks use the league as it will be after the repair: a stored -1 is tested and rebuilt
    // as league 0.
    const int32_t league = std::max(data.CurrentLeague, 0);
    std::vector<std::string> faults;
    if (data.CurrentLeague < 0) faults.emplace_back("a negative league");
    if (data.RankItems.empty())
        faults.emplace_back("no rows");
    else if (data.PlayerOrder < 0 || static_cast<size_t>(data.PlayerOrder) >= data.RankItems.size())
        faults.emplace_back("the player's row outside the rows");
    if (data.ScoreReward <= 0) faults.emplace_back("no score reward");
    const bool tablesServe = data.TablesServe(league);
    if (!tablesServe) faults.emplace_back("league tables that do not reach the league");
    const bool hasPool = data.BotNames && !data.BotNames->empty();
    if (!hasPool) faults.emplace_back("no name pool");
    if (faults.empty()) return;

    engine::Log::Warning(fmt::format("RankingData cannot serve ({}); a fresh leaderboard of league {} replaces it",
                                     fmt::join(faults, ", "), league));
    data.CurrentLeague = league;
    if (!tablesServe) data.UseTables(*_tables);
    if (!hasPool) data.BotNames = _rankingGenerator->GetDefaultBotNames();
    // The score reward decides for both: a ticket reward is reset only along with it and is not
    // checked by itself.
    if (data.ScoreReward <= 0) {
        data.ScoreReward = DEFAULT_SCORE_REWARD;
        data.TicketReward = DEFAULT_TICKET_REWARD;
    }
    // Follows UseTables, so the target is worked out on the tables that stay, and precedes
    // CreateNewRanking, which saves the record.
    data.TargetScore = data.TargetScoreOf(league);
    CreateNewRanking();
}

void RankDataManager::SaveData() {
    StartRoutine(SaveRecord(), "RankDataManager.SaveData");
    PublishRankUpdate();
}

engine::Task<void> RankDataManager::SaveRecord() {
    engine::Task<bool> save = _saveSystem->Save(_rankData);
    co_await std::move(save);
}

void RankDataManager::CreateNewRanking() {
    if (!_rankData) return;
    _rankingGenerator->CreateNewRanking(*_rankData);
    SaveData();
}

// Listeners get a plain pointer into the live record, without ownership; a later load can replace
// that record, so the pointer should not be kept.
void RankDataManager::PublishRankUpdate() {
    _eventAggregator->Publish<RankUpdateEvent>(
        {.RankData = _rankData.get(), .Animate = false, .IsLeagueUpgrade = false});
}

void RankDataManager::UpdatePlayerFlag(int32_t flagIndex) {
    if (!_rankData) return;
    RankingData& data = *_rankData;
    data.PlayerFlag = flagIndex;
    // The flag is stored twice, in the record and in the player's row, and both must agree. The
    // negative test comes first, since the cast would turn -1 into a huge index.
    if (data.PlayerOrder >= 0 && static_cast<size_t>(data.PlayerOrder) < data.RankItems.size())
        data.RankItems[static_cast<size_t>(data.PlayerOrder)].flag = flagIndex;
    SaveData();
}

void RankDataManager::OnPlayerNameUpdate(const PlayerNameUpdateArgs& args) {
    // A missing name would turn the record into a game without a player at its next start.
    if (!_rankData || IsBlank(args.PlayerName)) return;
    _rankData->SetPlayerName(args.PlayerName);
    PublishRankUpdate();
    SaveData();
}

}  // namespace game
