/*
 * Runs a computer opponent through a match: search screen, lane, throws and result.
 * MatchmakingInitialize sets the name, flag and matchmaking state; SetUpOnLane stores the lane's
 * references and calls Initialize, which readies the state context and the first ball. From then
 * on the ball supply feeds itself: a ball's onScore calls InitializeWithNewBall until the throw
 * limit is reached, and a tie-break raises that limit. Construct must come before Initialize,
 * which uses its services without a null check.
 */
#include "game/AI/AI.h"

#include "game/AI/AIBallInHandProvider.h"
#include "game/AI/AIBallThrower.h"
#include "game/AI/AIStateContext.h"
#include "game/AI/AIStateFactory.h"
#include "game/AI/IdleState.h"
#include "game/AI/LoseState.h"
#include "game/AI/MatchmakingState.h"
#include "game/AI/WinState.h"
#include "game/Board/BoardScorePointsContainer.h"
#include "game/Board/ForceReferenceManager.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/IngameUtils/BallInitializer.h"
#include "game/Inventory/BallSkinItemSO.h"
#include "game/Inventory/InventoryItemsContainerSO.h"
#include "game/MatchContracts/IScoreManager.h"
#include "game/Player/CharacterDataContainer.h"

#include "engine/core/FlagScope.h"
#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

using BallSupply = engine::Delegate<void()>;

}  // namespace

AI::AI(TemplateParts parts)
    : _stateContext(parts.stateContext),
      _ballSpawnPoint(parts.ballSpawnPoint),
      _characterDataContainer(parts.characterDataContainer),
      _animator(parts.animator),
      _ballInHandProvider(parts.ballInHandProvider) {}

AI::~AI() = default;

void AI::Construct(IEventAggregator& eventAggregator, const InventoryItemsContainerSO& inventoryItems,
                   engine::Random& random) {
    _eventAggregator = &eventAggregator;
    _inventoryItemsContainerSO = &inventoryItems;
    _random = &random;
}

engine::Animator* AI::GetAnimator() const {
    // Resolved at each call, and null when neither the template nor the character has an animator.
    if (engine::Animator* own = _animator.Get()) return own;
    CharacterDataContainer* character = _characterDataContainer.Get();
    return character ? character->animator.Get() : nullptr;
}

void AI::MatchmakingInitialize(std::string name, int32_t flagIndex) {
    // The previous factory may own the current state: it goes only after the change.
    auto factory = std::make_unique<AIStateFactory>();
    if (AIStateContext* context = _stateContext.Get()) {
        context->PreInitialize(GetAnimator());
        context->SetStateFactory(factory.get());
        context->TransitionToState(factory->GetState<MatchmakingState>());
    }
    // Without a context the factory is still replaced, and the turn, name and flag below still
    // apply.
    _stateFactory = std::move(factory);
    GetTransform().SetEulerAngles(MATCHMAKING_EULER_DEGREES);
    CompetitorName = std::move(name);
    flag = flagIndex;
}

void AI::SetUpOnLane(const LaneSetup& setup) {
    // These handles must be set before Initialize, which hands two of them to the state context
    // and makes the first ball with the initialiser.
    boardScorePointsContainer = engine::Handle<BoardScorePointsContainer>(setup.scorePoints);
    forceReferenceManager = engine::Handle<ForceReferenceManager>(setup.forceReferences);
    ballInitializer = engine::Handle<BallInitializer>(setup.ballInitializer);
    _index = setup.index;
    if (setup.spawnPoint) GetTransform().SetPosition(setup.spawnPoint->GetTransform().Position());
    Initialize(setup.referee);
}

