#pragma once

#include "engine/physics/CollisionLayers.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

class PhysicsWorld;

namespace detail {
class Body;
class BodyBuilder;
struct ShapeData;
}  // namespace detail

// Base of the shapes that take part in physics. A collider on an object with a Rigidbody moves
// with that body; one without is static geometry. Static geometry that game code moves is
// placed at its new pose before the next physics step (a teleport: it pushes nothing out of
// the way; use a kinematic Rigidbody for moving platforms).
//
// A trigger collider detects overlaps without any physical response; on an object with a
// Rigidbody it follows that body.
//
// Properties can be set at any time: the collider joins the physics world, or is rebuilt, at
// the start of the next physics step (or query), and then reads the object's lossy scale.
// Only colliders enabled on an object active in the hierarchy take part.
class Collider : public Component {
public:
    ~Collider() override;

    // Offset of the shape from the object's origin, in the object's unscaled local axes.
    glm::vec3 Center() const { return _center; }
    void SetCenter(const glm::vec3& center);

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material);

    // An index of PhysicsSettings::layers; an unknown index acts as the default layer.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider();

    // Call after any change that alters the built shape.
    void MarkChanged();

    // The shape at the object's scale (absolute values of the lossy scale), or null when the
    // collider has nothing to build (an empty mesh).
    virtual std::shared_ptr<const detail::ShapeData> BuildShape(const glm::vec3& scale) const = 0;
    // False for shapes that only static geometry may use.
    virtual bool CanMove() const { return true; }

private:
    friend class detail::BodyBuilder;

    // BuildShape's answer, kept until MarkChanged or another scale: a collider enabled again
    // joins the world without building its shape anew.
    std::shared_ptr<const detail::ShapeData> Shape(const glm::vec3& scale);

    glm::vec3 _center{0.0f};
    bool _isTrigger = false;
    PhysicsMaterial _material;
    int _layer = CollisionLayers::DEFAULT_LAYER;
    // The collider's own body (static geometry or a trigger); null while it is part of a
    // Rigidbody's body or out of the world.
    std::unique_ptr<detail::Body> _body;
    std::shared_ptr<const detail::ShapeData> _shape;  // the last built shape (may be null)
    glm::vec3 _shapeScale{0.0f};
    bool _shapeBuilt = false;
};

}  // namespace engine
