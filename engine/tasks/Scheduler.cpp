/*
 * Each wait is a shared entry: a factory method fills it, co_await arms it with the coroutine and
 * lists it, and Tick advances it and resumes it once due. The list and the awaiter share the
 * entry, so it outlives a destroyed frame and Tick can see that it is no longer pending.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/core/FlagScope.h"
#include "engine/platform/BlockPool.h"
#include "engine/tasks/detail/RunJob.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Scheduler::Wait::Wait(Scheduler& scheduler, std::shared_ptr<WaitEntry> entry)
    : _scheduler(&scheduler), _entry(std::move(entry)) {}

// A predicate that throws here throws straight into the awaiting coroutine. Other kinds return
// false, so even Delay(0) suspends until a Tick.
bool Scheduler::Wait::await_ready() { return _entry->kind == WaitKind::Predicate && _entry->predicate(); }

void Scheduler::Wait::await_suspend(std::coroutine_handle<> awaiting) {
    _guard.Arm(_entry, awaiting);
    // Listed at co_await, not at creation: a Wait that is never awaited is never counted or
    // advanced.
    _scheduler->_waiting.push_back(_entry);
}

void Scheduler::Wait::await_resume() {
    if (_entry->error) std::rethrow_exception(_entry->error);
}

Scheduler::Scheduler(const Time& time) : _time(time), _posts(std::make_shared<detail::PostQueue>()) {}

// Waiting frames belong to their tasks; their awaiters only ever touch the shared entries.
Scheduler::~Scheduler() = default;

Scheduler::Wait Scheduler::MakeWait(WaitKind kind, int frames, double seconds, std::function<bool()> predicate) {
    auto entry = std::allocate_shared<WaitEntry>(PoolAllocator<WaitEntry>());
    entry->kind = kind;
    entry->framesLeft = frames;
    entry->targetSeconds = seconds;
    entry->predicate = std::move(predicate);
    return Wait(*this, std::move(entry));
}

Scheduler::Wait Scheduler::NextFrame() { return Frames(1); }

Scheduler::Wait Scheduler::Frames(int frames) { return MakeWait(WaitKind::Frames, std::max(frames, 1), 0.0); }

Scheduler::Wait Scheduler::Delay(double gameSeconds) { return MakeWait(WaitKind::GameTime, 0, gameSeconds); }

Scheduler::Wait Scheduler::RealDelay(double realSeconds) { return MakeWait(WaitKind::RealTime, 0, realSeconds); }

Scheduler::Wait Scheduler::WaitUntil(std::function<bool()> predicate, double pollRealSeconds) {
    if (!predicate) throw std::invalid_argument("WaitUntil needs a predicate");
    return MakeWait(WaitKind::Predicate, 0, pollRealSeconds, std::move(predicate));
}

// Changes the entry's counters, so call it at most once per entry in a Tick. Frames(3) counts 2,
// 1, 0 and is due on the third call.
bool Scheduler::AdvanceAndCheckDue(WaitEntry& entry) {
    switch (entry.kind) {
        case WaitKind::Frames:
            return --entry.framesLeft <= 0;
        case WaitKind::GameTime:
            entry.elapsedSeconds += _time.DeltaTime();
            return entry.elapsedSeconds >= entry.targetSeconds;
        case WaitKind::RealTime:
            entry.elapsedSeconds += _time.UnscaledDeltaTime();
            return entry.elapsedSeconds >= entry.targetSeconds;
        case WaitKind::Predicate:
            if (entry.targetSeconds > 0.0) {
                entry.elapsedSeconds += _time.UnscaledDeltaTime();
                if (entry.elapsedSeconds < entry.targetSeconds) return false;
                // Restarts from zero, dropping any overshoot: with a 0.5 s interval and 0.2 s
                // frames, the test runs at 0.6 s, so every third Tick.
                entry.elapsedSeconds = 0.0;
            }
            try {
                return entry.predicate();
            } catch (...) {
                // Kept for await_resume to rethrow inside the coroutine; escaping from here would
                // abort the Tick for the remaining waits.
                entry.error = std::current_exception();
                return true;
            }
    }
    return false;
}

void Scheduler::RunPostedJobs() {
    for (const std::function<void()>& job : _posts->TakeAll()) detail::RunJob(job, "Posted job");
}

void Scheduler::Tick() {
    // A nested Tick would count the same frame's delta twice and erase from _waiting while the
    // outer loop indexes it.
    if (_ticking) throw std::logic_error("Scheduler::Tick called during a Tick");
    FlagScope ticking(_ticking);

    RunPostedJobs();
    // Waits added while resuming land past this count and wait for a later Tick.
    const size_t count = _waiting.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy: resuming may grow the vector.
        std::shared_ptr<WaitEntry> entry = _waiting[i];
        // Checked per entry, since resuming an earlier coroutine may have destroyed the frame of a
        // later one.
        if (entry->IsPending() && AdvanceAndCheckDue(*entry)) entry->Resume();
    }
    // Erased only after the loop so that indices stay valid; the remaining entries keep their
    // order.
    std::erase_if(_waiting, [](const std::shared_ptr<WaitEntry>& entry) { return !entry->IsPending(); });
}

void Scheduler::Post(std::function<void()> job) { _posts->Push(std::move(job)); }

size_t Scheduler::WaitingCount() const {
    return static_cast<size_t>(std::count_if(
        _waiting.begin(), _waiting.end(), [](const std::shared_ptr<WaitEntry>& entry) { return entry->IsPending(); }));
}

}  // namespace engine
