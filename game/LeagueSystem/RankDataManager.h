#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <memory>

namespace engine {
class Random;
class Scheduler;
}  // namespace engine

namespace game {

class IEventAggregator;
class IQueryService;
class ISaveSystem;
class MigrationHandler;
class RankingData;
class RankingGenerator;
struct PlayerNameUpdateArgs;
struct RankingTables;

// Owner of the live league record ("RankingData.json"), a scene component of the first scene
// registered in the root scope. When it starts it waits for a running migration, loads the record
// (a new player gets league 0 with a fresh leaderboard; a record that cannot serve is repaired),
// then follows the player's name and publishes RankUpdateEvent {false, false}. Every change is
// saved at once (not awaited) and announced with RankUpdateEvent {false, false}.
//
// RankData is null until the load has finished; the operations that change the record do
// nothing before then. Main thread only.
class RankDataManager final : public engine::Component {
public:
    static constexpr const char* NEW_PLAYER_NAME = "YOU";
    static constexpr int32_t DEFAULT_SCORE_REWARD = 20;
    static constexpr int32_t DEFAULT_TICKET_REWARD = 30;

    RankDataManager();
    ~RankDataManager() override;

    // tables: the data files' tables; every collaborator must outlive the component.
    void Construct(IEventAggregator& eventAggregator, ISaveSystem& saveSystem, IQueryService& queryService,
                   MigrationHandler& migrationHandler, engine::Scheduler& scheduler, engine::Random& random,
                   const RankingTables& tables);

    void Start() override;

    // The live record, shared by every reader; null before the load has finished.
    RankingData* RankData() const { return _rankData.get(); }
    bool IsLoaded() const { return _rankData != nullptr; }

    engine::Task<void> LoadData();
    // Saves the record (not awaited), then PublishRankUpdate.
    void SaveData();
    // A fresh leaderboard for the record's league and target score, then SaveData.
    void CreateNewRanking();
    void PublishRankUpdate();
    void UpdatePlayerFlag(int32_t flagIndex);
    void OnPlayerNameUpdate(const PlayerNameUpdateArgs& args);

private:
    engine::Task<void> StartAsync();
    engine::Task<void> LoadRecord();
    engine::Task<void> SaveRecord();
    void CreateNewPlayer();
    // A record whose rows or tables cannot serve gets a fresh leaderboard of its league.
    void RepairIfBroken();

    IEventAggregator* _eventAggregator = nullptr;
    ISaveSystem* _saveSystem = nullptr;
    IQueryService* _queryService = nullptr;
    MigrationHandler* _migrationHandler = nullptr;
    engine::Scheduler* _scheduler = nullptr;
    engine::Random* _random = nullptr;
    const RankingTables* _tables = nullptr;
    std::shared_ptr<RankingData> _rankData;
    std::unique_ptr<RankingGenerator> _rankingGenerator;  // made when the component starts
    engine::Subscription _playerNameUpdate;               // from the end of the load on
};

}  // namespace game
