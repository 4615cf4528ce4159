/*
 * Drives components through their life: injection, OnCreate, OnEnable, Start, updates, OnDisable
 * and OnDestroy. RefreshComponent compares the state a component should have with the one its
 * callbacks last reported; activation and instantiation both end in it. Creating a component
 * enters it in the lists that UpdateComponents walks. Destroy only queues, while FlushDestroyed
 * tears down and frees, leaving holes in those lists until CompactLiveList removes them.
 */
#include "engine/scene/World.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

World::World(Time& time, Scheduler& scheduler) : _time(&time), _scheduler(&scheduler) {}

World::~World() {
    // Objects go before the systems they may still talk to in their destructors.
    _scenes.clear();
    // Reverse order lets a system still use those listed before it while it is being destroyed.
    for (auto it = _systemOrder.rbegin(); it != _systemOrder.rend(); ++it) _systems.erase(*it);
}

Scene& World::CreateScene(std::string name) {
    _scenes.push_back(std::make_unique<Scene>(*this, std::move(name)));
    return *_scenes.back();
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

// An ancestor under construction counts too, so children added inside Instantiate wait together
// with their root.
bool World::IsLive(const GameObject& object) const {
    if (!object.GetScene() || !object.GetScene()->IsActivated()) return false;
    for (const GameObject* node = &object; node; node = node->Parent())
        if (node->_underConstruction) return false;
    return true;
}

void World::ActivateScene(Scene& scene, di::Resolver* resolver) {
    if (scene._activated) return;
    if (resolver) {
        for (size_t i = 0; i < scene._roots.size(); ++i) InjectSubtree(*scene._roots[i], *resolver);
    }
    // Set only after the injection loop, so no OnCreate started below meets a component that is
    // still waiting for that loop.
    scene._activated = true;
    // Callbacks may add roots. CreateObject has then refreshed them already, and the second visit
    // here finds nothing to change.
    for (size_t i = 0; i < scene._roots.size(); ++i) RefreshSubtree(*scene._roots[i]);
}

void World::ActivateScene(Scene& scene, std::unique_ptr<di::Scope> scope) {
    if (scene._activated) return;
    // The scene takes ownership before injection because its components go on using what the scope
    // resolved.
    scene._scope = std::move(scope);
    ActivateScene(scene, scene._scope ? &scene._scope->GetResolver() : nullptr);
}

void World::InjectSubtree(GameObject& object, di::Resolver& resolver) {
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._injected || !component._injector) continue;
        // Marked before the call so that a nested pass skips it; later passes leave a component
        // with what it first received.
        component._injected = true;
        component._injector(component, &resolver);
    }
    for (size_t i = 0; i < object._children.size(); ++i) InjectSubtree(*object._children[i], resolver);
}

void World::RefreshSubtree(GameObject& object) {
    // Indices, not iterators: callbacks may add components or children.
    for (size_t i = 0; i < object._components.size(); ++i) {
        RefreshComponent(*object._components[i], object.ActiveInHierarchy());
    }
    for (size_t i = 0; i < object._children.size(); ++i) RefreshSubtree(*object._children[i]);
}

void World::RefreshComponent(Component& component, bool objectActive) {
    if (component._destroyed) return;
    const bool live = IsLive(component.GetGameObject()) && !component._destroyPending;
    // OnCreate waits until the object is first active in the hierarchy, but it does not wait for
    // the component's own _enabled.
    if (live && objectActive && !component._created) {
        // A component that declares collaborators never runs without them.
        if (component._injector && !component._injected) component._injector(component, nullptr);
        // The flag and the lists are set before OnCreate, so a refresh from inside it can neither
        // create nor list the component twice.
        component._created = true;
        _unstarted.push_back(&component);
        if (component._updates) _updaters.push_back(&component);
        if (component._lateUpdates) _lateUpdaters.push_back(&component);
        component.OnCreate();
        // OnCreate may have changed the object's state; read it again.
        objectActive = component.GetGameObject().ActiveInHierarchy();
    }
    const bool shouldBeEnabled = live && component._created && objectActive && component._enabled &&
                                 !component.GetGameObject()._destroyPending;
    if (shouldBeEnabled == component._enableCallbackState) return;
    // Stored before the callback, so a nested refresh compares against the new state and does not
    // repeat it.
    component._enableCallbackState = shouldBeEnabled;
    if (shouldBeEnabled && !component._started) _startsPending = true;
    component.GetGameObject().MarkSubtreeChanged();
    if (shouldBeEnabled) {
        component.OnEnable();
    } else {
        component.OnDisable();
    }
}