void AI::Initialize(IScoreManager& scoreManager) {
    _scoreManager = &scoreManager;
    CharacterDataContainer* character = _characterDataContainer.Get();
    AIBallInHandProvider* hand = _ballInHandProvider.Get();
    if (hand && character) hand->SetBallInHand(character->ballInHand);

    // A second Initialize keeps the running subscription; a double one would raise the throw limit
    // twice for one tie-break.
    if (!_tieBreakStart.IsActive())
        _tieBreakStart = _eventAggregator->Subscribe<TieBreakStartEvent, &AI::OnTieBreakStart>(*this);

    // Made here when the matchmaking step was skipped, as the context takes its idle state from it
    // just below.
    if (!_stateFactory) _stateFactory = std::make_unique<AIStateFactory>();
    if (AIStateContext* context = _stateContext.Get()) {
        context->Initialize(*this, _stateFactory->GetState<IdleState>(), boardScorePointsContainer.Get(),
                            forceReferenceManager.Get(), GetAnimator(), hand, *_stateFactory, _index);
    } else {
        engine::Log::Error(fmt::format("Opponent {0} has no state context: it cannot play", CompetitorName));
    }

    // One pick serves the model in the hand and the balls thrown, so both use the same template
    // until the next Initialize.
    _currentBallSkin = _inventoryItemsContainerSO->GetRandomBallItem(*_random);
    if (!_currentBallSkin) {
        engine::Log::Error(fmt::format(
            "The item catalogue has no ball skin: opponent {0} throws balls with the template's look", CompetitorName));
    } else if (hand) {
        engine::Handle<engine::GameObject> strikeEffect = character ? character->strikeEffectObject
                                                                    : engine::Handle<engine::GameObject>();
        hand->CreateBallModelInHand(_currentBallSkin->BallTemplate(), strikeEffect);
    }

    // The turn comes before the first ball, since without a spawn point the ball is given the
    // opponent's own transform.
    GetTransform().SetEulerAngles(LANE_EULER_DEGREES);
    InitializeWithNewBall();
}

void AI::InitializeWithNewBall() {
    AIStateContext* context = _stateContext.Get();
    if (!context || !context->BallThrower()) return;
    // With a limit of 3, a call at throw count 2 gives the third ball and one at 3 gives none; a
    // tie-break makes the limit 4 and opens one more.
    if (context->ThrowCount() >= MaxThrowCount) return;
    BallInitializer* initializer = ballInitializer.Get();
    if (!initializer) {
        engine::Log::Error(fmt::format("Opponent {0} has no ball initialiser: it gets no ball", CompetitorName));
        return;
    }

    const engine::GameObject* spawnPoint = _ballSpawnPoint.Get();
    const engine::Transform& spawnTransform = spawnPoint ? spawnPoint->GetTransform() : GetTransform();
    const engine::Prefab* skin = _currentBallSkin ? &_currentBallSkin->BallTemplate() : nullptr;
    Ball& ball = initializer->CreateNewBall(*this, spawnTransform, skin);
    SetBall(&ball);
    // Assigning here replaces the subscription to the previous ball, so just the current ball asks
    // for the next one.
    _ballReport = ball.onScore.Subscribe(BallSupply::Bind<&AI::InitializeWithNewBall>(*this));
    if (AIBallInHandProvider* hand = _ballInHandProvider.Get()) hand->EnableBallInHand(hasStrikeEffect);
}

void AI::SetBall(Ball* ball) {
    AIStateContext* context = _stateContext.Get();
    // Without a context neither side learns of the ball, which keeps CurrentBall and the context's
    // ball in step.
    if (!context) return;
    SetCurrentBall(ball);
    context->SetBall(ball);
}

void AI::AddScore(int32_t points) {
    // A tie-break that this result starts finds the opponent reporting (see OnTieBreakStart).
    engine::FlagScope adding(_isAddingScore);
    AddScoreThrough(_scoreManager, points);
}

std::vector<int32_t> AI::GetScores() const { return ScoresFrom(_scoreManager); }

void AI::OnWin() {
    AIStateContext* context = _stateContext.Get();
    if (context && _stateFactory) context->TransitionToState(_stateFactory->GetState<WinState>());
}

void AI::OnLose() {
    AIStateContext* context = _stateContext.Get();
    if (context && _stateFactory) context->TransitionToState(_stateFactory->GetState<LoseState>());
}

void AI::OnTieBreakStart(const TieBreakStartArgs& args) {
    // The list is searched for IScoreSource pointers, so this is converted to that base before
    // comparing.
    const bool listed = std::find(args.Competitors.begin(), args.Competitors.end(), static_cast<IScoreSource*>(this)) !=
                        args.Competitors.end();
    if (!listed) return;
    // The limit goes up before any supply: at the old limit InitializeWithNewBall would return
    // without a ball.
    MaxThrowCount += 1;
    // When its own ball completed the tie, the supply that follows that ball's report gives the
    // round's ball.
    if (!_isAddingScore) InitializeWithNewBall();
}

void AI::DetachFromCurrentBall() {
    Ball* ball = CurrentBall();
    if (!ball) return;
    // Unsubscribing first means that removing the ball cannot ask for a new one. A ball that has
    // already reported is left alone and just forgotten.
    _ballReport.Reset();
    if (!ball->HasReported()) GetWorld().Destroy(ball->GetGameObject());
    SetCurrentBall(nullptr);
}

void AI::OnDestroy() {
    _tieBreakStart.Reset();
    DetachFromCurrentBall();
}

}  // namespace game
