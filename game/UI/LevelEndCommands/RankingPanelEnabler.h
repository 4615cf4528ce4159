#pragma once

#include "game/CommandSystem/CommandStep.h"

#include "engine/core/Subscription.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class GameFlow;
class RankSystem;

// Shows its panel with the league drawn as it stands and waits until a button completes it. From
// its start to its destruction every exit of the level end carries out a flagged promotion
// (RankSystem::CheckForLeagueUpgrade), whichever button left it.
class RankingPanelEnabler final : public CommandStep {
public:
    explicit RankingPanelEnabler(engine::Handle<engine::GameObject> rankingPanel) : _rankingPanel(rankingPanel) {}

    void Construct(RankSystem& rankSystem, GameFlow& gameFlow);

    void Start() override;

    void Execute() override;
    void ResetCommand() override;

    void OnLevelEndExit();

private:
    void SetPanelActive(bool active);

    engine::Handle<engine::GameObject> _rankingPanel;
    RankSystem* _rankSystem = nullptr;
    GameFlow* _gameFlow = nullptr;
    engine::Subscription _levelEndExit;  // from the start on
};

}  // namespace game
