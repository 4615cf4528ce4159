#pragma once

#include "game/Competitor/Competitor.h"

#include "engine/core/Subscription.h"

namespace game {

class IEventAggregator;
class PlayerController;
class PlayerBallInHandProvider;
class PlayerSkinHandler;
struct PlayerNameUpdateArgs;

// The player's competitor; lives for the whole run. Its controller, hand provider and skin
// handler are components of the player's object (or below it).
class Player final : public Competitor {
public:
    Player(engine::Handle<PlayerController> playerController,
           engine::Handle<PlayerBallInHandProvider> playerBallInHandProvider,
           engine::Handle<PlayerSkinHandler> playerSkinHandler);

    void Construct(IEventAggregator& eventAggregator) { _eventAggregator = &eventAggregator; }

    bool IsPlayer() const override { return true; }
    void Initialize(IScoreManager& scoreManager) override;
    void AddScore(int32_t points) override;
    std::vector<int32_t> GetScores() const override;
    void OnWin() override;
    void OnLose() override;

    PlayerController& GetPlayerController() const { return *playerController; }
    // True while one of the player's results is being reported (inside AddScore): a tie-break
    // or the level end announced now was decided by the player's own ball.
    bool IsReportingScore() const { return _isReportingScore; }

private:
    void OnPlayerNameUpdate(const PlayerNameUpdateArgs& args);

    IScoreManager* _scoreManager = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    engine::Handle<PlayerController> playerController;
    engine::Handle<PlayerBallInHandProvider> playerBallInHandProvider;
    engine::Handle<PlayerSkinHandler> playerSkinHandler;
    engine::Subscription _playerNameUpdate;  // from the first Initialize on
    bool _isReportingScore = false;
};

}  // namespace game
