#pragma once

#include "game/Services/RealtimeTimer.h"
#include "game/SharedTypes/AnalyticsParameterMap.h"

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Time;
}

namespace game {

class AnalyticsManager;
class GameFlow;
class IEventAggregator;
class IQueryService;
class ISaveSystem;
class RandomUtility;
class UserPropertiesManager;
struct AnalyticsEventArgs;
struct BootstrapEventArgs;
struct ButtonClickEventArgs;
struct CurrencyChangedArgs;
struct FTUEEventArgs;
struct LevelEndInitArgs;
struct LevelStartArgs;
struct PlayerNameUpdateArgs;
struct SessionEndEventArgs;
struct SessionStartEventArgs;
namespace Board::Events {
struct AlternateBoardStatusChangeArgs;
}

// Turns the game's bus events into the thirteen analytics events ("Bootstrap", "FTUE",
// "SessionStart", "SessionEnd", "LevelStart", "LevelEnd", "ButtonClick", "NameChange",
// "ResourceChange" and the advertising front's ready-made ones), each with its parameters in
// wire order, and keeps the level, league, end-game, balance and board user properties current
// before the event's own push. Subscribed from its creation for the whole run, before the game
// scenes' components, so a level end is read before the level-end steps change the league.
// One instance per run, in the first scene and registered in the root scope; another instance
// destroys its own object and does nothing. Main thread only.
class IngameAnalyticEvents final : public engine::Component {
public:
    static constexpr int LEVEL_ID_LENGTH = 10;
    static constexpr float MIN_BOOTSTRAP_DURATION = 0.01f;  // seconds
    static constexpr int32_t END_GAME_BOARD_INDEX = 41;     // the first raw board index of the end game

    void Construct(IngameAnalyticEvents& registered, IEventAggregator& eventAggregator, IQueryService& queryService,
                   ISaveSystem& saveSystem, GameFlow& gameflow, AnalyticsManager& analytics,
                   UserPropertiesManager& userProperties, RandomUtility& ids, engine::Time& time);
    // Starts the bootstrap timer and subscribes.
    void OnCreate() override;
    void Start() override;

    void SendEvent(std::string_view eventName, const AnalyticsParameterMap& parameters);

    // Sets IsEndGame from the saved board index once the record has loaded; nobody waits.
    void CheckEndGame();

    // The handlers, one per subscribed event.
    void BootstrapEvent(const BootstrapEventArgs& args);
    void FTUEEvent(const FTUEEventArgs& args);
    void SessionStartEvent(const SessionStartEventArgs& args);
    void SessionEndEvent(const SessionEndEventArgs& args);
    void LevelStartEvent(const LevelStartArgs& args);
    void LevelEndEvent(const LevelEndInitArgs& args);
    void NameChangeEvent(const PlayerNameUpdateArgs& args);
    void ResourceChangeEvent(const CurrencyChangedArgs& args);
    void OnAnalyticsEvent(const AnalyticsEventArgs& args);
    void OnEnableAlternativeBoard(const Board::Events::AlternateBoardStatusChangeArgs& args);
    void ButtonClickEvent(const ButtonClickEventArgs& args);

private:
    void RegisterEvents();
    // The eight parameters "LevelStart" and "LevelEnd" share, after setting the level and
    // league user properties.
    AnalyticsParameterMap LevelContext();
    int32_t CurrentRawBoardIndex();
    engine::Task<void> LoadEndGame();

    bool _active = false;  // the registered instance, set up
    IEventAggregator* _eventAggregator = nullptr;
    IQueryService* _queryService = nullptr;
    ISaveSystem* _saveSystem = nullptr;
    GameFlow* _gameflow = nullptr;
    AnalyticsManager* _analytics = nullptr;
    UserPropertiesManager* _userProperties = nullptr;
    RandomUtility* _ids = nullptr;
    IngameAnalyticEvents* _registered = nullptr;
    std::optional<RealtimeTimer> _bootstrapTimer;  // made at injection, running from the set-up
    bool _isAlternativeBoard = false;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace game
