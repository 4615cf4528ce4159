#pragma once

#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
struct Prefab;
}  // namespace engine

namespace game {

class EnvironmentManager;
struct EnvironmentsSO;

// Builds the scenery of the current world under the scenery parent. A plain object made by
// EnvironmentManager, which it asks for the current index.
class EnvironmentCreator {
public:
    // environments is never null; environmentManager outlives the creator.
    EnvironmentCreator(std::shared_ptr<const EnvironmentsSO> environments,
                       engine::Handle<engine::GameObject> environmentParent, EnvironmentManager& environmentManager);

    // A copy of the current entry's template under the parent, named "Environment_{i}" with the
    // index i and placed as a board is placed. Null, with an error logged, when the list is
    // empty, the index lies outside it or the parent is gone.
    engine::GameObject* Create();
    // The template of the current entry, or null when the index lies outside the list.
    const engine::Prefab* GetCurrentEnvironment() const;
    // Destroys environment (at the end of the frame) when it exists.
    void DestroyEnvironment(engine::GameObject* environment);

private:
    std::shared_ptr<const EnvironmentsSO> _environments;
    engine::Handle<engine::GameObject> _environmentParent;
    EnvironmentManager* _environmentManager;
};

}  // namespace game
