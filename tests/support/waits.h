#pragma once
// What proves that something would have happened by now, for the checks that
// it did not: the program's posted reactions have run, the compositor has
// answered a frame.
#include "support/gui_input.h"
#include "support/on_screen_answer.h"

#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <optional>

namespace vantrel::testing {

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

// The compositor has shown a frame of `window` drawn now: one of a size it
// refuses has ended the connection, and with it the process, by then, and
// what the compositor sent before it (a configure, the keyboard) has been
// handled, on Qt's queued calls of its own too. The program's own question
// whether the compositor draws a window, asked of the window alone, ends
// only once the compositor has answered frames of it drawn now (elsewhere
// the platform delivers the update requests on a short timer).
inline bool frameShown(QWidget& window)
{
    return window.windowHandle() && askOnScreen(window, window) == std::optional<bool>(true) &&
           postedEventsDelivered() && postedEventsDelivered();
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
