/*
 * Checks a mesh before use, so that code reading it can index vertices without testing each index.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

bool MeshData::IsValid() const {
    if (positions.size() != normals.size() || indices.size() % 3 != 0) return false;
    if (!std::all_of(positions.begin(), positions.end(), Finite) ||
        !std::all_of(normals.begin(), normals.end(), Finite))
        return false;
    // Positions and normals have equal sizes by now, so one bound covers both.
    return std::all_of(indices.begin(), indices.end(), [&](uint32_t i) { return i < positions.size(); });
}

}  // namespace engine
