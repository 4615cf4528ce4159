#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace engine {

class GameObject;

// Placement of a scene object relative to its parent. Axes: +x right, +y up, +z forward
// (left-handed). Euler angles are degrees, applied z first, then x, then y.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}

    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position) {
        _localPosition = position;
        MarkChanged();
    }
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation) {
        _localRotation = glm::normalize(rotation);
        MarkChanged();
    }
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale) {
        _localScale = scale;
        MarkChanged();
    }
    glm::vec3 LocalEulerAngles() const { return ToEulerDegrees(_localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(FromEulerDegrees(degrees)); }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& worldPosition);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& worldRotation);
    glm::vec3 EulerAngles() const { return ToEulerDegrees(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEulerDegrees(degrees)); }
    glm::vec3 LossyScale() const;

    void SetPositionAndRotation(const glm::vec3& worldPosition, const glm::quat& worldRotation);

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    // Turns the object so that Forward points at target, with Up as close to worldUp as possible.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const { return Rotation() * localDirection; }

    static glm::quat FromEulerDegrees(const glm::vec3& degrees);
    static glm::vec3 ToEulerDegrees(const glm::quat& rotation);
    // The rotation whose Forward is `forward` and whose Up is as close to `up` as possible.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

    GameObject& Owner() const { return *_owner; }

    // Grows whenever this transform or one of its ancestors changes, or the object changes parent:
    // equal stamps mean an unchanged world placement, so readers can skip recomputing it.
    uint64_t WorldChangeStamp() const;
    // Called by the hierarchy when the parent changes.
    void MarkChanged();
    // The stamp of the latest change of any transform: while it stays the same, no transform
    // anywhere has changed.
    static uint64_t ChangeClock();

private:
    const Transform* ParentTransform() const;

    GameObject* _owner;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    uint64_t _changeStamp = 0;
};

}  // namespace engine
