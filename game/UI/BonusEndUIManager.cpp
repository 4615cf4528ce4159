/*
 * Shows the bonus result by asking for the player's total score at the moment the panel opens. The
 * player comes from an initialization event heard only while this component is enabled, so it has
 * to be enabled before that event goes out.
 */
#include "game/UI/BonusEndUIManager.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/Player/Player.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/ScoreQueries.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

// The bus may be null, but the query service is a reference because ShowBonusEndUI uses it
// unconditionally.
void BonusEndUIManager::Construct(IEventAggregator* eventAggregator, IQueryService& queryService) {
    _eventAggregator = eventAggregator;
    _queryService = &queryService;
}

void BonusEndUIManager::OnEnable() {
    if (_eventAggregator)
        _playerInit = _eventAggregator->Subscribe<PlayerInitializationCompleteEvent, &BonusEndUIManager::OnPlayerInit>(
            *this);
}

void BonusEndUIManager::OnDisable() { _playerInit.Reset(); }

void BonusEndUIManager::OnPlayerInit(const PlayerPayload& payload) { _player = engine::Handle<Player>(payload.player); }

void BonusEndUIManager::ShowBonusEndUI() {
    if (engine::GameObject* panel = _bonusEndUI.Get()) panel->SetActive(true);
    // The score is read once per call, so later changes appear only when the panel is shown again.
    const int32_t amount = _queryService->Query<GetTotalScoreResponse>(GetTotalScoreRequest{_player.Get()}).TotalScore;
    if (engine::Text* text = _collectedTicketAmountText.Get()) text->SetText(std::to_string(amount));
}

void BonusEndUIManager::HideBonusEndUI() {
    if (engine::GameObject* panel = _bonusEndUI.Get()) panel->SetActive(false);
}

}  // namespace game
