#pragma once

#include "game/UI/LevelEndCommands/TimedCommandStep.h"

namespace game {

class GameFlow;
class RankSystem;

// Enters the level's result into the league (a win or a loss by the level end's status) and
// redraws the ranking panel with its animation, then completes after its delay of game time.
class RankingPanelAnimationTrigger final : public TimedCommandStep {
public:
    using TimedCommandStep::TimedCommandStep;

    void Construct(RankSystem& rankSystem, GameFlow& gameFlow);

    void Execute() override;
    void ResetCommand() override;

private:
    RankSystem* _rankSystem = nullptr;
    GameFlow* _gameFlow = nullptr;
};

}  // namespace game
