/*
 * Test helpers that reach past Qt to the Wayland objects under a window: they minimise it through
 * xdg-shell, wait for the compositor to draw, and push window states into Qt. The first two return
 * false when the platform is not Wayland or the window has no native handle, so the caller knows
 * nothing was done.
 */
#include "support/behind_qt.h"

#include "support/patience.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

#include <poll.h>
#include <wayland-client.h>

#include "xdg-shell-client-protocol.h"

namespace vantrel::testing {

namespace {

// The Wayland object `name` of `window`, or nullptr.
void* waylandResource(QWidget& window, const char* name)
{
    QWindow* native = window.windowHandle();
    QPlatformNativeInterface* platform = QGuiApplication::platformNativeInterface();
    // These resource names mean something only on a Wayland platform plugin.
    if (!native || !platform || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    return platform->nativeResourceForWindow(name, native);
}

// The data pointer is the waiter's bool, set when the compositor signals the frame.
void frameDone(void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; }

const wl_callback_listener kFrameListener = {frameDone};

} // namespace

bool minimiseBehindQtsBack(QWidget& window)
{
    auto* toplevel = static_cast<xdg_toplevel*>(waylandResource(window, "xdg_toplevel"));
    auto* display = static_cast<wl_display*>(waylandResource(window, "display"));
    if (!toplevel || !display)
        return false;
    // This is sent on Qt's own proxy without Qt knowing, and the flush sends it now rather than at
    // Qt's next flush.
    xdg_toplevel_set_minimized(toplevel);
    wl_display_flush(display);
    return true;
}

bool waitUntilTheCompositorDraws(QWidget& window)
{
    auto* surface = static_cast<wl_surface*>(waylandResource(window, "surface"));
    auto* display = static_cast<wl_display*>(waylandResource(window, "display"));
    if (!surface || !display)
        return false;
    // A frame of our own on the window's surface, heard on a queue of our
    // own: Qt's queues, and with them the program, hear nothing until the
    // event loop runs. The commit carries nothing new but the frame.
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* ours = static_cast<wl_surface*>(wl_proxy_create_wrapper(surface));
    // Only the wrapper moves to our queue, so the frame's events come here while the surface stays
    // on Qt's queues.
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(ours), queue);
    wl_callback* frame = wl_surface_frame(ours);
    bool drawn = false;
    wl_callback_add_listener(frame, &kFrameListener, &drawn);
    wl_surface_commit(ours);
    const QDeadlineTimer deadline(kPatienceMs);
    while (!drawn && !deadline.hasExpired()) {
        // Preparing fails while events wait on the queue, and they must be dispatched before a
        // read.
        if (wl_display_prepare_read_queue(display, queue) != 0) {
            wl_display_dispatch_queue_pending(display, queue);
            continue;
        }
        wl_display_flush(display);
        pollfd ready{wl_display_get_fd(display), POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(deadline.remainingTime())) <= 0) {
            // On a time-out or poll error the read is cancelled, and the loop then checks the
            // deadline.
            wl_display_cancel_read(display);
            continue;
        }
        wl_display_read_events(display);
        wl_display_dispatch_queue_pending(display, queue);
    }
    wl_callback_destroy(frame);
    wl_proxy_wrapper_destroy(ours);
    wl_event_queue_destroy(queue);
    return drawn;
}

void reportWindowStates(QWidget& window, Qt::WindowStates states)
{
    // Synchronous delivery updates Qt's state before this returns, without passing through the
    // event loop.
    QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(window.windowHandle(),
                                                                                                 states);
}

} // namespace vantrel::testing
