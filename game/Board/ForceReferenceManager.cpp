/*
 * Finds the throw speed for a target by a linear search over the reference points, measuring each
 * live one through a position cache. The cache is filled lazily from inside const methods, which
 * is why it is mutable.
 */
#include "game/Board/ForceReferenceManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>

namespace game {

glm::vec3 ForceReferenceManager::PositionOf(size_t index, const engine::GameObject& reference) const {
    KnownPosition& known = _positions[index];
    const uint64_t stamp = reference.GetTransform().WorldChangeStamp();
    // The object id is compared as well as the stamp, because the entry at this index may now
    // refer to another object whose stamp happens to be equal.
    if (!known.known || !(known.object == reference.Id()) || known.stamp != stamp)
        known = {reference.Id(), stamp, reference.GetTransform().Position(), true};
    return known.position;
}

float ForceReferenceManager::GetForceForTarget(const glm::vec3& target) const {
    const ForceReferencePoint* nearest = nullptr;
    float nearestDistance = 0.0f;
    // PositionOf indexes the cache directly, so it must match the public list's current size
    // first. Entries already measured survive the resize.
    _positions.resize(forceReferencePoints.size());
    for (size_t i = 0; i < forceReferencePoints.size(); ++i) {
        const ForceReferencePoint& point = forceReferencePoints[i];
        const engine::GameObject* reference = point.referenceTransform.Get();
        if (!reference) continue;
        const float distance = glm::distance(PositionOf(i, *reference), target);
        if (!nearest || distance < nearestDistance) {
            nearest = &point;
            nearestDistance = distance;
        }
    }
    if (!nearest) {
        engine::Log::Warning("Could not find a valid force reference point.");
        return FALLBACK_FORCE;
    }
    return nearest->forceValue;
}

float ForceReferenceManager::GetForceForTargetTransform(const engine::Transform& target) const {
    return GetForceForTarget(target.Position());
}

}  // namespace game
