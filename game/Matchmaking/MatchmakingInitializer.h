#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

class GameFlow;
class MatchmakingAIGenerator;
class MatchmakingUIManager;
class RankSystem;

// Runs the search screen for the SearchPlayer state: on entry the opponents' generation starts
// (not awaited) and the bar fills; when it is full the game enters Gameplay, whatever the
// generation did. Its callbacks are on the state while it is enabled.
class MatchmakingInitializer final : public engine::Component {
public:
    MatchmakingInitializer(engine::Handle<MatchmakingAIGenerator> matchmakingAIGenerator,
                           engine::Handle<MatchmakingUIManager> matchmakingUIManager);

    void Construct(RankSystem& rankSystem, GameFlow& gameFlow);

    void OnEnable() override;
    void OnDisable() override;
    // A developer aid: the space key logs the current state.
    void Update() override;

private:
    void OnMatchmakingEnter();
    void OnMatchmakingExit();
    void OnSearchComplete();

    engine::Handle<MatchmakingAIGenerator> _matchmakingAIGenerator;
    engine::Handle<MatchmakingUIManager> _matchmakingUIManager;
    RankSystem* _rankSystem = nullptr;
    GameFlow* _gameFlow = nullptr;
    engine::Subscription _onSearchEnter;  // while enabled
    engine::Subscription _onSearchExit;   // while enabled
};

}  // namespace game
