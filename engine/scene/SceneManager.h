#pragma once

#include "engine/di/Container.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Scene;
class World;

// Handed to a scene's builder: the empty scene to fill and the scope builder of its own
// dependency scope. The builder sets parentScope when the scope has a parent.
struct SceneContext {
    Scene& scene;
    World& world;
    di::ScopeBuilder& scope;
    di::Scope* parentScope = nullptr;
};

struct SceneDefinition {
    std::string name;
    std::function<void(SceneContext&)> build;
    // Frames an asynchronous load takes before the scene is activated (at least 1).
    int loadFrames = 3;
};

// Progress of one asynchronous load. Valid for the whole run.
class SceneLoadOperation {
public:
    const std::string& SceneName() const { return _sceneName; }
    // 0 to 1; 1 exactly when done.
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    Scene* GetScene() const { return _scene; }

private:
    friend class SceneManager;
    std::string _sceneName;
    int _framesLeft = 0;
    int _framesTotal = 1;
    float _progress = 0.0f;
    bool _done = false;
    Scene* _scene = nullptr;
};

// Registry of scene builders by name, and the loader that brings scenes in side by side.
// Activation of a scene: objects built, its scope built (Initialize runs), its components
// injected, creation and enable callbacks run; start callbacks follow before the first update.
// Scenes are never unloaded.
class SceneManager {
public:
    explicit SceneManager(World& world) : _world(&world) {}

    void Register(SceneDefinition definition);
    bool IsRegistered(std::string_view name) const;

    // Builds and activates the scene now. Throws std::invalid_argument for an unknown name.
    Scene& LoadScene(std::string_view name);
    // Starts an additive load that completes over the following frames (see Update).
    std::shared_ptr<const SceneLoadOperation> LoadSceneAsync(std::string_view name);

    // Advances every pending load by one frame and activates those that complete, in the order
    // they were requested. The engine calls it once per frame before component updates.
    void Update();
    bool HasPendingLoads() const { return !_pending.empty(); }

private:
    const SceneDefinition& Definition(std::string_view name) const;
    Scene& BuildAndActivate(const SceneDefinition& definition);

    World* _world;
    std::unordered_map<std::string, SceneDefinition> _definitions;
    std::vector<std::shared_ptr<SceneLoadOperation>> _pending;
};

}  // namespace engine
