#pragma once

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

// A named set of root objects with its own dependency scope. Scenes are never unloaded.
class Scene {
public:
    Scene(World& world, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    World& GetWorld() const { return *_world; }
    // True once its objects are live: injected, created and enabled.
    bool IsActivated() const { return _activated; }

    GameObject& CreateObject(std::string name);
    size_t RootCount() const { return _roots.size(); }
    GameObject& Root(size_t index) const { return *_roots[index]; }
    GameObject* FindRoot(std::string_view name) const;
    // "Root/Child/Grandchild".
    GameObject* FindByPath(std::string_view path) const;

    // The scope built for this scene; null before activation or for a scene without one.
    di::Scope* GetScope() const { return _scope.get(); }

    // Builds a new root object from the template at the given world placement, injects every
    // component of it and of its children from `resolver` (the scene's own scope when null), and
    // brings it to life when the scene is live.
    GameObject& Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                            GameObject* parent = nullptr, di::Resolver* resolver = nullptr);

    template <class T>
    T& Instantiate(const ComponentPrefab<T>& prefab, const glm::vec3& position, const glm::quat& rotation,
                   GameObject* parent = nullptr, di::Resolver* resolver = nullptr) {
        GameObject& object = Instantiate(prefab.prefab, position, rotation, parent, resolver);
        T* component = object.GetComponent<T>();
        if (!component) throw std::logic_error("Template " + prefab.prefab.name + " has no such component");
        return *component;
    }

    template <class T>
    T* FindComponent(bool includeInactive = true) const {
        for (const auto& root : _roots)
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = true) const {
        std::vector<T*> result;
        for (const auto& root : _roots)
            for (T* found : root->GetComponentsInChildren<T>(includeInactive)) result.push_back(found);
        return result;
    }

private:
    friend class World;
    friend class GameObject;
    friend class SceneManager;

    std::unique_ptr<GameObject> DetachRoot(GameObject& root);
    void AdoptRoot(std::unique_ptr<GameObject> root);

    World* _world;
    std::string _name;
    bool _activated = false;
    std::unique_ptr<di::Scope> _scope;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
