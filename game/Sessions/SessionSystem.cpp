/*
 * Runs each launch as one coroutine, then keeps the save record and the user properties in step
 * from events and frame updates. Construct must come before OnCreate, and OnCreate before Start,
 * which sets off StartOfLaunch. That coroutine waits for the migration, loads both records,
 * subscribes the handlers, saves the counted launch, waits for the inventory and opens the
 * session. The level and board handlers change the shared _sessionData first, then the properties,
 * and save without waiting. An empty _sessionId means that no session has been opened yet.
 */
#include "game/Sessions/SessionSystem.h"

#include "game/Analytics/InventoryNames.h"
#include "game/Analytics/UserPropertiesManager.h"
#include "game/Core/IUtcClock.h"
#include "game/Data/LevelProgressionData.h"
#include "game/Event/Board/AlternateBoardEvents.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/AnalyticsEvents.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/Event/InGame/RewardEvents.h"
#include "game/Event/Inventory/InventoryEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/Inventory/InventoryService.h"
#include "game/Migration/MigrationHandler.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/RewardQueries.h"
#include "game/Save/ISaveSystem.h"
#include "game/Services/RandomUtility.h"
#include "game/Sessions/SessionData.h"

#include "engine/platform/Log.h"
#include "engine/platform/PlatformInfo.h"
#include "engine/runtime/ApplicationLifecycle.h"
#include "engine/tasks/Scheduler.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr int64_t TICKS_PER_MINUTE = 60 * DateTime::TICKS_PER_SECOND;

// Pads month and day with zeros: 5 March 2024 becomes 2024-03-05.
std::string DateText(const DateTime& date) {
    return fmt::format("{:04}-{:02}-{:02}", date.Year(), date.Month(), date.Day());
}

