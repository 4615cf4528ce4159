#include "engine/runtime/Engine.h"

#include "engine/ui/UiSystem.h"

namespace engine {

Engine::Engine(EngineSettings settings) {
    if (settings.backgroundThread) {
        _background = std::make_unique<ThreadBackgroundExecutor>();
    } else {
        _background = std::make_unique<ManualBackgroundExecutor>();
    }
    _world = std::make_unique<World>(_time, _scheduler);
    _ui = &_world->AddSystem(std::make_unique<UiSystem>());
    _sceneManager = std::make_unique<SceneManager>(*_world);
}

Engine::~Engine() {
    _sceneManager.reset();
    _world.reset();
    // Joins the worker after the objects that might still post to it are gone.
    _background.reset();
}

void Engine::Step(double realDeltaSeconds) {
    _time.Advance(realDeltaSeconds);
    _sceneManager->Update();
    _world->UpdateComponents();
    _scheduler.Tick();
    _world->FlushDestroyed();
}

}  // namespace engine
