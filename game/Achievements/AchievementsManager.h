#pragma once

#include "game/Achievements/AchievementTrackers.h"
#include "game/SharedTypes/AchievementData.h"

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class AchievementSaveData;
class IEventAggregator;
class IQueryService;
class ISaveSystem;
struct BallSkinBuyArgs;
struct CharacterSkinArgs;
struct GetAchievementsRequest;
struct GetAchievementsResponse;
struct LevelEndInitArgs;
struct LevelStartArgs;
struct RankUpdateArgs;
struct ScoreArgs;

// Keeper of the six lifetime counters ("AchievementSaveData.json"), a scene component that lives
// for the whole run.
//
// At creation it loads the record: no array gives the default set; an array shorter than six gets
// the missing default counters by position (a null entry among the six counts as missing), and
// entries past the sixth stay as they are. Then it answers GetAchievementsRequest. When it has
// started and the load is done it follows the match, the level end, the ranking and the skin
// purchases, and saves once. Every change is saved at once; AchievementUpdateEvent with the live
// counters follows every completed save. At destruction the counters are saved (when they were
// loaded; a destruction before the end of the load saves nothing).
//
// Counting: a won level adds a "Games Won"; the first place of a league (RankUpdateEvent with
// IsLeagueUpgrade) a "Leagues Won"; each player result of 11 or more that makes a row of four or
// more such results in one level a "Strike Thrown"; each player result that leaves the level's
// total at 600 or more a "Perfect Score (600)"; each skin purchase event its skin counter.
// Opponents' results change nothing and save nothing. Counters stop at the largest int32.
// Main thread only.
class AchievementsManager final : public engine::Component {
public:
    // Positions of the counters in the array.
    static constexpr size_t GAMES_WON = 0;
    static constexpr size_t LEAGUES_WON = 1;
    static constexpr size_t STRIKE_THROWN = 2;
    static constexpr size_t PERFECT_SCORE = 3;
    static constexpr size_t CHARACTER_SKIN_COLLECTED = 4;
    static constexpr size_t BALL_SKIN_COLLECTED = 5;
    // A result that can belong to a strike row.
    static constexpr int32_t STRIKE_MIN_SCORE = 11;
    // Results of a row after its first from which each one counts a strike (the fourth result).
    static constexpr int32_t STRIKE_CANDIDATES = 3;
    static constexpr int32_t PERFECT_LEVEL_SCORE = 600;

    AchievementsManager();
    ~AchievementsManager() override;

    // The collaborators must outlive the component.
    void Construct(IEventAggregator& eventAggregator, ISaveSystem& saveSystem, IQueryService& queryService);

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    // Saves the live counters, then publishes AchievementUpdateEvent (after a failed save too).
    engine::Task<void> SaveAchievementData();
    void ResetTrackers();
    // Progress of "Strike Thrown" and "Perfect Score (600)".
    GetAchievementsResponse GetAchievements(const GetAchievementsRequest& request);

    bool IsLoaded() const { return _loaded; }
    // The live counters; empty before the load has finished. The six are never null; entries
    // past them are as the file held them (possibly null).
    const std::vector<std::shared_ptr<AchievementData>>& CurrentAchievementData() const {
        return _currentAchievementData;
    }
    const AchievementTrackers& Trackers() const { return _achievementTrackers; }

    void OnAnySourceScored(const ScoreArgs& args);
    void OnLevelStart(const LevelStartArgs& args);
    void OnLevelEnd(const LevelEndInitArgs& args);
    void OnBallSkinBuySuccess(const BallSkinBuyArgs& args);
    void OnCharacterSkinBuySuccess(const CharacterSkinArgs& args);
    void OnRankUpdate(const RankUpdateArgs& args);

private:
    engine::Task<void> LoadAchievementData();
    // Once both the load has finished and the component has started.
    void BeginCounting();
    void AddProgress(size_t position);
    void Save();
    std::shared_ptr<AchievementSaveData> MakeSaveRecord() const;

    IEventAggregator* eventAggregator = nullptr;
    ISaveSystem* saveSystem = nullptr;
    IQueryService* _queryService = nullptr;
    std::vector<std::shared_ptr<AchievementData>> _currentAchievementData;
    AchievementTrackers _achievementTrackers;
    std::array<engine::Subscription, 6> _subscriptions;  // from BeginCounting to destruction
    bool _loaded = false;
    bool _started = false;
};

}  // namespace game
