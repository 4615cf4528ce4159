#pragma once

#include "game/UI/GameStateUI.h"

namespace game {

// A state panel that can stay on screen for a while after its state is left: it hides
// deactivationDelay game seconds later (at once when the delay is 0 or less), unless the state is
// entered again first.
class IngameGameStateUI final : public GameStateUI {
public:
    explicit IngameGameStateUI(GameStateType state = GameStateType::Gameplay, float deactivationDelay = 0.0f)
        : GameStateUI(state), deactivationDelay(deactivationDelay) {}

    void OnEnterState() override;
    void OnExitState() override;
    void Update() override;

    bool IsDeactivationPending() const { return _pendingDeactivation; }

    float deactivationDelay;  // game seconds

private:
    float _deactivationTimer = 0.0f;  // game seconds left while a hide is pending
    bool _pendingDeactivation = false;
};

}  // namespace game
