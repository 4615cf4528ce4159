/*
 * Builds the clocks' users, the executor and the world's systems, drives them through a frame and
 * takes them down in a fixed order. Physics and tweens read their deltas from the time object, so
 * a frame advances it before anything else. The system pointers are borrowed from the world and
 * are usable only until it is reset.
 */
#include "engine/runtime/Engine.h"

#include "engine/camera/CameraRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/ApplicationLifecycle.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Engine::Engine(EngineSettings settings) {
    if (settings.backgroundThread) {
        _background = std::make_unique<ThreadBackgroundExecutor>();
    } else {
        auto manual = std::make_unique<ManualBackgroundExecutor>();
        // Taken before the move below empties the local pointer. With a worker thread it stays
        // null, whatever this setting says.
        if (settings.runBackgroundJobsEachFrame) _jobsEachFrame = manual.get();
        _background = std::move(manual);
    }
    _world = std::make_unique<World>(_time, _scheduler);
    _input = &_world->AddSystem(std::make_unique<Input>(_time));
    _world->AddSystem(std::make_unique<CameraRegistry>());
    _physics = &_world->AddSystem(std::make_unique<PhysicsWorld>(*_world, settings.physics));
    _ui = &_world->AddSystem(std::make_unique<UiSystem>());
    _tweens = &_world->AddSystem(std::make_unique<TweenRunner>());
    _lifecycle = &_world->AddSystem(std::make_unique<ApplicationLifecycle>());
    _sceneManager = std::make_unique<SceneManager>(*_world);
}

Engine::~Engine() {
    // The scene manager was built on a reference to the world, so it goes first.
    _sceneManager.reset();
    _world.reset();
    // Writes still pending finish before the program ends, as the worker thread's would.
    if (_jobsEachFrame) _jobsEachFrame->RunAll();
    // Joins the worker after the objects that might still post to it are gone.
    _background.reset();
}

void Engine::Step(double realDeltaSeconds) {
    _time.Advance(realDeltaSeconds);
    _input->BeginFrame();
    _sceneManager->Update();
    _physics->Step(_time.DeltaTime());
    _ui->ProcessPointer(PointerSample{_input->PointerPosition(), _input->GetPointerDown(), _input->GetPointer(),
                                      _input->GetPointerUp()});
    _world->UpdateComponents();
    // A job posted during an Update is done before the tick below, so a routine waiting on it can
    // resume this frame.
    if (_jobsEachFrame) _jobsEachFrame->RunAll();
    _scheduler.Tick();
    _tweens->Tick(_time.DeltaTime(), _time.UnscaledDeltaTime());
    _world->FlushDestroyed();
    _physics->BuildDirtyBodies();
}

}  // namespace engine
