/*
 * Tells the player and the opponents whether they won or lost once a level ends. The competitors
 * arrive through the initializers' announcements and are kept as handles, so one destroyed in the
 * meantime reads as null instead of dangling. Entering LevelEnd then resolves the handles, lets
 * the score comparer pick a winner and notifies everyone still alive.
 */
#include "game/Managers/LevelEndCompetitorWinManager.h"

#include "game/AI/AI.h"
#include "game/AI/AIInitializer.h"
#include "game/FSM/GameFlow.h"
#include "game/FSM/StateHooks.h"
#include "game/IngameUtils/PlayerInitializer.h"
#include "game/Player/Player.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Score/ScoreComparer.h"

namespace game {

namespace {

using PlayerCallback = engine::Delegate<void(Player&)>;
using AIsCallback = engine::Delegate<void(const std::vector<AI*>&)>;

}  // namespace

LevelEndCompetitorWinManager::LevelEndCompetitorWinManager(engine::Handle<PlayerInitializer> playerInitializer,
                                                           engine::Handle<AIInitializer> aiInitializer)
    : _playerInitializer(playerInitializer), _aiInitializer(aiInitializer) {}

LevelEndCompetitorWinManager::~LevelEndCompetitorWinManager() = default;

void LevelEndCompetitorWinManager::Construct(GameFlow& gameFlow, IQueryService& queryService,
                                             IScoreManager& scoreManager) {
    _gameFlow = &gameFlow;
    _queryService = &queryService;
    _scoreManager = &scoreManager;
}

// Needs Construct to have run, since the score manager is dereferenced here.
void LevelEndCompetitorWinManager::OnCreate() { _scoreComparer = std::make_unique<ScoreComparer>(*_scoreManager); }

// Subscribes first and then looks for results that already exist, so it works whichever side comes
// up first. A competitor already held is not replaced by this catch-up.
void LevelEndCompetitorWinManager::OnEnable() {
    if (PlayerInitializer* initializer = _playerInitializer.Get()) {
        _whileEnabled.push_back(initializer->OnPlayerInitialized.Subscribe(
            PlayerCallback::Bind<&LevelEndCompetitorWinManager::OnPlayerInitialized>(*this)));
        // An announcement made before this component came up is not missed.
        if (Player* player = initializer->GetPlayer(); player && !_player) SetPlayer(player);
    }
    if (AIInitializer* initializer = _aiInitializer.Get()) {
        _whileEnabled.push_back(initializer->OnAIsInitialized.Subscribe(
            AIsCallback::Bind<&LevelEndCompetitorWinManager::OnAIInitialized>(*this)));
        // Runs only while no opponents are held; later announcements replace the list through the
        // subscription.
        if (initializer->IsCreated() && _ais.empty()) OnAIInitialized(initializer->AIs());
    }
    _whileEnabled.push_back(
        StateHooks::OnEnter(*_gameFlow, GameStateType::LevelEnd,
                            StateCallback::Bind<&LevelEndCompetitorWinManager::OnLevelEndEnter>(*this)));
}

// Ends the subscriptions but keeps the player and opponents, so they are still known after
// enabling again.
void LevelEndCompetitorWinManager::OnDisable() { _whileEnabled.clear(); }

void LevelEndCompetitorWinManager::OnPlayerInitialized(Player& player) { SetPlayer(&player); }

void LevelEndCompetitorWinManager::OnAIInitialized(const std::vector<AI*>& ais) {
    SetAIs(std::vector<Competitor*>(ais.begin(), ais.end()));
}

void LevelEndCompetitorWinManager::SetPlayer(Competitor* player) { _player = engine::Handle<Competitor>(player); }

// Replaces the whole list, so opponents of an earlier level do not take part in the next
// comparison.
void LevelEndCompetitorWinManager::SetAIs(const std::vector<Competitor*>& ais) {
    _ais.clear();
    for (Competitor* ai : ais) _ais.emplace_back(ai);
}

// Leaves out opponents that no longer exist, so the result can be shorter than `_ais`.
std::vector<Competitor*> LevelEndCompetitorWinManager::AIs() const {
    std::vector<Competitor*> ais;
    for (const auto& ai : _ais)
        if (Competitor* alive = ai.Get()) ais.push_back(alive);
    return ais;
}

void LevelEndCompetitorWinManager::OnLevelEndEnter() { CompareScores(); }

// Losers are told before the winner. With a player and two opponents of which the second wins, the
// calls are player OnLose, first OnLose, second OnWin. If the comparer answers null, everyone
// loses and no OnWin follows.
void LevelEndCompetitorWinManager::CompareScores() {
    Competitor* player = _player.Get();
    // A bonus board has no contest: the player wins without any score being compared, and the
    // opponents are not notified.
    if (_queryService->Query<BonusBoardStatusResponse>(BonusBoardStatusRequest{}).IsBonusBoard) {
        if (player) player->OnWin();
        return;
    }
    if (!_scoreComparer) return;  // not created yet
    const std::vector<Competitor*> ais = AIs();
    Competitor* winner = _scoreComparer->DetermineWinner(player, ais);
    if (player && winner != player) player->OnLose();
    for (Competitor* ai : ais)
        if (ai != winner) ai->OnLose();
    if (winner) winner->OnWin();
}

}  // namespace game
