/*
 * Turns the announced player and opponents into one ranked list when a level ends. The two set-up
 * callbacks fill _player and aIs; OnLevelEndInit resolves those handles, ranks whoever still
 * exists through GetScore, keeps the order and publishes it. Construct has to run before OnEnable,
 * because the level-end subscription is made there and only if the bus is already set.
 */
#include "game/Managers/LosePanelManager.h"

#include "game/AI/AI.h"
#include "game/AI/AIInitializer.h"
#include "game/Board/BoardManager.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/IngameUtils/PlayerInitializer.h"
#include "game/MatchContracts/IScoreManager.h"
#include "game/Player/Player.h"

#include <algorithm>

namespace game {
namespace {

using PlayerCallback = engine::Delegate<void(Player&)>;
using AIsCallback = engine::Delegate<void(const std::vector<AI*>&)>;

}  // namespace

LosePanelManager::LosePanelManager(engine::Handle<PlayerInitializer> playerInitializer,
                                   engine::Handle<AIInitializer> aiInitializer)
    : _playerInitializer(playerInitializer), _aiInitializer(aiInitializer) {}

LosePanelManager::~LosePanelManager() = default;

void LosePanelManager::Construct(IEventAggregator* eventAggregator, BoardManager& boardManager,
                                 IScoreManager& scoreManager) {
    _eventAggregator = eventAggregator;
    _boardManager = &boardManager;
    _scoreManager = &scoreManager;
}

void LosePanelManager::OnEnable() {
    if (PlayerInitializer* initializer = _playerInitializer.Get()) {
        _whileEnabled.push_back(initializer->OnPlayerInitialized.Subscribe(
            PlayerCallback::Bind<&LosePanelManager::OnPlayerInitialized>(*this)));
        // Catches up on a player set up before this subscription existed; a player already held
        // from an earlier enable is kept.
        if (Player* player = initializer->GetPlayer(); player && !_player) OnPlayerInitialized(*player);
    }
    if (AIInitializer* initializer = _aiInitializer.Get()) {
        _whileEnabled.push_back(
            initializer->OnAIsInitialized.Subscribe(AIsCallback::Bind<&LosePanelManager::OnAIsInitialized>(*this)));
        if (initializer->IsCreated() && aIs.empty()) OnAIsInitialized(initializer->AIs());
    }
    if (_eventAggregator)
        _whileEnabled.push_back(
            _eventAggregator->Subscribe<LevelEndInitEvent, &LosePanelManager::OnLevelEndInit>(*this));
}

// Only the subscriptions go; _player and aIs stay, and the next OnEnable checks them before
// reading the initialisers again.
void LosePanelManager::OnDisable() { _whileEnabled.clear(); }

void LosePanelManager::OnPlayerInitialized(Player& player) { _player = engine::Handle<Player>(&player); }

void LosePanelManager::OnAIsInitialized(const std::vector<AI*>& ais) {
    // Each announcement replaces the whole list, so opponents never pile up from match to match.
    aIs.clear();
    for (AI* ai : ais) aIs.emplace_back(ai);
}

int32_t LosePanelManager::GetScore(const Competitor& competitor) const {
    return _scoreManager->GetTotalScore(competitor);
}

void LosePanelManager::OnLevelEndInit(const LevelEndInitArgs&) {
    // Without a bus the previous order is left as it was.
    if (!_eventAggregator) return;
    std::vector<Competitor*> competitors;
    if (Player* player = _player.Get()) competitors.push_back(player);
    // The opponents of the last normal match are still listed during a bonus board.
    if (!_boardManager->IsBonusBoard()) {
        for (const auto& handle : aIs)
            if (AI* ai = handle.Get()) competitors.push_back(ai);
    }
    // The comparison must stay strict, since >= would break the ordering std::stable_sort
    // requires. With the player at 90 and opponents at 120 and 90, the result is 120, the player,
    // then the other 90.
    std::stable_sort(competitors.begin(), competitors.end(),
                     [this](const Competitor* a, const Competitor* b) { return GetScore(*a) > GetScore(*b); });
    // Copied before the publish below moves the vector away.
    _competitorsInOrder = competitors;
    _eventAggregator->Publish<LevelEndCompetitorDataEvent>(
        {.Competitors = std::move(competitors), .LevelIndex = _boardManager->CurrentBoardIndex()});
}

}  // namespace game
