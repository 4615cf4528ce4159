#pragma once

#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tasks/Background.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"

#include <memory>

namespace engine {

class ApplicationLifecycle;
class Input;
class PhysicsWorld;
class TweenRunner;
class UiSystem;

struct EngineSettings {
    // Run background jobs on a worker thread; tests may drive a manual executor instead.
    bool backgroundThread = true;
    PhysicsSettings physics;
    // Without the thread: run every pending job inside each frame (after the components, before
    // the routines resume) and at shutdown, so that a headless run depends only on its inputs,
    // never on how fast the disk answers.
    bool runBackgroundJobsEachFrame = false;

    // The settings of a headless run that must repeat exactly.
    static EngineSettings Deterministic() {
        EngineSettings settings;
        settings.backgroundThread = false;
        settings.runBackgroundJobsEachFrame = true;
        return settings;
    }
};

// Owns the clocks, the world and its systems, and runs one frame per Step. The frame order:
//   1. Time::Advance(realDt)
//   2. input: this frame's pointer and keys
//   3. scene loads advance; completed scenes are activated
//   4. physics: fixed steps from game time, then contact and trigger callbacks
//   5. user interface: canvases route the pointer to widgets
//   6. components: Start, Update, LateUpdate (then, in the deterministic mode, background jobs)
//   7. routines waiting on the scheduler resume
//   8. tweens advance
//   9. objects and components destroyed during the frame are removed
//  10. physics: the bodies of colliders enabled or changed during the frame are built (what the
//      next frame's first fixed step would do first), so the frame that shows a board pays for
//      adding it to the simulation, not the first frame that plays on it
// Rendering, when there is a window, follows Step and only reads.
class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    // Destroys the scenes and the world first, then runs every background job still pending
    // (the jobs that services post as they are destroyed included), then ends the worker.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Step(double realDeltaSeconds);

    Time& GetTime() { return _time; }
    Scheduler& GetScheduler() { return _scheduler; }
    World& GetWorld() { return *_world; }
    SceneManager& GetSceneManager() { return *_sceneManager; }
    IBackgroundExecutor& GetBackgroundExecutor() { return *_background; }
    Input& GetInput() { return *_input; }
    PhysicsWorld& GetPhysics() { return *_physics; }
    UiSystem& GetUi() { return *_ui; }
    // Also a system of the world, where the window reports pauses.
    ApplicationLifecycle& GetApplicationLifecycle() { return *_lifecycle; }

private:
    Time _time;
    Scheduler _scheduler{_time};
    std::unique_ptr<IBackgroundExecutor> _background;
    ManualBackgroundExecutor* _jobsEachFrame = nullptr;  // the executor drained every frame, or null
    std::unique_ptr<World> _world;
    std::unique_ptr<SceneManager> _sceneManager;
    // Systems owned by the world, kept here for the frame's calls.
    Input* _input = nullptr;
    PhysicsWorld* _physics = nullptr;
    UiSystem* _ui = nullptr;
    TweenRunner* _tweens = nullptr;
    ApplicationLifecycle* _lifecycle = nullptr;
};

}  // namespace engine
