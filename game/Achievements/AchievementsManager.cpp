/*
 * Loads the lifetime counters, raises them from game events and writes them back. Two things gate
 * the counting, the end of the load and Start; they may come in either order, and the later one
 * subscribes to the events. Handlers update the per-level scratch or one counter in place, then
 * start a save routine that publishes the live counters when the write is over. The saved record,
 * the event and the query all draw on the same counter objects.
 */
#include "game/Achievements/AchievementsManager.h"

#include "game/Competitor/Competitor.h"
#include "game/Data/AchievementSaveData.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/Event/InGame/RewardEvents.h"
#include "game/Event/Inventory/ShopEvents.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/RewardQueries.h"
#include "game/Save/ISaveSystem.h"

#include <limits>
#include <utility>

namespace game {
namespace {

using Counters = std::vector<std::shared_ptr<AchievementData>>;

// The loaded counters completed to the default set by position; entries past it stay.
Counters CompleteCounters(Counters loaded) {
    // With three loaded counters, positions 0 to 2 replace the defaults and 3 to 5 keep theirs; a
    // null at position 1 leaves that default in place.
    Counters counters = AchievementDataArgs::GetDefault();
    for (size_t i = 0; i < loaded.size(); ++i) {
        if (i >= counters.size()) {
            counters.push_back(std::move(loaded[i]));
        } else if (loaded[i]) {
            counters[i] = std::move(loaded[i]);
        }
    }
    return counters;
}

}  // namespace

AchievementsManager::AchievementsManager() = default;
AchievementsManager::~AchievementsManager() = default;

void AchievementsManager::Construct(IEventAggregator& events, ISaveSystem& saves, IQueryService& queryService) {
    eventAggregator = &events;
    saveSystem = &saves;
    _queryService = &queryService;
}

void AchievementsManager::OnCreate() {
    ResetTrackers();
    StartRoutine(LoadAchievementData(), "AchievementsManager.LoadAchievementData");
}

void AchievementsManager::Start() {
    _started = true;
    if (_loaded) BeginCounting();
}

void AchievementsManager::OnDestroy() {
    // Until the load ends no query handler is registered and the counter list is empty, so a save
    // now would replace the stored counters with nothing.
    if (!_loaded) return;
    _queryService->UnregisterHandler<&AchievementsManager::GetAchievements>(*this);
    // The write completes without this component: the save system finishes dropped saves.
    engine::Task<bool> finalSave = saveSystem->Save(MakeSaveRecord());
}

engine::Task<void> AchievementsManager::LoadAchievementData() {
    engine::Task<std::shared_ptr<AchievementSaveData>> load = saveSystem->Load<AchievementSaveData>();
    const std::shared_ptr<AchievementSaveData> record = co_await std::move(load);
    _currentAchievementData = record->AchievementData ? CompleteCounters(*record->AchievementData)
                                                      : AchievementDataArgs::GetDefault();
    // GetAchievements indexes the list directly, so it may be registered only once the list is
    // filled.
    _queryService->RegisterHandler<&AchievementsManager::GetAchievements>(*this);
    _loaded = true;
    if (_started) BeginCounting();
}

void AchievementsManager::BeginCounting() {
    IEventAggregator& events = *eventAggregator;
    _subscriptions = {
        events.Subscribe<AnySourceScoredEvent, &AchievementsManager::OnAnySourceScored>(*this),
        events.Subscribe<LevelStartEvent, &AchievementsManager::OnLevelStart>(*this),
        events.Subscribe<LevelEndInitEvent, &AchievementsManager::OnLevelEnd>(*this),
        events.Subscribe<BallSkinBuySuccessEvent, &AchievementsManager::OnBallSkinBuySuccess>(*this),
        events.Subscribe<CharacterSkinBuySuccessEvent, &AchievementsManager::OnCharacterSkinBuySuccess>(*this),
        events.Subscribe<RankUpdateEvent, &AchievementsManager::OnRankUpdate>(*this),
    };
    // Even with no change, this save leads to an AchievementUpdateEvent, which gives listeners
    // their first values.
    Save();
}

std::shared_ptr<AchievementSaveData> AchievementsManager::MakeSaveRecord() const {
    auto record = std::make_shared<AchievementSaveData>();
    record->AchievementData = _currentAchievementData;
    return record;
}

engine::Task<void> AchievementsManager::SaveAchievementData() {
    engine::Task<bool> save = saveSystem->Save(MakeSaveRecord());
    co_await std::move(save);
    // The event carries plain pointers to the live counters, so a listener sees progress made
    // during the write; null entries past the sixth are passed on as null.
    AchievementDataArgs args;
    for (const std::shared_ptr<AchievementData>& counter : _currentAchievementData)
        args.AchievementData.push_back(counter.get());
    eventAggregator->Publish<AchievementUpdateEvent>(args);
}

void AchievementsManager::Save() { StartRoutine(SaveAchievementData(), "AchievementsManager.SaveAchievementData"); }

void AchievementsManager::ResetTrackers() { _achievementTrackers = AchievementTrackers(); }

GetAchievementsResponse AchievementsManager::GetAchievements(const GetAchievementsRequest&) {
    return {.StrikeThrown = _currentAchievementData[STRIKE_THROWN]->AchievementProgress,
            .PerfectScore = _currentAchievementData[PERFECT_SCORE]->AchievementProgress};
}

void AchievementsManager::AddProgress(size_t position) {
    if (position >= _currentAchievementData.size()) return;
    int32_t& progress = _currentAchievementData[position]->AchievementProgress;
    // At the maximum a further increment would be signed overflow, which is undefined.
    if (progress < std::numeric_limits<int32_t>::max()) ++progress;
}

void AchievementsManager::OnAnySourceScored(const ScoreArgs& args) {
    // A null source also ends here, since dynamic_cast then gives null.
    const auto* competitor = dynamic_cast<const Competitor*>(args.Source);
    if (!competitor || !competitor->IsPlayer()) return;
    AchievementTrackers& trackers = _achievementTrackers;
    const int32_t score = args.Score;
    trackers.currentLevelPlayerScore += score;
    // The total is tested at each result, not only when it first crosses the mark: going from 590
    // to 605 adds one, and a next result of 5 adds another.
    if (trackers.currentLevelPlayerScore >= PERFECT_LEVEL_SCORE) AddProgress(PERFECT_SCORE);
    // Results 11, 12, 15, 11 give candidate counts 0, 1, 2, 3, so the fourth adds a strike and a
    // fifth result of 11 adds one more. The first of a row lands in the else branch, because the
    // result before it was below 11 or, at level start, is 0.
    if (score >= STRIKE_MIN_SCORE && trackers.lastScore >= STRIKE_MIN_SCORE) {
        ++trackers.strikeCandidateCount;
        if (trackers.strikeCandidateCount >= STRIKE_CANDIDATES) AddProgress(STRIKE_THROWN);
    } else {
        trackers.strikeCandidateCount = 0;
    }
    // Must follow the strike test, which needs the previous result.
    trackers.lastScore = score;
    Save();
}

void AchievementsManager::OnLevelStart(const LevelStartArgs&) { ResetTrackers(); }

void AchievementsManager::OnLevelEnd(const LevelEndInitArgs& args) {
    if (args.LevelEndStatus == LevelEndStatus::Win) AddProgress(GAMES_WON);
    Save();
}

void AchievementsManager::OnBallSkinBuySuccess(const BallSkinBuyArgs&) {
    AddProgress(BALL_SKIN_COLLECTED);
    Save();
}

void AchievementsManager::OnCharacterSkinBuySuccess(const CharacterSkinArgs&) {
    AddProgress(CHARACTER_SKIN_COLLECTED);
    Save();
}

void AchievementsManager::OnRankUpdate(const RankUpdateArgs& args) {
    if (!args.IsLeagueUpgrade) return;
    AddProgress(LEAGUES_WON);
    Save();
}

}  // namespace game
