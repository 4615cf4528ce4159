#pragma once

#include "engine/camera/Ray.h"
#include "engine/input/LogicalScreen.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// A perspective camera looking along its object's Forward (+z), with Up as its screen's up.
// Screen points are logical pixels of the portrait screen (LogicalScreen: 1080 x 1920, origin
// bottom-left, y up), so the aspect ratio is always LogicalScreen::ASPECT whatever the window.
// Scale on the camera's object is ignored. Registers itself with the world's CameraRegistry
// (when there is one) while enabled.
class Camera final : public Component {
public:
    static constexpr float ASPECT = LogicalScreen::ASPECT;

    Camera() { SettingsChanged(); }

    // Vertical field of view in degrees, kept within [1, 179].
    float FieldOfView() const { return _fieldOfViewDegrees; }
    void SetFieldOfView(float degrees);
    // Distances along Forward in world units; near is at least 0.001 and far beyond near.
    float NearClip() const { return _nearClip; }
    float FarClip() const { return _farClip; }
    void SetClipPlanes(float nearClip, float farClip);

    // Among enabled cameras the highest priority is the main one.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    // RGBA, 0 to 1: what the renderer clears to.
    glm::vec4 BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const glm::vec4& rgba) { _backgroundColor = rgba; }

    // World to camera space: left-handed, x right, y up, z forward (depth). Computed again only
    // after the camera's transform changed.
    glm::mat4 ViewMatrix() const;
    // Camera space to clip space for OpenGL (depth near..far to -1..1, w = depth).
    glm::mat4 ProjectionMatrix() const { return _projection; }
    // Grows with every change of the field of view or the clip planes.
    uint32_t SettingsVersion() const { return _settingsVersion; }

    // (x, y) logical pixels and z = depth along Forward from the camera, in world units.
    // Points behind the camera get a negative z and mirrored x, y; points at depth 0 have no
    // meaningful x, y (they are kept finite).
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
    // Inverse of WorldToScreenPoint: the world point on the screen point's line of sight at
    // depth screenPoint.z along Forward.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;
    // From the near plane through the screen point (logical pixels), away from the camera.
    Ray ScreenPointToRay(const glm::vec2& screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float TanHalfFieldOfView() const { return _tanHalfFieldOfView; }
    void SettingsChanged();

    float _fieldOfViewDegrees = 60.0f;
    float _nearClip = 0.3f;
    float _farClip = 1000.0f;
    float _tanHalfFieldOfView;
    glm::mat4 _projection;
    uint32_t _settingsVersion = 0;
    mutable glm::mat4 _view{1.0f};
    mutable uint64_t _viewStamp = 0;  // the transform's change stamp _view was computed at
    mutable bool _viewComputed = false;
    int _priority = 0;
    glm::vec4 _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace engine
