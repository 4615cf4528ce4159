#include "game/Board/ForceReferenceManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>

namespace game {

float ForceReferenceManager::GetForceForTarget(const glm::vec3& target) const {
    const ForceReferencePoint* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const ForceReferencePoint& point : forceReferencePoints) {
        const engine::GameObject* reference = point.referenceTransform.Get();
        if (!reference) continue;
        const float distance = glm::distance(reference->GetTransform().Position(), target);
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
