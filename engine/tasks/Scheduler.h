#pragma once

#include "engine/tasks/detail/ContinuationSlot.h"
#include "engine/tasks/detail/PostQueue.h"
#include "engine/time/Time.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Resumes waiting coroutines on the main thread, once per frame at Tick (the engine calls it
// after the per-frame updates). Every wait below resumes at a Tick, never inside the await,
// except a WaitUntil whose predicate already holds. A wait that begins during a Tick is looked
// at from the next Tick on; one that begins earlier in a frame is looked at in that frame's
// Tick (counting that frame's delta). Due waits resume in the order they began.
//
// If the frame of a waiting coroutine is destroyed (its Task destroyed), its wait is dropped
// and the frame is never touched; this holds even after the scheduler itself is gone.
// Everything except Post is main thread only.
class Scheduler {
    struct WaitEntry;

public:
    // The awaitable that every wait returns. Use it directly in `co_await`.
    class Wait {
    public:
        Wait(Wait&&) = default;
        Wait& operator=(Wait&&) = delete;

        bool await_ready();
        void await_suspend(std::coroutine_handle<> awaiting);
        // Rethrows an exception thrown by a WaitUntil predicate during a Tick.
        void await_resume();

    private:
        friend class Scheduler;
        Wait(Scheduler& scheduler, std::shared_ptr<WaitEntry> entry);

        Scheduler* _scheduler;
        std::shared_ptr<WaitEntry> _entry;
        detail::SlotGuard _guard;
    };

    explicit Scheduler(const Time& time);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Resumes at the next Tick.
    Wait NextFrame();
    // Resumes at the frames-th Tick from now; frames <= 0 counts as 1.
    Wait Frames(int frames);
    // Resumes at the first Tick where the game time (Time::DeltaTime, summed per Tick) since
    // the await reaches gameSeconds. Stands still while the time scale is 0.
    Wait Delay(double gameSeconds);
    // As Delay, with real time (Time::UnscaledDeltaTime).
    Wait RealDelay(double realSeconds);
    // Does not suspend when the predicate already holds. Otherwise the predicate is tested at
    // every Tick, or, with pollRealSeconds > 0, at the Tick where that much real time has
    // passed since the previous test; the coroutine resumes at the Tick where it holds.
    // The predicate runs on the main thread and must stay callable until then.
    Wait WaitUntil(std::function<bool()> predicate, double pollRealSeconds = 0.0);

    // Runs the jobs posted before this Tick, then resumes every due wait. Not reentrant.
    void Tick();

    // Thread-safe: job runs on the main thread at the next Tick. A job that throws is logged
    // at error level.
    void Post(std::function<void()> job);

    // For awaitables completed off the main thread: the queue Post fills, which may outlive
    // the scheduler (jobs pushed after that are never run).
    std::weak_ptr<detail::PostQueue> PostQueueHandle() const { return _posts; }

    // Waits registered and neither resumed nor cancelled.
    size_t WaitingCount() const;

private:
    enum class WaitKind { Frames, GameTime, RealTime, Predicate };

    struct WaitEntry : detail::ContinuationSlot {
        WaitKind kind = WaitKind::Frames;
        int framesLeft = 0;
        double elapsedSeconds = 0.0;  // game or real time summed since the await (or the last poll)
        double targetSeconds = 0.0;   // delay length, or the poll interval of a predicate
        std::function<bool()> predicate;
        std::exception_ptr error;  // set when the predicate threw during a Tick
    };

    Wait MakeWait(WaitKind kind, int frames, double seconds, std::function<bool()> predicate = {});
    bool AdvanceAndCheckDue(WaitEntry& entry);
    void RunPostedJobs();

    const Time& _time;
    std::shared_ptr<detail::PostQueue> _posts;
    std::vector<std::shared_ptr<WaitEntry>> _waiting;  // in the order the waits began
    bool _ticking = false;
};

}  // namespace engine
