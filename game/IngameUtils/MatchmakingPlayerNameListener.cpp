/*
 * Copies announced player names into a label through a subscription that OnEnable takes and
 * OnDisable drops, so Construct has to supply the event aggregator before the first OnEnable. An
 * announcement made while disabled does not reach the label.
 */
#include "game/IngameUtils/MatchmakingPlayerNameListener.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"

#include "engine/ui/Text.h"

namespace game {

void MatchmakingPlayerNameListener::OnEnable() {
    _playerNameUpdate =
        _eventAggregator->Subscribe<PlayerNameUpdateEvent, &MatchmakingPlayerNameListener::OnPlayerNameUpdate>(*this);
}

void MatchmakingPlayerNameListener::OnDisable() { _playerNameUpdate.Reset(); }

void MatchmakingPlayerNameListener::OnPlayerNameUpdate(const PlayerNameUpdateArgs& args) {
    if (engine::Text* label = _playerNameText.Get()) label->SetText(args.PlayerName);
}

}  // namespace game
