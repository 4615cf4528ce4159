/*
 * Connects input, game state and the player's objects. Initialize builds the input handler and the
 * thrower; while subscribed, a finished swipe starts the throw and hides the hand ball, and state
 * changes allow or forbid throwing or reset the pose for the main menu. The subscriptions in
 * _whileEnabled decide whether the controller is attached, and they are dropped and made again
 * whenever Initialize replaces the objects behind them. Construct must supply the game flow before
 * the first subscription.
 */
#include "game/Player/PlayerController.h"

#include "game/Area/BallBackCollider.h"
#include "game/Ball/Ball.h"
#include "game/FSM/GameFlow.h"
#include "game/FSM/StateHooks.h"
#include "game/InputUtils/InputProvider.h"
#include "game/InputUtils/PlayerInputHandler.h"
#include "game/Player/CharacterDataContainer.h"
#include "game/Player/Player.h"
#include "game/Player/PlayerBallInHandProvider.h"
#include "game/Player/PlayerBallThrower.h"
#include "game/Player/PlayerSkinHandler.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/input/LogicalScreen.h"
#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"

namespace game {

namespace {
using SwipeHandler = engine::Delegate<void(const glm::vec3&, const glm::vec3&)>;
// The glm constructor takes w first, so this is the identity rotation.
constexpr glm::quat NO_ROTATION{1.0f, 0.0f, 0.0f, 0.0f};
}  // namespace

PlayerController::PlayerController(engine::Handle<InputProvider> inputProvider,
                                   engine::Handle<BallBackCollider> ballBackCollider,
                                   engine::Handle<engine::GameObject> ballInitialPos,
                                   engine::Handle<engine::Animator> animator,
                                   engine::Handle<PlayerBallInHandProvider> playerBallInHandProvider)
    : _inputProvider(inputProvider),
      _ballBackCollider(ballBackCollider),
      _ballInitialPos(ballInitialPos),
      _animator(animator),
      _playerBallInHandProvider(playerBallInHandProvider),
      _screenHeight(engine::LogicalScreen::HEIGHT) {}

// Defined here, where the input handler and thrower are complete types, because their unique_ptr
// members need that to delete them.
PlayerController::~PlayerController() = default;

void PlayerController::Initialize(PlayerSkinHandler* skinHandler, Player& player) {
    _skinHandler = engine::Handle<PlayerSkinHandler>(skinHandler);
    _player = &player;
    const auto* cameras = GetWorld().GetSystem<engine::CameraRegistry>();
    _mainCamera = engine::Handle<engine::Camera>(cameras ? cameras->GetMainCamera() : nullptr);
    if (!_mainCamera) engine::Log::Warning("PlayerController: no main camera; throws go straight ahead");
    // The engine's animator has no controller or rig to copy: without its own, the player
    // animates through its character's.
    if (!_animator) {
        // Works only because _skinHandler was set above and the player's set-up has already built
        // the character.
        if (CharacterDataContainer* character = GetCharacterDataContainer()) _animator = character->animator;
    }

    // Read before UnsubscribeEvents empties the list, since the last line of Initialize needs the
    // earlier state.
    const bool wasSubscribed = !_whileEnabled.empty();
    // Must precede the replacement below: the old input handler has to be detached while it still
    // exists.
    UnsubscribeEvents();
    // A pending throw runs on the thrower about to be replaced.
    StopAllRoutines();
    InputProvider* provider = _inputProvider.Get();
    if (provider) {
        _playerInputHandler = std::make_unique<PlayerInputHandler>(*provider, GetTransform(), _screenHeight);
        _playerInputHandler->Initialize();
    } else {
        engine::Log::Warning("PlayerController: no input provider; the player cannot throw");
        _playerInputHandler.reset();
    }
    // The handles are resolved to plain pointers at this moment; either may be null, and the
    // thrower then does without aiming or animation.
    _playerBallThrower = std::make_unique<PlayerBallThrower>(_mainCamera.Get(), MAX_SWIPE_DIST, FORCE_VALUE,
                                                             _animator.Get(), GetWorld().GetScheduler());
    // Makes set-up independent of its order with OnEnable. If OnEnable ran first, only the three
    // state hooks were attached; they were cleared above, and this call attaches them again
    // together with the swipe. If the component is not enabled yet, OnEnable does it later.
    if (wasSubscribed || IsActiveAndEnabled()) SubscribeEvents();
}

void PlayerController::OnEnable() { SubscribeEvents(); }

void PlayerController::OnDisable() { UnsubscribeEvents(); }

void PlayerController::SubscribeEvents() {
    // A filled list means already attached, so a repeated call cannot make a swipe start two
    // throws.
    if (!_whileEnabled.empty()) return;
    // Null when OnEnable comes before Initialize, or when there is no input provider; the state
    // hooks are attached all the same.
    if (_playerInputHandler) {
        _playerInputHandler->SubscribeInputEvents();
        _whileEnabled.push_back(
            _playerInputHandler->onTouchEnd.Subscribe(SwipeHandler::Bind<&PlayerController::OnTouchEnd>(*this)));
    }
    _whileEnabled.push_back(StateHooks::OnEnter(*_gameFlow, GameStateType::Gameplay,
                                                StateCallback::Bind<&PlayerController::OnGameplayEnter>(*this)));
    _whileEnabled.push_back(StateHooks::OnExit(*_gameFlow, GameStateType::Gameplay,
                                               StateCallback::Bind<&PlayerController::OnGameplayExit>(*this)));
    _whileEnabled.push_back(StateHooks::OnEnter(*_gameFlow, GameStateType::MainMenu,
                                                StateCallback::Bind<&PlayerController::OnMainMenuEnter>(*this)));
}

void PlayerController::UnsubscribeEvents() {
    if (_playerInputHandler) _playerInputHandler->UnsubscribeInputEvents();
    // Clearing the list releases the subscriptions and also marks the controller as detached for
    // the check in SubscribeEvents.
    _whileEnabled.clear();
}

void PlayerController::OnTouchEnd(const glm::vec3& start, const glm::vec3& end) {
    if (!_playerBallThrower) return;
    // The throw and the hiding of the hand ball run as separate routines, so neither waits for the
    // other. Both belong to this component, which lets Initialize stop them before it replaces the
    // thrower.
    StartRoutine(_playerBallThrower->TriggerAnimationAndThrowBall(start, end), "PlayerBallThrower.Throw");
    if (PlayerBallInHandProvider* hand = _playerBallInHandProvider.Get())
        StartRoutine(hand->DisableBallInHand(), "BallInHandProvider.DisableBallInHand");
}

void PlayerController::OnGameplayEnter() { SetCanThrow(true); }

void PlayerController::OnGameplayExit() {
    SetCanThrow(false);
    // The thrower counts at the start of the animation, so this also drops throws whose ball has
    // not left the hand yet.
    if (_playerBallThrower) _playerBallThrower->throwCount = 0;
}

void PlayerController::OnMainMenuEnter() {
    SetTrigger("Idle");
    if (PlayerSkinHandler* skin = _skinHandler.Get()) {
        // The character's local rotation is reset apart from the player's own below, because
        // turning the parent would leave a turn of the child in place.
        if (engine::GameObject* character = skin->CurrentSkinInstance())
            character->GetTransform().SetLocalRotation(NO_ROTATION);
    }
    engine::Transform& transform = GetTransform();
    glm::vec3 position = transform.Position();
    // Only the sideways offset is removed: a player at (1.5, 0, -3) ends up at (0, 0, -3).
    position.x = 0.0f;
    transform.SetPositionAndRotation(position, NO_ROTATION);
}

void PlayerController::OnCreateNewBall(Ball& ball) {
    // The competitor and the thrower must be given the same ball, since the thrower launches the
    // one it holds and not the competitor's.
    if (_player) _player->SetCurrentBall(&ball);
    if (_playerBallThrower) _playerBallThrower->SetBall(&ball);
    if (PlayerBallInHandProvider* hand = _playerBallInHandProvider.Get()) {
        // A ball may have no source; the hand ball then appears without the strike effect.
        const IScoreSource* source = ball.Source();
        hand->EnableBallInHand(source && source->HasStrikeEffect());
    }
    if (BallBackCollider* backCollider = _ballBackCollider.Get()) backCollider->ResetBalls();
}

void PlayerController::OnWin() { SetTrigger("Win"); }

void PlayerController::OnLose() { SetTrigger("Lose"); }

void PlayerController::SetCanThrow(bool canThrow) {
    // Before Initialize there is no handler, and the request is dropped rather than remembered.
    if (_playerInputHandler) _playerInputHandler->SetCanThrow(canThrow);
}

const engine::Transform& PlayerController::BallInitialPos() const {
    const engine::GameObject* position = _ballInitialPos.Get();
    // The result refers to a live transform, so it follows later movement and must not be kept
    // beyond that object's life.
    return position ? position->GetTransform() : GetTransform();
}

int32_t PlayerController::ThrowCount() const { return _playerBallThrower ? _playerBallThrower->throwCount : 0; }

bool PlayerController::HasWaitingBall() const { return _playerBallThrower && _playerBallThrower->HasWaitingBall(); }

engine::Animator* PlayerController::GetAnimator() const { return _animator.Get(); }

CharacterDataContainer* PlayerController::GetCharacterDataContainer() const {
    PlayerSkinHandler* skin = _skinHandler.Get();
    // Asked of the skin handler on each call, so a character replaced after an equipment change is
    // picked up without any update here.
    return skin ? skin->GetCharacterDataContainer() : nullptr;
}

void PlayerController::SetTrigger(const char* name) const {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(name);
}

}  // namespace game
