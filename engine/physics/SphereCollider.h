#pragma once

#include "engine/physics/PrimitiveCollider.h"

namespace engine {

// A sphere; scaled by the largest axis of the object's scale.
class SphereCollider final : public PrimitiveCollider {
public:
    explicit SphereCollider(float radiusMeters = 0.5f) : _radius(radiusMeters) {}

    float Radius() const { return _radius; }
    void SetRadius(float radiusMeters) {
        _radius = radiusMeters;
        MarkChanged();
    }

private:
    PrimitiveShape Shape() const override { return PrimitiveShape::Sphere(_radius); }

    float _radius;
};

}  // namespace engine
