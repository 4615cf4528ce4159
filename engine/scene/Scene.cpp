/*
 * Owns a scene's root objects and adds new ones, either empty or built from a template. World
 * decides whether an object is live, so new objects are handed to its RefreshSubtree, which runs
 * the callbacks that are due. DetachRoot and AdoptRoot pass ownership of a root out of and into
 * the list without destroying it.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

Scene::Scene(World& world, std::string name) : _world(&world), _name(std::move(name)) {}

Scene::~Scene() {
    // Components go first because they may hold what the scope injected.
    _roots.clear();
    _scope.reset();
}

GameObject& Scene::CreateObject(std::string name) {
    _roots.push_back(std::make_unique<GameObject>(*_world, this, std::move(name)));
    GameObject& object = *_roots.back();
    if (_activated) _world->RefreshSubtree(object);
    return object;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : _roots)
        if (root->Name() == name && !root->IsDestroyPending()) return root.get();
    return nullptr;
}

GameObject* Scene::FindByPath(std::string_view path) const {
    // "A/B/C" looks up root "A" and passes "B/C" on to it; without a slash, npos makes substr take
    // the whole path.
    size_t slash = path.find('/');
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->FindByPath(path.substr(slash + 1));
}

GameObject& Scene::Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent, di::Resolver* resolver) {
    // The new object stays out of the live world until it is built, placed and injected, so no
    // callback sees a half-built object.
    _roots.push_back(std::make_unique<GameObject>(*_world, this, prefab.name));
    GameObject& built = *_roots.back();
    built._underConstruction = true;
    if (prefab.build) prefab.build(built);
    if (parent) built.SetParent(parent, false);
    // The world placement is converted through the parent, so SetParent has to come first.
    built.GetTransform().SetPositionAndRotation(position, rotation);

    // While the scene's builder runs, _scope is still null; without an explicit resolver,
    // injection is then left to ActivateScene.
    di::Resolver* injector = resolver ? resolver : (_scope ? &_scope->GetResolver() : nullptr);
    if (injector) _world->InjectSubtree(built, *injector);
    built._underConstruction = false;
    _world->RefreshSubtree(built);
    return built;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject& root) {
    auto found = std::find_if(_roots.begin(), _roots.end(), [&](const auto& r) { return r.get() == &root; });
    if (found == _roots.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*found);
    _roots.erase(found);
    return owned;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
    root->_scene = this;
    _roots.push_back(std::move(root));
}

}  // namespace engine
