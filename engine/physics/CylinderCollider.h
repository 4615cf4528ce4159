/*
 * Keeps a cylinder's radius and height and supplies them through Shape() as a primitive
 * description.
 */
#pragma once

#include "engine/physics/PrimitiveCollider.h"

namespace engine {

// A cylinder standing along the object's local +y.
class CylinderCollider final : public PrimitiveCollider {
public:
    explicit CylinderCollider(float radiusMeters = 0.5f, float heightMeters = 1.0f)
        : _radius(radiusMeters), _height(heightMeters) {}

    float Radius() const { return _radius; }
    void SetRadius(float radiusMeters) {
        _radius = radiusMeters;
        // Discards the shape built from the old radius, which would otherwise stay in use.
        MarkChanged();
    }
    float Height() const { return _height; }
    void SetHeight(float heightMeters) {
        _height = heightMeters;
        MarkChanged();
    }

private:
    // Reads both fields when called, so radius and height can be set in either order before a
    // rebuild.
    PrimitiveShape Shape() const override { return PrimitiveShape::Cylinder(_radius, _height); }

    float _radius;
    float _height;
};

}  // namespace engine
