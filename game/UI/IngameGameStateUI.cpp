/*
 * Replaces the base panel's immediate hide with a countdown that an exit starts, Update runs down
 * and an entry cancels.
 */
#include "game/UI/IngameGameStateUI.h"

#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace game {

void IngameGameStateUI::OnEnterState() {
    // Otherwise the countdown of an earlier exit would hide the panel just shown.
    _pendingDeactivation = false;
    Show();
}

void IngameGameStateUI::OnExitState() {
    if (deactivationDelay <= 0.0f) {
        Hide();
        return;
    }
    _deactivationTimer = deactivationDelay;
    _pendingDeactivation = true;
}

void IngameGameStateUI::Update() {
    if (!_pendingDeactivation) return;
    _deactivationTimer -= GetWorld().GetTime().DeltaTime();
    // With a delay of 0.5 and frames of 0.2 the hide comes on the third update.
    if (_deactivationTimer <= 0.0f) {
        _pendingDeactivation = false;
        Hide();
    }
}

}  // namespace game
