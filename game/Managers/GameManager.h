#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

class AIInitializer;
class GameFlow;
class IQueryService;
class PlayerInitializer;

// Starts the in-game scene and keeps the opponents in step with the game states: at its start
// it fixes the frame rate, sets the player up and enters MainMenu (the first state of the run);
// the opponents are placed on their lanes at Gameplay entry (not on a bonus board) and
// destroyed at every MainMenu entry.
class GameManager final : public engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 60;  // frames per second, read by the window loop

    GameManager(engine::Handle<PlayerInitializer> playerInitializer, engine::Handle<AIInitializer> aiInitializer);

    void Construct(GameFlow& gameFlow, IQueryService& queryService);

    void OnEnable() override;
    void OnDisable() override;
    // Runs after every component of the scene was created and enabled, so every MainMenu
    // entry callback hooked by then sees the first entry.
    void Start() override;

private:
    void OnGameplayEnter();
    void OnMainMenuEnter();

    engine::Handle<PlayerInitializer> playerInitializer;
    engine::Handle<AIInitializer> aiInitializer;
    GameFlow* _gameFlow = nullptr;
    IQueryService* _queryService = nullptr;
    engine::Subscription _onGameplayEnter;  // while enabled
    engine::Subscription _onMainMenuEnter;  // while enabled
};

}  // namespace game
