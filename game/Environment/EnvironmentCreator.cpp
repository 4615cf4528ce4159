/*
 * Turns the current scenery index into an object in the scene. The index is read afresh from the
 * manager at each call and checked against the list, then the entry's template is instantiated
 * under the parent with the entry's placement. The creator keeps no record of what it built, so
 * the caller holds the returned object and hands it back to have it destroyed.
 */
#include "game/Environment/EnvironmentCreator.h"

#include "game/Environment/EnvironmentManager.h"
#include "game/Environment/EnvironmentsSO.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace game {

EnvironmentCreator::EnvironmentCreator(std::shared_ptr<const EnvironmentsSO> environments,
                                       engine::Handle<engine::GameObject> environmentParent,
                                       EnvironmentManager& environmentManager)
    : _environments(std::move(environments)),
      _environmentParent(environmentParent),
      _environmentManager(&environmentManager) {}

const engine::Prefab* EnvironmentCreator::GetCurrentEnvironment() const {
    const int32_t index = _environmentManager->GetCurrentEnvironmentIndex();
    // The sign is tested first, because a negative index cast to size_t becomes a huge number.
    // With 3 entries, 0 to 2 pass and -1 or 3 give null; an empty list gives null for every index.
    if (index < 0 || static_cast<size_t>(index) >= _environments->data.size()) return nullptr;
    return &_environments->data[static_cast<size_t>(index)].templateData.template_;
}

engine::GameObject* EnvironmentCreator::Create() {
    const engine::Prefab* environment = GetCurrentEnvironment();
    if (!environment) {
        engine::Log::Error(fmt::format("No scenery can be built: index {0} is outside the {1} sceneries",
                                       _environmentManager->GetCurrentEnvironmentIndex(), _environments->data.size()));
        return nullptr;
    }
    // The parent is held by handle, so it may have been destroyed since construction.
    engine::GameObject* parent = _environmentParent.Get();
    if (!parent || !parent->GetScene()) {
        engine::Log::Error("No scenery can be built: the scenery parent is missing");
        return nullptr;
    }
    // No second range check is needed: GetCurrentEnvironment accepted this index above, and
    // nothing in between changes it.
    const int32_t index = _environmentManager->GetCurrentEnvironmentIndex();
    const TransformData& placement = _environments->data[static_cast<size_t>(index)].templateData.transformData;
    engine::GameObject& scenery = parent->GetScene()->Instantiate(
        *environment, placement.position, engine::Transform::FromEulerDegrees(placement.rotation), parent);
    scenery.SetName(fmt::format("Environment_{0}", index));
    // Instantiate is given position and rotation only, so the scale is set afterwards.
    scenery.GetTransform().SetLocalScale(placement.scale);
    return &scenery;
}

void EnvironmentCreator::DestroyEnvironment(engine::GameObject* environment) {
    if (environment) environment->GetWorld().Destroy(*environment);
}

}  // namespace game
