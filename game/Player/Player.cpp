#include "game/Player/Player.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/Player/CharacterDataContainer.h"
#include "game/Player/PlayerBallInHandProvider.h"
#include "game/Player/PlayerController.h"

#include "engine/platform/Log.h"

namespace game {

namespace {
// Sets the flag for the duration of a scope, also when the scope is left by an exception.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : _flag(flag), _previous(flag) { _flag = true; }
    ~FlagScope() { _flag = _previous; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& _flag;
    bool _previous;
};
}  // namespace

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
    if (_eventAggregator && !_subscribedToName) {
        _eventAggregator->Subscribe<PlayerNameUpdateEvent, &Player::OnPlayerNameUpdate>(*this);
        _subscribedToName = true;
    }
}

void Player::OnPlayerNameUpdate(const PlayerNameUpdateArgs& args) { CompetitorName = args.PlayerName; }

void Player::AddScore(int32_t points) {
    FlagScope reporting(_isReportingScore);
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

void Player::OnDestroy() {
    if (!_subscribedToName) return;
    _eventAggregator->Unsubscribe<PlayerNameUpdateEvent, &Player::OnPlayerNameUpdate>(*this);
    _subscribedToName = false;
}

}  // namespace game
