#pragma once
// A compositor that answers nothing for a while, as one on a busy machine
// does: the test command names the process of the compositor it runs the
// widget tests under, and a test stops it for a moment.
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <signal.h>
#include <sys/types.h>

namespace vantrel::testing {

// The compositor's process, 0 where the test command names none.
inline pid_t compositorProcess()
{
    bool ok = false;
    const int pid = qEnvironmentVariableIntValue("VANTREL_TEST_COMPOSITOR_PID", &ok);
    return ok && pid > 0 ? static_cast<pid_t>(pid) : 0;
}

// Stops the compositor from its making on, and lets it go on `milliseconds`
// later, or when it goes at the latest. It lets go from a thread of its own,
// as a stalled compositor goes on by itself: the program may wait for the
// compositor on the thread that runs its event loop (Qt waits there for a
// buffer the compositor holds once it has drawn into all of them).
class CompositorStall {
public:
    explicit CompositorStall(int milliseconds) : pid_(compositorProcess())
    {
        if (pid_ == 0 || ::kill(pid_, SIGSTOP) != 0) {
            over_ = true;
            return;
        }
        stopped_ = true;
        resumer_ = std::thread([this, milliseconds] {
            std::unique_lock<std::mutex> lock(mutex_);
            ending_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return ended_; });
            // Over first: an answer heard before it came in the stall.
            over_ = true;
            ::kill(pid_, SIGCONT);
        });
    }
    ~CompositorStall()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            ended_ = true;
        }
        ending_.notify_all();
        if (resumer_.joinable())
            resumer_.join();
    }
    CompositorStall(const CompositorStall&) = delete;
    CompositorStall& operator=(const CompositorStall&) = delete;

    // The compositor was stopped.
    bool stopped() const { return stopped_; }
    // It goes on again.
    bool over() const { return over_; }

private:
    const pid_t pid_;
    bool stopped_ = false;
    std::atomic<bool> over_{false};
    std::mutex mutex_;
    std::condition_variable ending_;
    bool ended_ = false;
    std::thread resumer_;
};

} // namespace vantrel::testing
