#pragma once

#include "engine/core/HandlerList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

class BallInitializer;
class BallSkinHandler;
class GameFlow;
class IEventAggregator;
class IScoreManager;
class Player;
struct LevelStartArgs;
struct TieBreakStartArgs;

// Sets the player up once per run and supplies its balls: one waiting ball at a time, up to its
// throw limit, plus one for each tie-break round it takes part in.
class PlayerInitializer final : public engine::Component {
public:
    // ballSkinHandler: the look of the player's balls (null: the ball template's own).
    PlayerInitializer(engine::Handle<Player> player, engine::Handle<BallInitializer> ballInitializer,
                      engine::Handle<BallSkinHandler> ballSkinHandler);

    void Construct(IScoreManager& scoreManager, GameFlow& gameFlow, IEventAggregator& eventAggregator);

    // Once per run, before the first MainMenu.
    void Initialize();
    void CreateAndSetNewBall();

    Player* GetPlayer() const { return player.Get(); }

    engine::HandlerList<void(Player&)> OnPlayerInitialized;

private:
    void OnNewGame(const LevelStartArgs& args);
    void OnTieBreakStart(const TieBreakStartArgs& args);

    engine::Handle<Player> player;
    engine::Handle<BallInitializer> _ballInitializer;
    engine::Handle<BallSkinHandler> _ballSkinHandler;
    IScoreManager* _scoreManager = nullptr;
    GameFlow* _gameFlow = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    // From Initialize for the rest of its life: the MainMenu ball supply, level starts and
    // tie-break starts.
    std::vector<engine::Subscription> _subscriptions;
    bool _initialized = false;
};

}  // namespace game
