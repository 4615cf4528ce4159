/*
 * Looks up the equipped ball skin whenever a new ball needs one, and passes the remembered skin to
 * the latest ball on a change.
 */
#include "game/Player/BallSkinHandler.h"

#include "game/Ball/Ball.h"
#include "game/Inventory/BallSkinItemSO.h"

namespace game {

const engine::Prefab* BallSkinHandler::GetCurrentSkin() {
    if (!_initialized) {
        _initialized = true;
        Initialize();
    } else {
        InitializeSkin();
    }
    return _currentSkin;
}

void BallSkinHandler::SetBall(Ball* ball) { _ball = engine::Handle<Ball>(ball); }

void BallSkinHandler::InitializeSkin() {
    // Another item type or none fails the cast, so the previous pointer remains.
    if (const auto* skin = dynamic_cast<const BallSkinItemSO*>(EquippedItem())) _currentSkin = &skin->BallTemplate();
}

void BallSkinHandler::OnSkinChanged() {
    if (Ball* ball = _ball.Get()) ball->SetSkin(_currentSkin);
}

}  // namespace game
