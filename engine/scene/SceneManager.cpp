/*
 * Turns registered definitions into live scenes, at once through LoadScene or over several frames
 * through LoadSceneAsync and Update. Both routes meet in BuildAndActivate, which fills an empty
 * scene, builds its scope and has World activate it. An asynchronous load only counts frames; the
 * building all happens in the Update call that brings its count to zero.
 */
#include "engine/scene/SceneManager.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void SceneManager::Register(SceneDefinition definition) {
    std::string name = definition.name;
    // Registering a name again replaces its definition.
    _definitions[name] = std::move(definition);
}

bool SceneManager::IsRegistered(std::string_view name) const { return _definitions.contains(std::string(name)); }

const SceneDefinition& SceneManager::Definition(std::string_view name) const {
    auto found = _definitions.find(std::string(name));
    if (found == _definitions.end()) throw std::invalid_argument("Unknown scene: " + std::string(name));
    return found->second;
}

Scene& SceneManager::LoadScene(std::string_view name) { return BuildAndActivate(Definition(name)); }

std::shared_ptr<const SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const SceneDefinition& definition = Definition(name);
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->_sceneName = definition.name;
    operation->_framesTotal = std::max(1, definition.loadFrames);
    operation->_framesLeft = operation->_framesTotal;
    _pending.push_back(operation);
    return operation;
}

void SceneManager::Update() {
    // Iterating over a copy lets a scene's builder or callbacks queue further loads; those first
    // count down on the next Update.
    auto pending = _pending;
    for (auto& operation : pending) {
        --operation->_framesLeft;
        if (operation->_framesLeft > 0) {
            // Scene-loading progress stops short of 1 until the scene is in place.
            const int framesDone = operation->_framesTotal - operation->_framesLeft;
            // With 3 frames in total, the first two updates give 0.3 and 0.6, and the third
            // activates the scene.
            operation->_progress = 0.9f * static_cast<float>(framesDone) / static_cast<float>(operation->_framesTotal);
            continue;
        }
        operation->_scene = &BuildAndActivate(Definition(operation->_sceneName));
        operation->_progress = 1.0f;
        operation->_done = true;
        std::erase(_pending, operation);
    }
}

Scene& SceneManager::BuildAndActivate(const SceneDefinition& definition) {
    Scene& scene = _world->CreateScene(definition.name);
    di::ScopeBuilder scopeBuilder(definition.name);
    SceneContext context{scene, *_world, scopeBuilder, nullptr};
    if (definition.build) definition.build(context);
    // The scope is built only after the builder has run, since the builder fills scopeBuilder and
    // sets parentScope.
    _world->ActivateScene(scene, scopeBuilder.Build(context.parentScope));
    return scene;
}

}  // namespace engine
