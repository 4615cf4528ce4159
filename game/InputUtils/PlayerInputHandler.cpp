/*
 * Follows a drag from press to release: the press stores the start point, each held frame turns
 * the player toward the aim target, and the release is tested as a swipe. Initialize and each
 * accepted swipe forbid throwing, so SetCanThrow(true) has to come after them before the next drag
 * has an effect.
 */
#include "game/InputUtils/PlayerInputHandler.h"

#include "game/InputUtils/InputProvider.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/geometric.hpp>

namespace game {

namespace {
using PointHandler = engine::Delegate<void(const glm::vec3&)>;
}

PlayerInputHandler::PlayerInputHandler(InputProvider& inputProvider, engine::Transform& playerTransform,
                                       float screenHeightPixels)
    : _inputProvider(&inputProvider), _transform(&playerTransform), _screenHeight(screenHeightPixels) {}

PlayerInputHandler::~PlayerInputHandler() = default;

void PlayerInputHandler::Initialize() {
    // The limit grows with the screen: a height of 960 gives 100 * 960 / 1920 = 50 pixels.
    _minSwipeRange = BASE_MIN_SWIPE_RANGE * _screenHeight / REFERENCE_SCREEN_HEIGHT;
    const auto* cameras = _transform->Owner().GetWorld().GetSystem<engine::CameraRegistry>();
    _mainCamera = engine::Handle<engine::Camera>(cameras ? cameras->GetMainCamera() : nullptr);
    _canThrow = false;
}

void PlayerInputHandler::SubscribeInputEvents() {
    InputProvider* provider = _inputProvider.Get();
    // Subscribing again while the list is filled would run each handler twice per event.
    if (!provider || !_inputEvents.empty()) return;
    _inputEvents.push_back(
        provider->onTouchStart.Subscribe(PointHandler::Bind<&PlayerInputHandler::OnTouchStart>(*this)));
    _inputEvents.push_back(provider->onTouch.Subscribe(PointHandler::Bind<&PlayerInputHandler::OnTouch>(*this)));
    _inputEvents.push_back(provider->onTouchEnd.Subscribe(PointHandler::Bind<&PlayerInputHandler::OnTouchEnd>(*this)));
}

// Dropping the subscriptions ends them, and the empty list lets SubscribeInputEvents work again.
void PlayerInputHandler::UnsubscribeInputEvents() { _inputEvents.clear(); }

glm::vec3 PlayerInputHandler::AimTarget(const engine::Camera& camera, const glm::vec3& start, const glm::vec3& end,
                                        float offsetX, float y) {
    const glm::vec3 s = camera.ScreenToWorldPoint(glm::vec3(start.x, start.y, AIM_DEPTH));
    const glm::vec3 e = camera.ScreenToWorldPoint(glm::vec3(end.x, end.y, AIM_DEPTH));
    // Only x is relative to the start: s.x = 1, e.x = 3 and offsetX = 2 give x = 4, while z comes
    // from the end point alone.
    return glm::vec3(e.x - s.x + offsetX, y, e.z);
}

glm::vec3 PlayerInputHandler::GetLookAtVector(const glm::vec3& start, const glm::vec3& end,
                                              const glm::vec3& currentPosition) const {
    const engine::Camera* camera = _mainCamera.Get();
    if (!camera) return currentPosition + _transform->Forward();
    return AimTarget(*camera, start, end, currentPosition.x, currentPosition.y);
}

void PlayerInputHandler::OnTouchStart(const glm::vec3& position) {
    _isDragging = true;
    _startPosition = position;
}

void PlayerInputHandler::OnTouch(const glm::vec3& position) {
    if (!_canThrow || !_isDragging) return;
    const glm::vec3 target = GetLookAtVector(_startPosition, position, _transform->Position());
    // A target on the player itself has no direction to turn to.
    if (glm::length(target - _transform->Position()) > 0.0f) _transform->LookAt(target);
}

void PlayerInputHandler::OnTouchEnd(const glm::vec3& position) {
    // Read before the flag is cleared, or every release would look like one without a press.
    const bool pressedInThisDrag = _isDragging;
    _isDragging = false;
    _endPosition = position;
    if (!pressedInThisDrag || !_canThrow) return;
    if (glm::length(_endPosition - _startPosition) < _minSwipeRange) return;
    // A level swipe is refused as well as a downward one.
    if (!(_endPosition.y > _startPosition.y)) return;
    // Cleared before the handlers run, so a handler that allows throwing again is not overruled.
    _canThrow = false;
    onTouchEnd.Invoke(_startPosition, _endPosition);
}

}  // namespace game
