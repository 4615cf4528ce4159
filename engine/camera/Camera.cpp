/*
 * Converts between world space and logical screen space for a left-handed perspective camera. The
 * setters sanitise their input and refresh the cached tangent and projection, while the view
 * matrix is recomputed only when the transform's change stamp moves. An enabled camera is listed
 * in the world's CameraRegistry, if there is one.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/CameraRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float MIN_DEPTH = 1e-6f;

// Scale is left out, so a scaled transform does not distort the view.
glm::mat4 Placement(const Transform& transform) {
    return glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
}

}  // namespace

void Camera::SetFieldOfView(float degrees) {
    // NaN would pass through the clamp, hence the finite check first; 200 becomes 179.
    _fieldOfViewDegrees = std::isfinite(degrees) ? std::clamp(degrees, 1.0f, 179.0f) : 60.0f;
    SettingsChanged();
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    _nearClip = std::isfinite(nearClip) ? std::max(nearClip, 0.001f) : 0.3f;
    // Relies on the near plane set just above: near 5 with far 2 gives far 5.001.
    _farClip = std::isfinite(farClip) ? std::max(farClip, _nearClip + 0.001f) : 1000.0f;
    SettingsChanged();
}

void Camera::SettingsChanged() {
    _tanHalfFieldOfView = std::tan(glm::radians(_fieldOfViewDegrees) * 0.5f);
    _projection = glm::perspectiveLH_NO(glm::radians(_fieldOfViewDegrees), ASPECT, _nearClip, _farClip);
    ++_settingsVersion;
}

glm::mat4 Camera::ViewMatrix() const {
    const uint64_t stamp = GetTransform().WorldChangeStamp();
    // The flag covers the first call, when the stored stamp means nothing yet.
    if (!_viewComputed || stamp != _viewStamp) {
        _view = glm::inverse(Placement(GetTransform()));
        _viewStamp = stamp;
        _viewComputed = true;
    }
    return _view;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    glm::vec3 local = glm::vec3(ViewMatrix() * glm::vec4(worldPoint, 1.0f));
    float depth = local.z;
    // Avoids division by zero yet keeps the sign; the returned depth stays unclamped, and is
    // negative behind the camera.
    float divisor = std::abs(depth) < MIN_DEPTH ? std::copysign(MIN_DEPTH, depth) : depth;
    float tanHalf = TanHalfFieldOfView();
    float ndcX = local.x / (divisor * tanHalf * ASPECT);
    float ndcY = local.y / (divisor * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * LogicalScreen::WIDTH, (ndcY + 1.0f) * 0.5f * LogicalScreen::HEIGHT, depth};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
    float ndcX = screenPoint.x / LogicalScreen::WIDTH * 2.0f - 1.0f;
    float ndcY = screenPoint.y / LogicalScreen::HEIGHT * 2.0f - 1.0f;
    // Depth is the distance along the camera's forward axis, as WorldToScreenPoint returns it, not
    // a normalised value.
    float depth = screenPoint.z;
    float tanHalf = TanHalfFieldOfView();
    glm::vec3 local(ndcX * depth * tanHalf * ASPECT, ndcY * depth * tanHalf, depth);
    return glm::vec3(Placement(GetTransform()) * glm::vec4(local, 1.0f));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
    glm::vec3 nearPoint = ScreenToWorldPoint({screenPoint, _nearClip});
    // One unit deeper on the same line of sight; the difference gives the direction.
    glm::vec3 farPoint = ScreenToWorldPoint({screenPoint, _nearClip + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

void Camera::OnEnable() {
    if (auto* registry = GetWorld().GetSystem<CameraRegistry>()) registry->Register(*this);
}

void Camera::OnDisable() {
    if (auto* registry = GetWorld().GetSystem<CameraRegistry>()) registry->Unregister(*this);
}

}  // namespace engine
