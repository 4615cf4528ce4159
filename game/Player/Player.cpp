#include "game/Player/Player.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/Player/CharacterDataContainer.h"
#include "game/Player/PlayerBallInHandProvider.h"
#include "game/Player/PlayerController.h"

#include "engine/core/FlagScope.h"
#include "engine/platform/Log.h"

namespace game {

Player::Player(engine::Handle<PlayerController> playerController,
               engine::Handle<PlayerBallInHandProvider> playerBallInHandProvider)
    : playerController(playerController), playerBallInHandProvider(playerBallInHandProvider) {}

void Player::Initialize(IScoreManager& scoreManager) {
    _scoreManager = &scoreManager;
    PlayerController* controller = playerController.Get();
    if (!controller) {
        engine::Log::Error("Player: no player controller");
        return;
    }
    // Until the skin handler arrives, the hand is the player's character's.
    if (PlayerBallInHandProvider* hand = playerBallInHandProvider.Get()) {
        if (CharacterDataContainer* character = controller->GetCharacterDataContainer())
            hand->Initialize(character->ballInHand, character->strikeEffectObject);
        else
            hand->InitializeBallInHand();
    }
    controller->Initialize(*this);
    if (!_playerNameUpdate.IsActive())
        _playerNameUpdate = _eventAggregator->Subscribe<PlayerNameUpdateEvent, &Player::OnPlayerNameUpdate>(*this);
}

void Player::OnPlayerNameUpdate(const PlayerNameUpdateArgs& args) { CompetitorName = args.PlayerName; }

void Player::AddScore(int32_t points) {
    engine::FlagScope reporting(_isReportingScore);
    AddScoreThrough(_scoreManager, points);
}

std::vector<int32_t> Player::GetScores() const { return ScoresFrom(_scoreManager); }

void Player::OnWin() {
    if (PlayerController* controller = playerController.Get()) controller->OnWin();
    ResetStrike();
}

void Player::OnLose() {
    if (PlayerController* controller = playerController.Get()) controller->OnLose();
    ResetStrike();
}

}  // namespace game
