/*
 * Converts between a transform's stored local placement and world space by walking up the parent
 * chain on each call; no world value is cached. World setters convert into the parent's space and
 * store the local result. Each setter also takes a stamp from one shared clock, which lets readers
 * detect a changed placement without recomputing it.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

// One clock for every transform: a later change always carries a larger stamp.
std::atomic<uint64_t> g_changeClock{0};

}  // namespace

// The counter advances and yields its new value in one atomic step, so no two changes share a
// stamp. The first stamp is 1, and 0 means never changed.
void Transform::MarkChanged() { _changeStamp = g_changeClock.fetch_add(1, std::memory_order_relaxed) + 1; }

uint64_t Transform::ChangeClock() { return g_changeClock.load(std::memory_order_relaxed); }

uint64_t Transform::WorldChangeStamp() const {
    // An own stamp of 4 under a parent at 9 gives 9. A move to a parent with older stamps shows up
    // only because the hierarchy calls MarkChanged.
    uint64_t stamp = _changeStamp;
    for (const Transform* parent = ParentTransform(); parent; parent = parent->ParentTransform())
        stamp = std::max(stamp, parent->_changeStamp);
    return stamp;
}

const Transform* Transform::ParentTransform() const {
    GameObject* parent = _owner->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    // Scale acts first, then rotation, then translation, the same order as in TransformPoint.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    const Transform* parent = ParentTransform();
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

glm::vec3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
    const Transform* parent = ParentTransform();
    _localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    MarkChanged();
}

glm::quat Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? glm::normalize(parent->Rotation() * _localRotation) : _localRotation;
}

void Transform::SetRotation(const glm::quat& worldRotation) {
    const Transform* parent = ParentTransform();
    // Rotation() computes parent * local, so the parent's inverse has to stand on the left.
    _localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * worldRotation : worldRotation);
    MarkChanged();
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    // Multiplied per axis, ignoring any rotation between levels: (2, 1, 1) over (3, 3, 3) gives
    // (6, 3, 3).
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPositionAndRotation(const glm::vec3& worldPosition, const glm::quat& worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

// Applied level by level with vectors and quaternions: the physics reads every body's placement
// each step, and a chain of 4x4 products per level costs several times more.
glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    const glm::vec3 inParent = _localPosition + _localRotation * (_localScale * localPoint);
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 direction = target - Position();
    // Within a millionth of a unit there is no usable direction to normalize, so the rotation
    // stays as it is.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, worldUp));
}

glm::quat Transform::FromEulerDegrees(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first. (90, 0, 0) turns forward (0, 0, 1) into (0, -1, 0), so a
    // positive x pitches down.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::ToEulerDegrees(const glm::quat& q) {
    // Inverse of qy * qx * qz: read the rotation matrix m = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    float sinX = -m[2][1];
    // Rounding can push the value just past 1, where asin returns NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 the y and z turns share an axis and only their combination can be
        // read, so y takes all of it: (90, 30, 10) comes back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        if (degrees[i] < 0.0f) degrees[i] += 360.0f;
        // Adding 360 to a tiny negative angle can round to exactly 360; this brings it to 0 and
        // keeps results below 360.
        if (degrees[i] >= 360.0f) degrees[i] -= 360.0f;
    }
    return degrees;
}

glm::quat Transform::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    // The direction must not be zero, as it is normalized unchecked; LookAt tests for that before
    // calling.
    glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) {
        // Forward is parallel to up: pick any right axis.
        r = glm::cross(glm::vec3(0, 0, 1), f);
        if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(basis));
}

}  // namespace engine
