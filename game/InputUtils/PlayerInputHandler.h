#pragma once

#include "engine/core/HandlerList.h"
#include "engine/input/LogicalScreen.h"
#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class InputProvider;

// Turns the player toward the finger while it drags and accepts a release as a throw when the
// swipe is long enough, points up the screen (end.y > start.y) and throwing is allowed. An
// accepted swipe forbids throwing at once and runs onTouchEnd with its start and end points.
// A release without a press in the same drag is not a swipe. Screen points are logical pixels
// (origin bottom-left, y up, z = 0).
//
// A plain object owned by the player's controller; the player's transform must outlive it.
// The provider is held by handle and its lists by subscriptions, so a destroyed provider only
// stops the input, and a destroyed handler leaves nothing on the provider.
class PlayerInputHandler {
public:
    static constexpr float BASE_MIN_SWIPE_RANGE = 100.0f;      // pixels on the reference screen
    static constexpr float REFERENCE_SCREEN_HEIGHT = 1920.0f;  // pixels
    // Depth in front of the main camera at which screen points are mapped to the world.
    static constexpr float AIM_DEPTH = 10.0f;

    // screenHeightPixels scales the minimum swipe at Initialize.
    PlayerInputHandler(InputProvider& inputProvider, engine::Transform& playerTransform,
                       float screenHeightPixels = engine::LogicalScreen::HEIGHT);
    ~PlayerInputHandler();
    PlayerInputHandler(const PlayerInputHandler&) = delete;
    PlayerInputHandler& operator=(const PlayerInputHandler&) = delete;

    // Scales the minimum swipe to the screen, looks up the world's main camera, forbids throwing.
    void Initialize();
    // Listens to the provider's touches; nothing when already listening or the provider is gone.
    void SubscribeInputEvents();
    void UnsubscribeInputEvents();
    void SetCanThrow(bool canThrow) { _canThrow = canThrow; }

    // Where the player looks while dragging from start to the pointer at end: start and end are
    // mapped to the world at AIM_DEPTH in front of the main camera (S, E), and the target is
    // (E.x - S.x + current.x, current.y, E.z). Without a main camera: straight ahead of current.
    glm::vec3 GetLookAtVector(const glm::vec3& start, const glm::vec3& end, const glm::vec3& currentPosition) const;
    // The aiming rule shared with the thrower: (E.x - S.x + offsetX, y, E.z).
    static glm::vec3 AimTarget(const engine::Camera& camera, const glm::vec3& start, const glm::vec3& end,
                               float offsetX, float y);

    bool CanThrow() const { return _canThrow; }
    bool IsDragging() const { return _isDragging; }
    float MinSwipeRange() const { return _minSwipeRange; }
    engine::Camera* MainCamera() const { return _mainCamera.Get(); }

    // An accepted swipe: (start, end) in screen pixels.
    engine::HandlerList<void(const glm::vec3&, const glm::vec3&)> onTouchEnd;

private:
    void OnTouchStart(const glm::vec3& position);
    void OnTouch(const glm::vec3& position);
    void OnTouchEnd(const glm::vec3& position);

    engine::Handle<InputProvider> _inputProvider;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _endPosition{0.0f};
    float _minSwipeRange = BASE_MIN_SWIPE_RANGE;
    bool _isDragging = false;
    bool _canThrow = false;
    std::vector<engine::Subscription> _inputEvents;  // the provider's three lists while listening
    engine::Transform* _transform;
    engine::Handle<engine::Camera> _mainCamera;
    float _screenHeight;
};

}  // namespace game
