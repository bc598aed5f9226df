/*
 * A watch thread started at construction ends the process unless the destructor sets over_ and
 * wakes it first.
 */
#include "platform/qt/qt_teardown_guard.h"

#include <cstdio>
#include <unistd.h>

namespace platform::qt {

TeardownGuard::TeardownGuard(int status, std::chrono::milliseconds within)
    : watch_([this, status, within] {
          std::unique_lock lock(mutex_);
          // The predicate catches a notify that came before the wait began, and ignores spurious
          // wakeups.
          if (done_.wait_for(lock, within, [this] { return over_; }))
              return;
          std::fflush(nullptr);
          _exit(status);
      })
{
}

TeardownGuard::~TeardownGuard()
{
    {
        std::lock_guard lock(mutex_);
        over_ = true;
    }
    done_.notify_one();
    watch_.join();
}

} // namespace platform::qt