// Flags and queues the object; its children are flagged later, in TearDownSubtree. The queue holds
// a handle because the object may already have been freed with an ancestor when its turn comes.
void World::Destroy(GameObject& object) {
    if (object._destroyPending) return;
    object._destroyPending = true;
    object.MarkSubtreeChanged();
    _objectsToDestroy.push_back(object.GetHandle());
}

void World::Destroy(Component& component) {
    if (component._destroyPending) return;
    component._destroyPending = true;
    component.GetGameObject().MarkSubtreeChanged();
    _componentsToDestroy.push_back(Handle<Component>(&component));
}

void World::UpdateComponents() {
    // Components created during a Start start in the same pass; those created later in the
    // frame get neither Update nor LateUpdate before the next one.
    // Most unstarted components stay disabled for a long time (hidden screens): the list is
    // walked only when one of them was enabled since the last walk.
    if (_startsPending) {
        // Cleared before the walk: a Start that enables a component at an index already passed
        // sets it again, and that component starts on the next call.
        _startsPending = false;
        for (size_t i = 0; i < _unstarted.size(); ++i) {
            Component* component = _unstarted[i];
            if (component && component->_enableCallbackState && !component->_started) {
                component->_started = true;
                component->Start();
            }
        }
        std::erase_if(_unstarted, [](const Component* component) { return !component || component->_started; });
    }
    // Both counts are taken after the Start pass and before the first Update. Entries keep their
    // index because teardown nulls them instead of erasing, so FlushDestroyed, which compacts the
    // lists, must not run inside these loops.
    const size_t updaters = _updaters.size();
    const size_t lateUpdaters = _lateUpdaters.size();
    for (size_t i = 0; i < updaters; ++i) {
        Component* component = _updaters[i];
        if (component && component->_enableCallbackState && component->_started) component->Update();
    }
    for (size_t i = 0; i < lateUpdaters; ++i) {
        Component* component = _lateUpdaters[i];
        if (component && component->_enableCallbackState && component->_started) component->LateUpdate();
    }
}

void World::FlushDestroyed() {
    // OnDisable and OnDestroy may queue more destruction, so rounds repeat until both queues are
    // empty.
    while (!_objectsToDestroy.empty() || !_componentsToDestroy.empty()) {
        auto components = std::move(_componentsToDestroy);
        _componentsToDestroy.clear();
        for (Handle<Component>& handle : components) {
            Component* component = handle.Get();
            if (!component) continue;
            GameObject& owner = component->GetGameObject();
            TearDownComponent(*component);
            auto& list = owner._components;
            auto found = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
            if (found != list.end()) list.erase(found);
            owner.MarkSubtreeChanged();
        }

        auto objects = std::move(_objectsToDestroy);
        _objectsToDestroy.clear();
        for (Handle<GameObject>& handle : objects) {
            GameObject* object = handle.Get();
            // If a parent and then its child were queued, freeing the parent has freed the child
            // too, and the child's handle reads null.
            if (!object) continue;
            // Callbacks run for the whole subtree before any of it is freed, so they can still
            // reach parents and siblings.
            TearDownSubtree(*object);
            std::unique_ptr<GameObject> owned = object->_parent ? object->_parent->DetachChild(*object)
                                                                : object->_scene->DetachRoot(*object);
            owned.reset();
        }
    }
    CompactLiveList();
}

void World::TearDownSubtree(GameObject& object) {
    object._destroyPending = true;
    for (size_t i = 0; i < object._components.size(); ++i) TearDownComponent(*object._components[i]);
    for (size_t i = 0; i < object._children.size(); ++i) TearDownSubtree(*object._children[i]);
}

void World::TearDownComponent(Component& component) {
    if (component._destroyed) return;
    component._destroyPending = true;
    if (component._enableCallbackState) {
        component._enableCallbackState = false;
        component.OnDisable();
    }
    component.StopAllRoutines();
    // OnDestroy pairs with OnCreate: a component that was never created gets neither.
    if (component._created) component.OnDestroy();
    component._destroyed = true;
    // RefreshComponent lists a component only when creating it, so one that was never created has
    // no entries to forget.
    if (!component._created) return;
    auto forget = [&](std::vector<Component*>& list) {
        auto found = std::find(list.begin(), list.end(), &component);
        if (found == list.end()) return;
        *found = nullptr;
        _listsHoleFilled = true;
    };
    if (!component._started) forget(_unstarted);
    if (component._updates) forget(_updaters);
    if (component._lateUpdates) forget(_lateUpdaters);
}

void World::CompactLiveList() {
    if (!_listsHoleFilled) return;
    _listsHoleFilled = false;
    std::erase(_unstarted, nullptr);
    std::erase(_updaters, nullptr);
    std::erase(_lateUpdaters, nullptr);
}

}  // namespace engine
