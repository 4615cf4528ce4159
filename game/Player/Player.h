#pragma once

#include "game/Competitor/Competitor.h"

namespace game {

class IEventAggregator;
class PlayerController;
class PlayerBallInHandProvider;
struct PlayerNameUpdateArgs;

// The player's competitor; lives for the whole run.
class Player final : public Competitor {
public:
    Player(engine::Handle<PlayerController> playerController,
           engine::Handle<PlayerBallInHandProvider> playerBallInHandProvider);

    void Construct(IEventAggregator& eventAggregator) { _eventAggregator = &eventAggregator; }

    bool IsPlayer() const override { return true; }
    void Initialize(IScoreManager& scoreManager) override;
    void AddScore(int32_t points) override;
    std::vector<int32_t> GetScores() const override;
    void OnWin() override;
    void OnLose() override;

    PlayerController& GetPlayerController() const { return *playerController; }

    void OnDestroy() override;

private:
    void OnPlayerNameUpdate(const PlayerNameUpdateArgs& args);

    IScoreManager* _scoreManager = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    engine::Handle<PlayerController> playerController;
    engine::Handle<PlayerBallInHandProvider> playerBallInHandProvider;
};

}  // namespace game
