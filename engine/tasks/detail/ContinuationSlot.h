#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine::detail {

// The single place a suspended coroutine is resumed from, shared between its awaiter (which
// lives in the coroutine frame) and whoever resumes it later. The awaiter's destructor clears
// the slot, so a frame destroyed while waiting is never touched again. Main thread only.
struct ContinuationSlot {
    std::coroutine_handle<> handle;  // null once resumed or cancelled

    bool IsPending() const { return static_cast<bool>(handle); }

    // Clears the slot before resuming, so the awaiter sees it as consumed.
    void Resume() {
        if (std::coroutine_handle<> h = std::exchange(handle, {})) h.resume();
    }
};

// The awaiter's end of a slot: arms it on suspension, cancels it on destruction.
class SlotGuard {
public:
    SlotGuard() = default;
    SlotGuard(const SlotGuard&) = delete;
    SlotGuard& operator=(const SlotGuard&) = delete;
    SlotGuard(SlotGuard&& other) noexcept : _slot(std::move(other._slot)) {}
    SlotGuard& operator=(SlotGuard&&) = delete;
    ~SlotGuard() {
        if (_slot) _slot->handle = {};
    }

    void Arm(std::shared_ptr<ContinuationSlot> slot, std::coroutine_handle<> awaiting) {
        _slot = std::move(slot);
        _slot->handle = awaiting;
    }

private:
    std::shared_ptr<ContinuationSlot> _slot;
};

}  // namespace engine::detail
