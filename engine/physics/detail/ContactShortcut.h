#pragma once

#include <cstddef>

class btCollisionConfiguration;

namespace engine::detail {

// What the algorithms share that pass over Bullet work which could find no contact
// (SphereMeshAlgorithm, SphereBoxAlgorithm).

// Added to a contact's reach before a shape is passed over: far beyond the rounding of Bullet's
// single-precision tests at the sizes of a scene, so a shape Bullet would touch is never skipped.
constexpr double CONTACT_SLACK_METERS = 1e-3;

// Whether the configuration's algorithm pool, from which the dispatcher takes algorithms
// without checking their size, has blocks of at least `bytes`.
bool FitsAlgorithmPool(btCollisionConfiguration& configuration, std::size_t bytes);

}  // namespace engine::detail
