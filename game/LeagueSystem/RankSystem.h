#pragma once

#include "game/SharedTypes/LeagueType.h"

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <string>

namespace engine {
class Random;
}

namespace game {

class IEventAggregator;
class IQueryService;
class RankDataLeagueTypeMapper;
class RankDataManager;
struct FlagSO;
struct GetCurrentLeagueRequest;
struct GetCurrentLeagueResponse;
struct GetCurrentOrderRequest;
struct GetCurrentOrderResponse;
struct RankingTables;
struct UserFlagDataChangedArgs;

// The league facade that the rest of the game calls: the level results, the promotion, the
// league type of the opponents' aim and the names and flags of match opponents. A scene
// component of the first scene, registered in the root scope, beside its data manager and the
// league-type mapper (both must live as long as it).
//
// From its creation to its destruction it answers GetCurrentLeagueRequest and
// GetCurrentOrderRequest and follows UserFlagDataChangedEvent. Before the league record is
// loaded the queries answer league 0 and place 0, and the operations that change the record do
// nothing. Main thread only.
//
// Promotion past the last named league goes on into "NIRVANA LEAGUE n" leagues of the last
// table size; their opponents aim like those of the last league.
class RankSystem final : public engine::Component {
public:
    RankSystem(engine::Handle<RankDataManager> dataManager = {},
               engine::Handle<RankDataLeagueTypeMapper> leagueTypeMapper = {});
    ~RankSystem() override;

    // The tables give the name pool used until the record has its own.
    void Construct(const FlagSO& flagSO, IEventAggregator& eventAggregator, IQueryService& queryService,
                   engine::Random& random, const RankingTables& tables);

    void OnCreate() override;
    void OnDestroy() override;

    // One level result: +ScoreReward league points on a win, -ScoreReward on a loss (never below
    // 0); the leaderboard is re-sorted, first place flags the promotion, and the record is saved.
    void UpdatePlayerRankin(bool isWin);
    // RankUpdateEvent {record, Animate true, IsLeagueUpgrade false}.
    void UpdateRankingUIWithAnimation();
    // RankUpdateEvent {record, false, false}.
    void UpdateRankingUIWithoutAnimation();
    // Carries out a flagged promotion: the next league with a fresh leaderboard, the player last.
    void CheckForLeagueUpgrade();

    // The type that weights the opponents' aim in the current league (league 0 before the load).
    LeagueType GetLeagueType();
    // A name from the record's pool (the built-in pool before the load).
    std::string GetRandomBotName();
    // Any index of the flag pictures.
    int32_t GetRandomFlag();
    void SetPlayerFlag(int32_t flagIndex);

    // Null only when the scene gave none.
    RankDataManager* DataManager() const { return _dataManager.Get(); }

    void UpdatePlayerScore(int32_t change);
    void UpdateRanking();
    void UpgradeLeague();

private:
    GetCurrentLeagueResponse GetCurrentLeague(const GetCurrentLeagueRequest& request);
    GetCurrentOrderResponse GetCurrentOrder(const GetCurrentOrderRequest& request);
    void OnUserFlagDataChanged(const UserFlagDataChangedArgs& args);
    void PublishRankUpdate(bool animate, bool isLeagueUpgrade);

    engine::Handle<RankDataManager> _dataManager;
    engine::Handle<RankDataLeagueTypeMapper> _leagueTypeMapper;
    const FlagSO* _flagSO = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    IQueryService* _queryService = nullptr;
    engine::Random* _random = nullptr;
    const RankingTables* _tables = nullptr;
    engine::Subscription _userFlagDataChanged;  // from creation to destruction
    bool _answering = false;                    // the query handlers are registered
};

}  // namespace game
