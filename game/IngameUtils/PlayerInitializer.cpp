/*
 * Prepares the player once, then supplies balls in response to events. Initialize subscribes to
 * MainMenu entry, level start and tie-break start, and each new ball's onScore leads back to
 * CreateAndSetNewBall, so one score asks for the next ball. MaxThrowCount ends that chain: level
 * start resets it, a tie-break raises it, and the supply compares it with the controller's throw
 * count. Construct must come before Initialize.
 */
#include "game/IngameUtils/PlayerInitializer.h"

#include "game/Ball/Ball.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/FSM/StateHooks.h"
#include "game/IngameUtils/BallInitializer.h"
#include "game/Player/BallSkinHandler.h"
#include "game/Player/Player.h"
#include "game/Player/PlayerController.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace game {

namespace {
using BallScoredHandler = engine::Delegate<void()>;
}

PlayerInitializer::PlayerInitializer(engine::Handle<Player> player, engine::Handle<BallInitializer> ballInitializer,
                                     engine::Handle<BallSkinHandler> ballSkinHandler)
    : player(player), _ballInitializer(ballInitializer), _ballSkinHandler(ballSkinHandler) {}

void PlayerInitializer::Construct(IScoreManager& scoreManager, GameFlow& gameFlow, IEventAggregator& eventAggregator) {
    _scoreManager = &scoreManager;
    _gameFlow = &gameFlow;
    _eventAggregator = &eventAggregator;
}

void PlayerInitializer::Initialize() {
    if (_initialized) return;
    Player* thePlayer = player.Get();
    if (!thePlayer) {
        engine::Log::Error("PlayerInitializer: the player is missing");
        return;
    }
    // Set only once the player has been found, so a call that failed can be repeated, while a call
    // after success cannot subscribe a second time.
    _initialized = true;
    thePlayer->Initialize(*_scoreManager);
    thePlayer->GetGameObject().SetActive(true);
    // Invoked after setup and activation, so listeners receive a player that is already
    // initialized and active.
    OnPlayerInitialized.Invoke(*thePlayer);
    _subscriptions.push_back(StateHooks::OnEnter(*_gameFlow, GameStateType::MainMenu,
                                                 StateCallback::Bind<&PlayerInitializer::CreateAndSetNewBall>(*this)));
    _subscriptions.push_back(_eventAggregator->Subscribe<LevelStartEvent, &PlayerInitializer::OnNewGame>(*this));
    _subscriptions.push_back(
        _eventAggregator->Subscribe<TieBreakStartEvent, &PlayerInitializer::OnTieBreakStart>(*this));
}

void PlayerInitializer::OnNewGame(const LevelStartArgs&) {
    Player* thePlayer = player.Get();
    if (!thePlayer) return;
    _eventAggregator->Publish<PlayerInitializationCompleteEvent>({.player = thePlayer});
    // Takes back the throws that tie-break rounds added in an earlier match.
    thePlayer->MaxThrowCount = Competitor::DEFAULT_MAX_THROW_COUNT;
}

void PlayerInitializer::CreateAndSetNewBall() {
    Player* thePlayer = player.Get();
    BallInitializer* ballInitializer = _ballInitializer.Get();
    if (!thePlayer || !ballInitializer) return;
    PlayerController& controller = thePlayer->GetPlayerController();
    // With a limit of 5, for example, a count of 4 still gets a ball and a count of 5 does not; a
    // tie-break that raises the limit to 6 allows one more.
    if (controller.ThrowCount() >= thePlayer->MaxThrowCount) return;
    auto& fsm = _gameFlow->Fsm();
    // A score that arrives once the level has ended must not bring out another ball.
    if (fsm.IsInState(GameStateType::LevelEnd)) return;
    // One waiting ball at a time: a second MainMenu entry without a match keeps the first.
    if (controller.HasWaitingBall()) return;

    BallSkinHandler* skinHandler = _ballSkinHandler.Get();
    const engine::Prefab* skin = skinHandler ? skinHandler->GetCurrentSkin() : nullptr;
    Ball& ball = ballInitializer->CreateNewBall(*thePlayer, controller.BallInitialPos(), skin);
    if (skinHandler) skinHandler->SetBall(&ball);
    ball.onScore.Add(BallScoredHandler::Bind<&PlayerInitializer::CreateAndSetNewBall>(*this));
    controller.OnCreateNewBall(ball);
    // A ball made in Gameplay replaces one that has scored, so throwing is allowed at once. A ball
    // made in another state, such as MainMenu, is not given that permission here.
    if (fsm.IsInState(GameStateType::Gameplay)) controller.SetCanThrow(true);
}

void PlayerInitializer::OnTieBreakStart(const TieBreakStartArgs& args) {
    Player* thePlayer = player.Get();
    if (!thePlayer) return;
    const auto& listed = args.Competitors;
    // The search compares identities, not scores. The cast gives the player's IScoreSource
    // address, which can differ from its Player address when there are several base classes.
    if (std::find(listed.begin(), listed.end(), static_cast<IScoreSource*>(thePlayer)) == listed.end()) return;
    // Raised before the check for a running report, because the ball supplied after that report
    // also needs the higher limit; otherwise CreateAndSetNewBall would stop at its throw count
    // test.
    thePlayer->MaxThrowCount += 1;
    // When the player's own ball completed the tie, the supply that follows its report makes the
    // round's ball.
    if (thePlayer->IsReportingScore()) return;
    CreateAndSetNewBall();
}

}  // namespace game
