/*
 * Ties the player's parts together and passes match events on to them. Initialize sets up the skin
 * and hand ball first and the controller after them, then starts following name changes. Scores go
 * through the score manager stored there, and a win or loss reaches the controller before the
 * strike is reset. Construct must have supplied the aggregator before Initialize runs.
 */
#include "game/Player/Player.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/Player/PlayerBallInHandProvider.h"
#include "game/Player/PlayerController.h"
#include "game/Player/PlayerSkinHandler.h"

#include "engine/core/FlagScope.h"
#include "engine/platform/Log.h"

namespace game {

Player::Player(engine::Handle<PlayerController> playerController,
               engine::Handle<PlayerBallInHandProvider> playerBallInHandProvider,
               engine::Handle<PlayerSkinHandler> playerSkinHandler)
    : playerController(playerController),
      playerBallInHandProvider(playerBallInHandProvider),
      playerSkinHandler(playerSkinHandler) {}

void Player::Initialize(IScoreManager& scoreManager) {
    _scoreManager = &scoreManager;
    PlayerController* controller = playerController.Get();
    if (!controller) {
        engine::Log::Error("Player: no player controller");
        return;
    }
    PlayerSkinHandler* skin = playerSkinHandler.Get();
    if (PlayerBallInHandProvider* hand = playerBallInHandProvider.Get()) {
        // With a skin handler, the character is built and its hand handed over before the ball
        // model is made; without one, the provider works with the objects it already has.
        if (skin)
            skin->InitializeWithHandProvider(*hand);
        else
            hand->InitializeBallInHand();
    }
    // Comes after the skin set-up because the controller may borrow its animator from the
    // character built there.
    controller->Initialize(skin, *this);
    if (!_playerNameUpdate.IsActive())
        _playerNameUpdate = _eventAggregator->Subscribe<PlayerNameUpdateEvent, &Player::OnPlayerNameUpdate>(*this);
}

void Player::OnPlayerNameUpdate(const PlayerNameUpdateArgs& args) { CompetitorName = args.PlayerName; }

void Player::AddScore(int32_t points) {
    // The flag covers the whole call below, so listeners that run inside it can ask
    // IsReportingScore.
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
