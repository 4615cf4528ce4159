#pragma once

#include <cstddef>

class btCollisionConfiguration;
class btVector3;

namespace engine::detail {

// What the algorithms share that pass over Bullet work which could find no contact
// (SphereMeshAlgorithm, SphereBoxAlgorithm).

// Added to a contact's reach before a shape is passed over: far beyond the rounding of the
// single-precision tests (Bullet's and the shortcuts' own) at the sizes of a scene, so a shape Bullet would touch is never skipped.
constexpr double CONTACT_SLACK_METERS = 1e-3;

// Distance from a point to the axis-aligned box [min, max]; zero inside.
double DistanceToBox(const btVector3& point, const btVector3& min, const btVector3& max);

// Whether the configuration's algorithm pool, from which the dispatcher takes algorithms
// without checking their size, has blocks of at least `bytes`.
bool FitsAlgorithmPool(btCollisionConfiguration& configuration, std::size_t bytes);

}  // namespace engine::detail
