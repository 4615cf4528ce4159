#pragma once

#include "engine/di/Container.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

// Creates objects from templates in its scene and injects every component of the new object and
// of the objects below it from the resolver of the scope that created the factory.
class TemplateFactory {
public:
    TemplateFactory(di::Resolver& resolver, Scene& scene) : _resolver(&resolver), _scene(&scene) {}

    template <class T>
    T& Instantiate(const ComponentPrefab<T>& prefab, const glm::vec3& position, const glm::quat& rotation) {
        return _scene->Instantiate(prefab, position, rotation, nullptr, _resolver);
    }

    GameObject& Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation) {
        return _scene->Instantiate(prefab, position, rotation, nullptr, _resolver);
    }

    // The copy is placed under parent, at the parent's origin.
    template <class T>
    T& Instantiate(const ComponentPrefab<T>& prefab, GameObject& parent) {
        return _scene->Instantiate(prefab, parent.GetTransform().Position(), parent.GetTransform().Rotation(), &parent,
                                   _resolver);
    }

    Scene& GetScene() const { return *_scene; }

private:
    di::Resolver* _resolver;
    Scene* _scene;
};

}  // namespace engine