// Whole minutes from start to end; 0 when the clock went back.
int32_t WholeMinutesBetween(const DateTime& start, const DateTime& end) {
    // Integer division drops the rest, so 119 seconds give 1 minute; a negative span is raised to
    // 0.
    const int64_t minutes = std::max<int64_t>(0, (end.Ticks() - start.Ticks()) / TICKS_PER_MINUTE);
    // Capped before the cast, as a larger count would not fit into 32 bits.
    return static_cast<int32_t>(std::min<int64_t>(minutes, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Keeps the addresses of the services, so they must outlive their use here. OnCreate already
// dereferences the lifecycle, so this has to run first.
void SessionSystem::Construct(SessionSystem& registered, IEventAggregator& eventAggregator, ISaveSystem& saveSystem,
                              GameFlow& gameFlow, IQueryService& queryService, MigrationHandler& migrationHandler,
                              InventoryService& inventory, UserPropertiesManager& userProperties, RandomUtility& ids,
                              engine::PlatformInfo& platformInfo, engine::ApplicationLifecycle& lifecycle,
                              engine::Time& time, engine::Scheduler& scheduler, IUtcClock& clock) {
    _registered = &registered;
    _eventAggregator = &eventAggregator;
    _saveSystem = &saveSystem;
    _gameFlow = &gameFlow;
    _queryService = &queryService;
    _migration = &migrationHandler;
    _inventory = &inventory;
    _userProperties = &userProperties;
    _ids = &ids;
    _platformInfo = &platformInfo;
    _lifecycle = &lifecycle;
    _scheduler = &scheduler;
    _clock = &clock;
    _activePlayTimeTimer.emplace(time);
}

void SessionSystem::OnCreate() {
    // Returning before _active is set makes Start and Update do nothing in a second instance,
    // which also never subscribes to pauses.
    if (_registered != this) {
        engine::Log::Error("There are multiple instances");
        return;
    }
    _active = true;
    // Pauses can arrive from here on, long before the record is loaded; OnApplicationPause filters
    // those out by the empty session id.
    _pause = _lifecycle->OnPauseChanged().Subscribe(
        engine::Delegate<void(bool)>::Bind<&SessionSystem::OnApplicationPause>(*this));
}

void SessionSystem::Start() {
    if (_active) StartRoutine(StartOfLaunch(), "SessionSystem.StartOfLaunch");
}

engine::Task<void> SessionSystem::StartOfLaunch() {
    while (_migration->isMigrating) co_await _scheduler->NextFrame();

    engine::Task<std::shared_ptr<SessionData>> loadSession = _saveSystem->Load<SessionData>();
    _sessionData = co_await std::move(loadSession);
    engine::Task<std::shared_ptr<LevelProgressionData>> loadProgression = _saveSystem->Load<LevelProgressionData>();
    _levelProgressionData = co_await std::move(loadProgression);
    SessionData& data = *_sessionData;
    const std::string version = _platformInfo->ApplicationVersion();
    const DateTime now = _clock->UtcNow();
    // LastEnterDate is set along with InstallDate so that the day check below sees a difference of
    // 0 and ActiveDays stays at 1. Left at its default of 0 ticks, the date would lie far more
    // than a day back and the first launch would count 2.
    if (data.FirstTime) {
        data.InstallDate = now;
        data.LastEnterDate = now;
        data.FirstAppVersion = version;
        data.FirstTime = false;
    }

    // Subscribed only after the load, because the level and board handlers dereference
    // _sessionData, which is null until then.
    _subscriptions.push_back(_eventAggregator->Subscribe<LevelEndInitEvent, &SessionSystem::OnLevelEnd>(*this));
    _subscriptions.push_back(
        _eventAggregator->Subscribe<Inventory::Events::InventoryChangedEvent, &SessionSystem::OnInventoryChanged>(
            *this));
    _subscriptions.push_back(_eventAggregator->Subscribe<Board::Events::AlternateBoardStatusChangeEvent,
                                                         &SessionSystem::OnAlternateBoardStatusChange>(*this));
    _subscriptions.push_back(
        _eventAggregator->Subscribe<AchievementUpdateEvent, &SessionSystem::OnAchievementUpdate>(*this));

    UserPropertiesManager& properties = *_userProperties;
    properties.InstallDate = DateText(data.InstallDate);
    properties.AppVersion = version;
    // Count is raised further down, so this launch is added here: with 2 launches stored, the
    // third reports 3.
    properties.TotalSessions = data.Count + 1;
    properties.FirstAppVersion = data.FirstAppVersion;

    // The reference is the previous launch, so launches every 12 hours never count a new day.
    if (now.Ticks() - data.LastEnterDate.Ticks() >= DateTime::TICKS_PER_DAY) ++data.ActiveDays;
    properties.NbActiveDays = data.ActiveDays;

    // Overwritten only after the comparison above, which needs the date of the previous launch.
    data.LastEnterDate = now;
    ++data.Count;
    co_await Save();

    properties.NetworkStatus = _platformInfo->Reachability() ==
                                       engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                   ? "Wifi"
                                   : "Data";

    // The inventory answers only once it has initialised during start-up.
    while (!_inventory->IsInitialized()) co_await _scheduler->NextFrame();
    // These direct calls supply the values as they stand at launch; afterwards the event handlers
    // repeat them on each change.
    RefreshInventoryProperties();
    RefreshBoardProperties();
    RefreshAchievementProperties();

    properties.SetLevelProgress(_levelProgressionData->currentRawBoardIndex);
    properties.TotalLevelAttempt = data.TotalLevelAttempt;

    co_await StartSession();

    // The stored minutes become the fixed base to which Update adds the timer. Nothing suspends
    // between here and the timer's start, so Update cannot run with only one of the two in place.
    _previousPlaytime = data.ActivePlaytime;
    properties.ActivePlaytime = _previousPlaytime;
    _activePlayTimeTimer->Start();
}

// Decides whether this is the first session of the UTC day, stores its start and announces it. A
// session at 00:10 after one at 23:50 counts as the first of its day, although the 20 minutes
// between two such launches add no active day.
engine::Task<void> SessionSystem::StartSession() {
    SessionData& data = *_sessionData;
    const DateTime now = _clock->UtcNow();
    // The calendar date in UTC, year included.
    _isFirstDailySession = now.Date().Ticks() != data.LastFirstDailySessionTime.Date().Ticks();
    // Written after the comparison, which needs the earlier value. From here on it is also the
    // start from which OnApplicationPause measures the duration.
    data.LastFirstDailySessionTime = now;
    co_await Save();
    // Created after the save has finished, so a pause during that save still finds an empty id and
    // publishes no end for a session that was not announced.
    _sessionId = _ids->CreateId(SESSION_ID_LENGTH);
    _eventAggregator->Publish<SessionStartEvent>(
        {.isFirstDailySession = _isFirstDailySession, .sessionId = _sessionId});
}

engine::Task<void> SessionSystem::Save() {
    engine::Task<bool> save = _saveSystem->Save(_sessionData);
    co_await std::move(save);
}

// For Update and the event handlers, which return void and so cannot await the save themselves.
void SessionSystem::SaveWithoutWaiting() { StartRoutine(Save(), "SessionSystem.Save"); }

void SessionSystem::Update() {
    if (!_active) return;
    // The cast drops the started minute: 125 seconds give 2, and with 42 minutes stored the sum is
    // 44.
    const auto sessionMinutes = static_cast<int32_t>(_activePlayTimeTimer->GetTicks() / 60.0f);
    const int32_t minutes = _previousPlaytime + sessionMinutes;
    _userProperties->ActivePlaytime = minutes;
    // Without this check the record would be saved on every frame. A sum still at 0 matches the
    // initial _activePlaytime and so leaves the record alone, which matters while it is null.
    if (minutes == _activePlaytime) return;
    _sessionData->ActivePlaytime = minutes;
    SaveWithoutWaiting();
    _activePlaytime = minutes;
}

// Ignores resumes and pauses before the session; a filled id also proves that the record is
// loaded. The session stays open afterwards, so a later pause publishes again with the same start:
// begun at 10:00, pauses at 10:05 and 10:20 report 5 and 20 minutes, time in the background
// included.
void SessionSystem::OnApplicationPause(bool paused) {
    if (!paused || _sessionId.empty()) return;
    const SessionData& data = *_sessionData;
    _eventAggregator->Publish<SessionEndEvent>(
        {.isFirstDailySession = _isFirstDailySession,
         .sessionId = _sessionId,
         .sessionDuration = WholeMinutesBetween(data.LastFirstDailySessionTime, _clock->UtcNow()),
         .sessionEndReason = PAUSE_REASON,
         .gameContext = std::string(ToString(_gameFlow->Fsm().CurrentState()))});
}

// Counts the event whatever its arguments say about the result.
void SessionSystem::OnLevelEnd(const LevelEndInitArgs&) {
    ++_sessionData->TotalLevelAttempt;
    _userProperties->TotalLevelAttempt = _sessionData->TotalLevelAttempt;
    SaveWithoutWaiting();
}

// Reads the whole state again by query instead of applying the event's arguments, so the launch
// can share the same refresh.
void SessionSystem::OnInventoryChanged(const Inventory::Events::InventoryChangedEventArgs&) {
    RefreshInventoryProperties();
}

void SessionSystem::OnAlternateBoardStatusChange(const Board::Events::AlternateBoardStatusChangeArgs& args) {
    // An enabled board that is already recorded changes nothing, so it costs no save.
    if (_sessionData->HasAlternativeBoard && args.IsEnabled) return;
    _sessionData->HasAlternativeBoard = true;
    RefreshBoardProperties();
    SaveWithoutWaiting();
}

void SessionSystem::OnAchievementUpdate(const AchievementDataArgs&) { RefreshAchievementProperties(); }

void SessionSystem::RefreshInventoryProperties() {
    UserPropertiesManager& properties = *_userProperties;
    // Nothing equipped of a kind leaves its property as it was.
    if (auto skin = EquippedItemName(*_queryService, ItemType::CharacterSkin)) properties.EquippedSkin = *skin;
    if (auto ball = EquippedItemName(*_queryService, ItemType::BallSkin)) properties.EquippedBall = *ball;
    properties.SkinsOwned = OwnedItemNames(*_queryService, ItemType::CharacterSkin);
    // Taken from the list just stored, so number and names agree.
    properties.NumberSkinsOwned = static_cast<int32_t>(properties.SkinsOwned->size());
    properties.BallsOwned = OwnedItemNames(*_queryService, ItemType::BallSkin);
    properties.NumberBallsOwned = static_cast<int32_t>(properties.BallsOwned->size());
}

void SessionSystem::RefreshBoardProperties() {
    std::vector<std::string> boards{DEFAULT_BOARD};
    if (_sessionData->HasAlternativeBoard) boards.emplace_back(ALTERNATIVE_BOARD);
    // Counted before the move below, which may leave the vector empty. The default board is always
    // in it, so the result is 1 or 2.
    _userProperties->NumberBoardsOwned = static_cast<int32_t>(boards.size());
    _userProperties->BoardsOwned = std::move(boards);
}

void SessionSystem::RefreshAchievementProperties() {
    // Queried rather than taken from the update event, so the counters are also right at launch,
    // before any such event.
    const auto achievements = _queryService->Query<GetAchievementsResponse>(GetAchievementsRequest{});
    _userProperties->StrikeThrown = achievements.StrikeThrown;
    _userProperties->PerfectScore = achievements.PerfectScore;
}

}  // namespace game
