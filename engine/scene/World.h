#pragma once

#include "engine/di/TypeId.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;
class Scheduler;
class Time;

namespace di {
class Resolver;
class Scope;
}  // namespace di

// Everything alive in the running game: the scenes with their objects, the clocks, and the
// engine systems (physics, input, tweens, ...) that components look up by type.
// Main thread only.
class World {
public:
    World(Time& time, Scheduler& scheduler);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& GetTime() const { return *_time; }
    Scheduler& GetScheduler() const { return *_scheduler; }
    ObjectRegistry& Registry() { return _registry; }

    Scene& CreateScene(std::string name);
    Scene* FindScene(std::string_view name) const;
    size_t SceneCount() const { return _scenes.size(); }
    Scene& SceneAt(size_t index) const { return *_scenes[index]; }

    // Injects every component of the scene from `resolver` (when given), then runs the creation
    // and enable callbacks of everything active in it. A scene is activated once; a later call
    // changes nothing. A component that declares collaborators (a Construct) and was not
    // injected fails its creation with a ResolutionError naming them.
    void ActivateScene(Scene& scene, di::Resolver* resolver);
    // Gives the scene its own scope, then activates it with that scope's resolver: templates
    // instantiated in the scene later are injected from it too.
    void ActivateScene(Scene& scene, std::unique_ptr<di::Scope> scope);

    // Deferred: the object (with its children) or component goes at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // Start for components that have not started, then Update, then LateUpdate.
    void UpdateComponents();
    // Runs the destruction queue, including destructions requested by OnDestroy handlers.
    void FlushDestroyed();

    // Engine systems, owned by the world and found by type.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& result = *system;
        _systems[TypeId::Of<T>()] = std::shared_ptr<void>(std::move(system));
        _systemOrder.push_back(TypeId::Of<T>());
        return result;
    }
    template <class T>
    T* GetSystem() const {
        auto found = _systems.find(TypeId::Of<T>());
        return found == _systems.end() ? nullptr : static_cast<T*>(found->second.get());
    }

private:
    friend class GameObject;
    friend class Component;
    friend class Scene;

    bool IsLive(const GameObject& object) const;
    // Brings callbacks in line with the object's state, for it and everything below it.
    void RefreshSubtree(GameObject& object);
    void RefreshComponent(Component& component, bool objectActive);
    void InjectSubtree(GameObject& object, di::Resolver& resolver);
    void TearDownSubtree(GameObject& object);
    void TearDownComponent(Component& component);
    void CompactLiveList();

    Time* _time;
    Scheduler* _scheduler;
    ObjectRegistry _registry;
    std::vector<std::unique_ptr<Scene>> _scenes;
    // Created components in creation order, null when gone: those not started yet, and those
    // whose type has an Update or a LateUpdate (the only ones called in those phases).
    std::vector<Component*> _unstarted;
    std::vector<Component*> _updaters;
    std::vector<Component*> _lateUpdaters;
    bool _startsPending = false;    // an unstarted component was enabled since the last walk
    bool _listsHoleFilled = false;  // a gone component left a null in one of the lists
    std::vector<Handle<GameObject>> _objectsToDestroy;
    std::vector<Handle<Component>> _componentsToDestroy;
    std::unordered_map<TypeId, std::shared_ptr<void>> _systems;
    std::vector<TypeId> _systemOrder;  // systems are released in reverse order of adding
};

}  // namespace engine
