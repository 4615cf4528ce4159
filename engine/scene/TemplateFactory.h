#pragma once

#include "engine/di/Container.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

// Creates objects from templates in its scene and injects every component of the new object and
// of the objects below it from the resolver of the scope that created the factory.
class TemplateFactory {
public:
    TemplateFactory(engine::di::Resolver& resolver, engine::Scene& scene) : _resolver(&resolver), _scene(&scene) {}

    template <class T>
    T& Instantiate(const engine::ComponentPrefab<T>& prefab, const glm::vec3& position, const glm::quat& rotation) {
        return _scene->Instantiate(prefab, position, rotation, nullptr, _resolver);
    }

    engine::GameObject& Instantiate(const engine::Prefab& prefab, const glm::vec3& position,
                                    const glm::quat& rotation) {
        return _scene->Instantiate(prefab, position, rotation, nullptr, _resolver);
    }

    // The copy is placed under parent, at the parent's origin.
    template <class T>
    T& Instantiate(const engine::ComponentPrefab<T>& prefab, engine::GameObject& parent) {
        return _scene->Instantiate(prefab, parent.GetTransform().Position(), parent.GetTransform().Rotation(), &parent,
                                   _resolver);
    }

    engine::Scene& GetScene() const { return *_scene; }

private:
    engine::di::Resolver* _resolver;
    engine::Scene* _scene;
};

}  // namespace game
