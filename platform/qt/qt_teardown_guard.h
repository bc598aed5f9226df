#pragma once
// Ends the process should the teardown that follows it hang, with the status that it was to end
// with. Nothing is saved at the end, so nothing is lost by it.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform::qt {

class TeardownGuard {
public:
    // Unless the guard is destroyed within the time, stdout and stderr are flushed and the
    // process ends with the status, skipping exit handlers.
    TeardownGuard(int status, std::chrono::milliseconds within);
    ~TeardownGuard();
    TeardownGuard(const TeardownGuard&) = delete;
    TeardownGuard& operator=(const TeardownGuard&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool over_ = false;
    std::thread watch_;
};

} // namespace platform::qt
