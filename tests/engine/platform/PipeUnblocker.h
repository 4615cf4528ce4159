#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace engine::testing {

// Keeps a test of code that must never block on a named pipe from hanging when it does: after
// a while, opens the pipe's writing end and closes it again, which lets a reader stuck in
// opening the pipe go on (it then reads nothing). The test fails on Fired instead.
class PipeUnblocker {
public:
    explicit PipeUnblocker(std::filesystem::path pipe, std::chrono::seconds after = std::chrono::seconds(10))
        : _pipe(std::move(pipe)), _thread([this, after] { Run(after); }) {}
    ~PipeUnblocker() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        _thread.join();
    }
    PipeUnblocker(const PipeUnblocker&) = delete;
    PipeUnblocker& operator=(const PipeUnblocker&) = delete;

    // Whether a reader had to be released.
    bool Fired() {
        std::lock_guard lock(_mutex);
        return _fired;
    }

private:
    void Run(std::chrono::seconds after) {
        std::unique_lock lock(_mutex);
        if (_wake.wait_for(lock, after, [this] { return _stopping; })) return;
        while (!_stopping) {
            // Fails until a reader has the pipe open (or waits to).
            const int fd = ::open(_pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                _fired = true;
            }
            _wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return _stopping; });
        }
    }

    std::filesystem::path _pipe;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    bool _fired = false;
    std::thread _thread;  // last: starts after the fields above exist
};

}  // namespace engine::testing
