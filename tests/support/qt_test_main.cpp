// Runs GoogleTest inside a QApplication. The widgets draw offscreen unless
// VANTREL_TEST_PLATFORM names another Qt platform (the test command runs
// them again as clients of a Wayland compositor); a QT_QPA_PLATFORM that a
// desktop session exports never puts test windows on the user's screen.
#include "qtui/app_shell.h"
#include "support/start_environment.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstring>

#include <execinfo.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace {

void tell(const char* text) { [[maybe_unused]] const auto written = ::write(STDERR_FILENO, text, std::strlen(text)); }

// An aborted test program tells on which thread and from where: the test
// command tells an abort of Qt's own Wayland plugin (qt6-wayland 6.4.2
// destroys a window's frame callback on two threads at once, now and then)
// from one of the program's.
void tellAbort(int)
{
    char thread[32] = "?";
    pthread_getname_np(pthread_self(), thread, sizeof thread);
    tell("\nvantrel-test abort on thread ");
    tell(thread);
    tell("\n");
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
    tell("vantrel-test abort end\n");
    ::signal(SIGABRT, SIG_DFL);
    ::raise(SIGABRT);
}

} // namespace

int main(int argc, char** argv)
{
    // Loaded now: the first backtrace loads a library, which an abort
    // cannot do.
    void* frame[1];
    backtrace(frame, 1);
    ::signal(SIGABRT, tellAbort);
    vantrel::testing::noteStartEnvironment();
    const QByteArray platform = qgetenv("VANTREL_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    int status = 0;
    QApplication app(argc, argv);
    // Qt 6.4's Wayland display now and then waits for ever, as it is torn
    // down, for its event thread: the program ends before that, as the
    // application does. Elsewhere it ends in full, so that a leak checker
    // sees the end.
    if (platform.startsWith("wayland"))
        vantrel::endProcessWithApplication(app, status);
    QApplication::setOrganizationName("Vantrel");
    QApplication::setApplicationName("Vantrel");
    ::testing::InitGoogleTest(&argc, argv);
    status = RUN_ALL_TESTS();
    return status;
}
