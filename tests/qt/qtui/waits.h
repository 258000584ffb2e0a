#pragma once
// What proves that something would have happened by now, for the checks that
// it did not: the program's posted reactions have run, the compositor has
// answered a frame. And how long a test waits for a child process.
#include "support/gui_input.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace vantrel::testing {

// A child starts a program of its own and runs one test, each of whose waits
// may take kPatienceMs when it fails: it ends well within a few of them, and
// a failing child still reports what failed.
constexpr int kChildPatienceMs = 4 * kPatienceMs;

// The event loop has delivered every event posted before the call, and the
// window system's events queued before it: what the program or the platform
// queued in answer to what came before (a queued call, a zero-time timer, a
// layout request, a window closed with the one it was attached to) has run.
// What those queue in turn waits for the next round.
inline bool postedEventsDelivered()
{
    QObject context;
    bool delivered = false;
    QMetaObject::invokeMethod(&context, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    return waitFor([&delivered] { return delivered; });
}

// Counts the update requests the platform delivers to a native window.
class UpdateRequests : public QObject {
public:
    explicit UpdateRequests(QWindow& native) { native.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++count;
        return false;
    }
};

// The compositor has shown a frame of `window` drawn now: one of a size it
// refuses has ended the connection, and with it the process, by then, and
// what the compositor sent before it (a configure, the keyboard) has been
// handled. Qt's Wayland platform holds an update request back until the
// callback of the last frame that asked for one, which may be an earlier
// frame than this one: a second frame, drawn once that has come, asks for
// its own. Qt hears the callback on a thread of its own and the rest on the
// main thread, which applies a configure on a queued call of its own: two
// rounds of posted events follow. Elsewhere the platform delivers the update
// requests on a short timer.
inline bool frameShown(QWidget& window)
{
    QWindow* native = window.windowHandle();
    if (!native)
        return false;
    for (int frame = 0; frame < 2; ++frame) {
        UpdateRequests delivered(*native);
        window.repaint();
        native->requestUpdate();
        if (!waitFor([&delivered] { return delivered.count > 0; }))
            return false;
    }
    return postedEventsDelivered() && postedEventsDelivered();
}

// The window has settled after a change: the program's reactions to it (the
// maximise guard acts on a zero-time timer after each size and state, and may
// post a layout request from there) have run, and the compositor has shown a
// frame drawn after them.
inline bool settled(QWidget& window)
{
    return postedEventsDelivered() && postedEventsDelivered() && frameShown(window);
}

} // namespace vantrel::testing
