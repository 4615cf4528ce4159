#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace game {

class Ball;
class BallBackCollider;
class CharacterDataContainer;
class GameFlow;
class InputProvider;
class Player;
class PlayerBallInHandProvider;
class PlayerBallThrower;
class PlayerInputHandler;
class PlayerSkinHandler;

// The player's hands: swipes from the input handler start the thrower's throw and hide the hand
// ball; new balls from the ball supply wait at the ball position. Throwing is allowed at
// Gameplay entry (and for a ball made during Gameplay), forbidden by an accepted swipe and at
// Gameplay exit, which also resets the throw count. Lives for the whole run on the player.
class PlayerController final : public engine::Component {
public:
    static constexpr float MAX_SWIPE_DIST = 700.0f;  // screen pixels
    static constexpr float FORCE_VALUE = 27.0f;      // metres per second at MAX_SWIPE_DIST

    // The scene's references. animator: the player's own animator, which stays when the
    // character is replaced (null: the character's at set-up).
    PlayerController(engine::Handle<InputProvider> inputProvider, engine::Handle<BallBackCollider> ballBackCollider,
                     engine::Handle<engine::GameObject> ballInitialPos, engine::Handle<engine::Animator> animator,
                     engine::Handle<PlayerBallInHandProvider> playerBallInHandProvider);
    ~PlayerController() override;

    void Construct(GameFlow& gameFlow) { _gameFlow = &gameFlow; }

    // Once, at the player's set-up: remembers the skin handler (the player's character; may be
    // null), finds the main camera, makes the input handler and the thrower, and attaches the
    // callbacks when enabled.
    void Initialize(PlayerSkinHandler* skinHandler, Player& player);
    // The screen height in pixels that scales the minimum swipe; takes effect at Initialize.
    void SetScreenHeight(float pixels) { _screenHeight = pixels; }

    // The ball supply's new ball: the player's current ball, the thrower's ball; shows the hand
    // ball (with the strike effect when the player's strike is armed); empties the back trigger.
    void OnCreateNewBall(Ball& ball);
    void OnWin();
    void OnLose();
    void SetCanThrow(bool canThrow);

    // Where the player's balls wait; the controller's own object when none was given.
    const engine::Transform& BallInitialPos() const;
    int32_t ThrowCount() const;
    // The current ball is set and not thrown yet.
    bool HasWaitingBall() const;

    PlayerInputHandler* GetInputHandler() const { return _playerInputHandler.get(); }
    PlayerBallThrower* GetBallThrower() const { return _playerBallThrower.get(); }
    // The current character's, through the skin handler; null before Initialize.
    CharacterDataContainer* GetCharacterDataContainer() const;
    PlayerBallInHandProvider* GetBallInHandProvider() const { return _playerBallInHandProvider.Get(); }
    engine::Animator* GetAnimator() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnTouchEnd(const glm::vec3& start, const glm::vec3& end);
    void OnGameplayEnter();
    void OnGameplayExit();
    void OnMainMenuEnter();
    void SetTrigger(const char* name) const;

    GameFlow* _gameFlow = nullptr;
    engine::Handle<InputProvider> _inputProvider;
    engine::Handle<BallBackCollider> _ballBackCollider;
    engine::Handle<engine::GameObject> _ballInitialPos;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<PlayerBallInHandProvider> _playerBallInHandProvider;
    std::unique_ptr<PlayerInputHandler> _playerInputHandler;  // null until Initialize
    std::unique_ptr<PlayerBallThrower> _playerBallThrower;    // null until Initialize
    engine::Handle<PlayerSkinHandler> _skinHandler;           // set at Initialize
    engine::Handle<engine::Camera> _mainCamera;
    Player* _player = nullptr;  // the player on the same object; set at Initialize
    float _screenHeight;
    // The swipe and the three state hooks, while enabled (and the input handler's touches with
    // them); empty while not subscribed.
    std::vector<engine::Subscription> _whileEnabled;
};

}  // namespace game
