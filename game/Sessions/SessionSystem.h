#pragma once

#include "game/Services/RealtimeTimer.h"

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ApplicationLifecycle;
class PlatformInfo;
class Scheduler;
class Time;
}  // namespace engine

namespace game {

class GameFlow;
class IEventAggregator;
class IQueryService;
class ISaveSystem;
class IUtcClock;
class InventoryService;
class LevelProgressionData;
class MigrationHandler;
class RandomUtility;
class UserPropertiesManager;
struct AchievementDataArgs;
struct LevelEndInitArgs;
struct SessionData;
namespace Board::Events {
struct AlternateBoardStatusChangeArgs;
}
namespace Inventory::Events {
struct InventoryChangedEventArgs;
}

// Counts how the player uses the game (launches, active days, play time, level attempts) in the
// save record SessionData and fills the user properties of the player's progress and
// possessions. Once per launch, after any migration of older data, it loads the record, counts
// the launch and starts the analytics session (SessionStartEvent); every pause of the
// application from then on publishes SessionEndEvent with the same id, the minutes since the
// session start, the reason "paused" and the current game state. Dates are UTC from the
// injected clock; play time is the engine's real time, pauses included. One instance per run,
// in the first scene and registered in the root scope; another logs "There are multiple
// instances" and stays inert. Main thread only.
class SessionSystem final : public engine::Component {
public:
    static constexpr int SESSION_ID_LENGTH = 10;
    static constexpr const char* PAUSE_REASON = "paused";
    static constexpr const char* DEFAULT_BOARD = "default";
    static constexpr const char* ALTERNATIVE_BOARD = "nice";

    void Construct(SessionSystem& registered, IEventAggregator& eventAggregator, ISaveSystem& saveSystem,
                   GameFlow& gameFlow, IQueryService& queryService, MigrationHandler& migrationHandler,
                   InventoryService& inventory, UserPropertiesManager& userProperties, RandomUtility& ids,
                   engine::PlatformInfo& platformInfo, engine::ApplicationLifecycle& lifecycle, engine::Time& time,
                   engine::Scheduler& scheduler, IUtcClock& clock);
    void OnCreate() override;
    void Start() override;
    // The play time of this launch added to the stored minutes; one save per new whole minute.
    void Update() override;

    // Stores the record; the result is not looked at (the save system reports failures).
    engine::Task<void> Save();

    // Empty until the session has started.
    const std::string& SessionId() const { return _sessionId; }
    bool IsFirstDailySession() const { return _isFirstDailySession; }
    // The loaded record, null before the launch's load (and for an inert instance).
    const SessionData* Data() const { return _sessionData.get(); }

private:
    engine::Task<void> StartOfLaunch();
    engine::Task<void> StartSession();
    void OnApplicationPause(bool paused);
    void OnLevelEnd(const LevelEndInitArgs& args);
    void OnInventoryChanged(const Inventory::Events::InventoryChangedEventArgs& args);
    void OnAlternateBoardStatusChange(const Board::Events::AlternateBoardStatusChangeArgs& args);
    void OnAchievementUpdate(const AchievementDataArgs& args);
    void RefreshInventoryProperties();
    void RefreshBoardProperties();
    void RefreshAchievementProperties();
    void SaveWithoutWaiting();

    bool _active = false;  // the registered instance
    SessionSystem* _registered = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    ISaveSystem* _saveSystem = nullptr;
    GameFlow* _gameFlow = nullptr;
    IQueryService* _queryService = nullptr;
    MigrationHandler* _migration = nullptr;
    InventoryService* _inventory = nullptr;
    UserPropertiesManager* _userProperties = nullptr;
    RandomUtility* _ids = nullptr;
    engine::PlatformInfo* _platformInfo = nullptr;
    engine::ApplicationLifecycle* _lifecycle = nullptr;
    engine::Scheduler* _scheduler = nullptr;
    IUtcClock* _clock = nullptr;

    std::string _sessionId;
    bool _isFirstDailySession = false;
    std::shared_ptr<SessionData> _sessionData;
    std::shared_ptr<LevelProgressionData> _levelProgressionData;
    std::optional<RealtimeTimer> _activePlayTimeTimer;  // stopped until the session has started
    int32_t _previousPlaytime = 0;                      // ActivePlaytime as loaded at this launch
    int32_t _activePlaytime = 0;                        // the minutes last written at this launch
    engine::Subscription _pause;
    std::vector<engine::Subscription> _subscriptions;  // from the start of the launch on
};

}  // namespace game
