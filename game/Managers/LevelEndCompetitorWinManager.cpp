#include "game/Managers/LevelEndCompetitorWinManager.h"

#include "game/AI/AI.h"
#include "game/AI/AIInitializer.h"
#include "game/FSM/GameFlow.h"
#include "game/IngameUtils/PlayerInitializer.h"
#include "game/Player/Player.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Score/ScoreComparer.h"

namespace game {

namespace {

using PlayerCallback = Delegate<void(Player&)>;
using AIsCallback = Delegate<void(const std::vector<AI*>&)>;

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

void LevelEndCompetitorWinManager::OnCreate() {
    if (_scoreManager) _scoreComparer = std::make_unique<ScoreComparer>(*_scoreManager);
}

void LevelEndCompetitorWinManager::OnEnable() {
    if (PlayerInitializer* initializer = _playerInitializer.Get()) {
        initializer->OnPlayerInitialized.Add(
            PlayerCallback::Bind<&LevelEndCompetitorWinManager::OnPlayerInitialized>(*this));
        // An announcement made before this component came up is not missed.
        if (Player* player = initializer->GetPlayer(); player && !_player) SetPlayer(player);
    }
    if (AIInitializer* initializer = _aiInitializer.Get()) {
        initializer->OnAIsInitialized.Add(AIsCallback::Bind<&LevelEndCompetitorWinManager::OnAIInitialized>(*this));
        if (initializer->IsCreated() && _ais.empty()) OnAIInitialized(initializer->AIs());
    }
    if (_gameFlow)
        _stateHooks.OnEnter(*_gameFlow, GameStateType::LevelEnd,
                            StateCallback::Bind<&LevelEndCompetitorWinManager::OnLevelEndEnter>(*this));
}

void LevelEndCompetitorWinManager::OnDisable() {
    if (PlayerInitializer* initializer = _playerInitializer.Get())
        initializer->OnPlayerInitialized.Remove(
            PlayerCallback::Bind<&LevelEndCompetitorWinManager::OnPlayerInitialized>(*this));
    if (AIInitializer* initializer = _aiInitializer.Get())
        initializer->OnAIsInitialized.Remove(AIsCallback::Bind<&LevelEndCompetitorWinManager::OnAIInitialized>(*this));
    _stateHooks.DetachAll();
}

void LevelEndCompetitorWinManager::OnPlayerInitialized(Player& player) { SetPlayer(&player); }

void LevelEndCompetitorWinManager::OnAIInitialized(const std::vector<AI*>& ais) {
    SetAIs(std::vector<Competitor*>(ais.begin(), ais.end()));
}

void LevelEndCompetitorWinManager::SetPlayer(Competitor* player) { _player = engine::Handle<Competitor>(player); }

void LevelEndCompetitorWinManager::SetAIs(const std::vector<Competitor*>& ais) {
    _ais.clear();
    for (Competitor* ai : ais) _ais.emplace_back(ai);
}

std::vector<Competitor*> LevelEndCompetitorWinManager::AIs() const {
    std::vector<Competitor*> ais;
    for (const auto& ai : _ais)
        if (Competitor* alive = ai.Get()) ais.push_back(alive);
    return ais;
}

void LevelEndCompetitorWinManager::OnLevelEndEnter() { CompareScores(); }

void LevelEndCompetitorWinManager::CompareScores() {
    Competitor* player = _player.Get();
    const bool isBonusBoard = _queryService &&
                              _queryService->Query<BonusBoardStatusResponse>(BonusBoardStatusRequest{}).IsBonusBoard;
    if (isBonusBoard) {
        if (player) player->OnWin();
        return;
    }
    if (!_scoreComparer) return;
    const std::vector<Competitor*> ais = AIs();
    Competitor* winner = _scoreComparer->DetermineWinner(player, ais);
    if (player && winner != player) player->OnLose();
    for (Competitor* ai : ais)
        if (ai != winner) ai->OnLose();
    if (winner) winner->OnWin();
}

}  // namespace game
