#pragma once
// A compositor that answers nothing for a while, as one on a busy machine
// does: the test command names the process of the compositor it runs the
// widget tests under, and a test stops it for a moment.
#include <QObject>
#include <QTimer>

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

// Stops the compositor from its making on, and lets it go on once the event
// loop has run for `milliseconds`, or when it goes at the latest.
class CompositorStall {
public:
    explicit CompositorStall(int milliseconds) : pid_(compositorProcess())
    {
        if (pid_ == 0 || ::kill(pid_, SIGSTOP) != 0) {
            pid_ = 0;
            return;
        }
        stopped_ = true;
        QTimer::singleShot(milliseconds, &context_, [this] { resume(); });
    }
    ~CompositorStall() { resume(); }
    CompositorStall(const CompositorStall&) = delete;
    CompositorStall& operator=(const CompositorStall&) = delete;

    // The compositor was stopped.
    bool stopped() const { return stopped_; }
    // It goes on again.
    bool over() const { return pid_ == 0; }

private:
    void resume()
    {
        if (pid_ != 0)
            ::kill(pid_, SIGCONT);
        pid_ = 0;
    }

    pid_t pid_;
    bool stopped_ = false;
    QObject context_;
};

} // namespace vantrel::testing
