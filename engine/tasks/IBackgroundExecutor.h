#pragma once

#include <functional>

namespace engine {

// Runs jobs off the main thread, one after another in the order posted.
class IBackgroundExecutor {
public:
    virtual ~IBackgroundExecutor() = default;
    // Thread-safe. The job must own what it uses; it may run after its poster is gone.
    virtual void Post(std::function<void()> job) = 0;
};

}  // namespace engine
