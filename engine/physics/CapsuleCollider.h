#pragma once

#include "engine/physics/PrimitiveCollider.h"

namespace engine {

// A capsule standing along the object's local +y; the height runs from tip to tip.
class CapsuleCollider final : public PrimitiveCollider {
public:
    explicit CapsuleCollider(float radiusMeters = 0.5f, float heightMeters = 2.0f)
        : _radius(radiusMeters), _height(heightMeters) {}

    float Radius() const { return _radius; }
    void SetRadius(float radiusMeters) {
        _radius = radiusMeters;
        MarkChanged();
    }
    // Values below 2 * radius give a sphere.
    float Height() const { return _height; }
    void SetHeight(float heightMeters) {
        _height = heightMeters;
        MarkChanged();
    }

private:
    PrimitiveShape Shape() const override { return PrimitiveShape::Capsule(_radius, _height); }

    float _radius;
    float _height;
};

}  // namespace engine
