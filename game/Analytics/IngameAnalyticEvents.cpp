/*
 * Listens to game events and turns them into named analytics events with parameters, all sent
 * through AnalyticsManager. Some handlers also query the board, league, score or currency, and
 * refresh the shared user properties before sending, because LogEvent pushes those properties
 * ahead of the event. Level start and level end share one builder for their common parameters. The
 * registered instance alone subscribes, so an event is not reported twice.
 */
#include "game/Analytics/IngameAnalyticEvents.h"

#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/InventoryNames.h"
#include "game/Analytics/UserPropertiesManager.h"
#include "game/Data/LevelProgressionData.h"
#include "game/Event/Board/AlternateBoardEvents.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/AnalyticsEvents.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Query/InGame/CurrencyQueries.h"
#include "game/Query/InGame/LeagueQueries.h"
#include "game/Query/InGame/ScoreQueries.h"
#include "game/Save/ISaveSystem.h"
#include "game/Services/RandomUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <exception>

namespace game {

namespace {

// Compared with the name that the currency query returns, so the two must match exactly.
constexpr const char* TICKET_CURRENCY_NAME = "Ticket";
// The two board names serve both as the "equipped_board" parameter and as the EquippedBoard user
// property.
constexpr const char* ALTERNATIVE_BOARD = "nice";
constexpr const char* DEFAULT_BOARD = "default";

// An equipped item's name, or no value: both back-ends then drop the pair with their warnings.
AnalyticsValue NameOrNone(std::optional<std::string> name) {
    return name ? AnalyticsValue(std::move(*name)) : AnalyticsValue();
}

}  // namespace

void IngameAnalyticEvents::Construct(IngameAnalyticEvents& registered, IEventAggregator& eventAggregator,
                                     IQueryService& queryService, ISaveSystem& saveSystem, GameFlow& gameflow,
                                     AnalyticsManager& analytics, UserPropertiesManager& userProperties,
                                     RandomUtility& ids, engine::Time& time) {
    _registered = &registered;
    _eventAggregator = &eventAggregator;
    _queryService = &queryService;
    _saveSystem = &saveSystem;
    _gameflow = &gameflow;
    _analytics = &analytics;
    _userProperties = &userProperties;
    _ids = &ids;
    // The timer needs the time source, so it is created here; OnCreate dereferences it and
    // therefore relies on Construct having run.
    _bootstrapTimer.emplace(time);
}

void IngameAnalyticEvents::OnCreate() {
    if (_registered != this) {
        GetWorld().Destroy(GetGameObject());
        // Leaves before _active is set and before anything is subscribed, so a duplicate sends
        // nothing while it waits to be destroyed.
        return;
    }
    _active = true;
    // The first bootstrap step is timed from this point.
    _bootstrapTimer->Start();
    RegisterEvents();
}

void IngameAnalyticEvents::Start() {
    if (_active) CheckEndGame();
}

void IngameAnalyticEvents::RegisterEvents() {
    using Self = IngameAnalyticEvents;
    IEventAggregator& events = *_eventAggregator;
    // The game:: prefix is needed where a handler has the same name as its event: inside the class
    // the plain name would find the method.
    _subscriptions.push_back(events.Subscribe<game::BootstrapEvent, &Self::BootstrapEvent>(*this));
    _subscriptions.push_back(events.Subscribe<game::FTUEEvent, &Self::FTUEEvent>(*this));
    _subscriptions.push_back(events.Subscribe<game::SessionStartEvent, &Self::SessionStartEvent>(*this));
    _subscriptions.push_back(events.Subscribe<game::SessionEndEvent, &Self::SessionEndEvent>(*this));
    _subscriptions.push_back(events.Subscribe<game::LevelStartEvent, &Self::LevelStartEvent>(*this));
    _subscriptions.push_back(events.Subscribe<LevelEndInitEvent, &Self::LevelEndEvent>(*this));
    _subscriptions.push_back(events.Subscribe<PlayerNameUpdateEvent, &Self::NameChangeEvent>(*this));
    _subscriptions.push_back(events.Subscribe<CurrencyChangedEvent, &Self::ResourceChangeEvent>(*this));
    _subscriptions.push_back(events.Subscribe<AnalyticsEvent, &Self::OnAnalyticsEvent>(*this));
    _subscriptions.push_back(
        events.Subscribe<Board::Events::AlternateBoardStatusChangeEvent, &Self::OnEnableAlternativeBoard>(*this));
    _subscriptions.push_back(events.Subscribe<game::ButtonClickEvent, &Self::ButtonClickEvent>(*this));
}

void IngameAnalyticEvents::SendEvent(std::string_view eventName, const AnalyticsParameterMap& parameters) {
    _analytics->LogEvent(eventName, parameters);
}

// Starts the load without waiting for it, so callers go on at once and IsEndGame may change only
// after they have returned.
void IngameAnalyticEvents::CheckEndGame() { StartRoutine(LoadEndGame(), "IngameAnalyticEvents.CheckEndGame"); }

engine::Task<void> IngameAnalyticEvents::LoadEndGame() {
    try {
        engine::Task<std::shared_ptr<LevelProgressionData>> load = _saveSystem->Load<LevelProgressionData>();
        const std::shared_ptr<LevelProgressionData> progression = co_await std::move(load);
        // Reads the saved progression, not the live one that CurrentRawBoardIndex queries.
        _userProperties->IsEndGame = progression->currentRawBoardIndex >= END_GAME_BOARD_INDEX;
    } catch (const std::exception&) {
        // Left as it was: the next level start or end tries again.
    }
}

int32_t IngameAnalyticEvents::CurrentRawBoardIndex() {
    const LevelProgressionData* progression = _queryService->QueryRef<LevelProgressionData>(Get{});
    // Without progression data the index is 0, which the tutorial event reports as level 1.
    return progression ? progression->currentRawBoardIndex : 0;
}

void IngameAnalyticEvents::BootstrapEvent(const BootstrapEventArgs& args) {
    // A step shorter than MIN_BOOTSTRAP_DURATION, or one of no measurable length, is reported with
    // that minimum.
    const float duration = std::max(_bootstrapTimer->GetTicks(), MIN_BOOTSTRAP_DURATION);
    SendEvent("Bootstrap",
              {{"bootstrap_step_nb", args.stepNumber}, {"bootstrap_step_name", args.stepName}, {"duration", duration}});
    // Restarted after each step, so a duration covers the time since the previous bootstrap event
    // and not the whole start-up.
    _bootstrapTimer->Start();
}

void IngameAnalyticEvents::FTUEEvent(const FTUEEventArgs& args) {
    SendEvent("FTUE", {{"tutorial_nb", args.tutorialNumber},
                       {"tutorial_name", args.tutorialName},
                       {"tutorial_step_nb", args.stepNumber},
                       {"tutorial_step_name", args.stepName},
                       {"level_number", CurrentRawBoardIndex() + 1}});
}

void IngameAnalyticEvents::SessionStartEvent(const SessionStartEventArgs& args) {
    SendEvent("SessionStart", {{"first_daily_session", args.isFirstDailySession}, {"session_id", args.sessionId}});
}

void IngameAnalyticEvents::SessionEndEvent(const SessionEndEventArgs& args) {
    AnalyticsParameterMap parameters{{"first_daily_session", args.isFirstDailySession},
                                     {"session_id", args.sessionId},
                                     {"session_duration", args.sessionDuration}};
    // The reason and the context are optional: when empty, the key is left out instead of being
    // sent with an empty text.
    if (!args.sessionEndReason.empty()) parameters.emplace_back("session_end_reason", args.sessionEndReason);
    if (!args.gameContext.empty()) parameters.emplace_back("game_context", args.gameContext);
    SendEvent("SessionEnd", parameters);
}

// Gathers the eight parameters common to level start and level end, and brings the level and
// league user properties up to date on the way. Each call draws a new level_id. The queries all
// run before the first property is written, so if one of them throws, the properties keep their
// old values.
AnalyticsParameterMap IngameAnalyticEvents::LevelContext() {
    std::string levelId = _ids->CreateId(LEVEL_ID_LENGTH);
    const int32_t index = CurrentRawBoardIndex();
    GetCurrentLeagueResponse league = _queryService->Query<GetCurrentLeagueResponse>(GetCurrentLeagueRequest{});
    AnalyticsValue skin = NameOrNone(EquippedItemName(*_queryService, ItemType::CharacterSkin));
    AnalyticsValue ball = NameOrNone(EquippedItemName(*_queryService, ItemType::BallSkin));
    const char* board = _isAlternativeBoard ? ALTERNATIVE_BOARD : DEFAULT_BOARD;

    UserPropertiesManager& properties = *_userProperties;
    // Must precede the two reads below, so that the level number and world level belong to this
    // index.
    properties.SetLevelProgress(index);
    const int32_t levelNumber = properties.CurrentLevelNumber;
    const int32_t worldLevel = properties.CurrentWorldLevel;
    // League indices count from 0 and reported numbers from 1: index 2 is league 3.
    const int32_t leagueNumber = league.CurrentLeagueIndex + 1;
    properties.CurrentLeagueNumber = leagueNumber;
    // Copied here because the name is moved into the parameters further down; swapping the two
    // would store a moved-from string.
    properties.CurrentLeagueName = league.CurrentLeagueName;

    AnalyticsParameterMap parameters;
    // Room for the eight entries added here and the three that LevelEndEvent appends.
    parameters.reserve(11);
    parameters.emplace_back("level_id", std::move(levelId));
    parameters.emplace_back("level_number", levelNumber);
    parameters.emplace_back("world_level", worldLevel);
    parameters.emplace_back("league_number", leagueNumber);
    parameters.emplace_back("league_name", std::move(league.CurrentLeagueName));
    parameters.emplace_back("equipped_skin", std::move(skin));
    parameters.emplace_back("equipped_ball", std::move(ball));
    parameters.emplace_back("equipped_board", std::string(board));
    return parameters;
}

void IngameAnalyticEvents::LevelStartEvent(const LevelStartArgs&) {
    // Called before SendEvent, so that the user properties pushed with LevelStart already describe
    // the new level.
    AnalyticsParameterMap parameters = LevelContext();
    CheckEndGame();
    SendEvent("LevelStart", parameters);
}

void IngameAnalyticEvents::LevelEndEvent(const LevelEndInitArgs& args) {
    AnalyticsParameterMap parameters = LevelContext();
    const int32_t score = _queryService->Query<GetTotalScoreResponse>(GetPlayerScoreRequest{}).TotalScore;
    const int32_t rank = _queryService->Query<GetCurrentOrderResponse>(GetCurrentOrderRequest{}).CurrentOrder;
    CheckEndGame();
    // Every status other than Lose is reported as a win.
    parameters.emplace_back("result", std::string(args.LevelEndStatus == LevelEndStatus::Lose ? "lose" : "win"));
    parameters.emplace_back("score", score);
    parameters.emplace_back("rank", rank);
    SendEvent("LevelEnd", parameters);
}

void IngameAnalyticEvents::NameChangeEvent(const PlayerNameUpdateArgs& args) {
    SendEvent("NameChange", {{"name", args.PlayerName}});
}

void IngameAnalyticEvents::ResourceChangeEvent(const CurrencyChangedArgs& args) {
    // A change of zero sends no event and leaves the stored balance alone.
    if (args.ChangeAmount == 0) return;
    std::string currencyName = _queryService
                                   ->Query<GetCurrencyNameResponse>(
                                       GetCurrencyNameRequest{.CurrencyId = args.CurrencyId})
                                   .CurrencyName;
    // Only tickets count as the money balance. It is set before the send, so the event goes out
    // with the new amount; changes in other currencies are still reported below.
    if (currencyName == TICKET_CURRENCY_NAME) _userProperties->CurrentMoneyBalance = args.NewAmount;
    // The context is the name of the game flow's state at the moment of the change.
    SendEvent("ResourceChange", {{"resource_name", std::move(currencyName)},
                                 {"change_amount", args.ChangeAmount},
                                 {"balance", args.NewAmount},
                                 {"context", std::string(ToString(_gameflow->Fsm().CurrentState()))}});
}

void IngameAnalyticEvents::OnAnalyticsEvent(const AnalyticsEventArgs& args) {
    // The sender chooses the name and the parameters; both are forwarded unchanged.
    SendEvent(args.eventName, args.eventValue);
}

void IngameAnalyticEvents::OnEnableAlternativeBoard(const Board::Events::AlternateBoardStatusChangeArgs& args) {
    // Sends no event itself: the flag is kept for the next LevelContext call, while the user
    // property goes out with whichever event follows.
    _isAlternativeBoard = args.IsEnabled;
    _userProperties->EquippedBoard = args.IsEnabled ? ALTERNATIVE_BOARD : DEFAULT_BOARD;
}

void IngameAnalyticEvents::ButtonClickEvent(const ButtonClickEventArgs& args) {
    SendEvent("ButtonClick", {{"button_name", args.buttonName}});
}

}  // namespace game
