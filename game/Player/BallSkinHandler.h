#pragma once

#include "game/Player/BaseSkinHandler.h"

namespace game {

class Ball;

// The look of the player's balls: every new ball takes the ball skin equipped at the moment it
// is made, and an equipment change re-skins the ball made last (the one waiting to be thrown).
// While nothing is equipped the look in place stays: at first the scene's, given at construction.
class BallSkinHandler final : public BaseSkinHandler {
public:
    // initialSkin: the look until a ball skin is equipped (null: the ball template's own); it
    // must outlive the handler.
    explicit BallSkinHandler(const engine::Prefab* initialSkin = nullptr) : _currentSkin(initialSkin) {}

    // The template for a new ball. The first call initialises the handler (it then listens to
    // equipment changes, once); every later call only reads the equipped skin again.
    const engine::Prefab* GetCurrentSkin();
    // The ball that an equipment change re-skins: the ball supply's newest.
    void SetBall(Ball* ball);

protected:
    void InitializeSkin() override;
    void OnSkinChanged() override;
    ItemType GetSkinType() const override { return ItemType::BallSkin; }

private:
    const engine::Prefab* _currentSkin;  // a template, owned by the catalogue or the scene
    engine::Handle<Ball> _ball;
    bool _initialized = false;
};

}  // namespace game
