#include "support/behind_qt.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include "xdg-shell-client-protocol.h"

namespace vantrel::testing {

bool minimiseBehindQtsBack(QWidget& window)
{
    QWindow* native = window.windowHandle();
    QPlatformNativeInterface* platform = QGuiApplication::platformNativeInterface();
    if (!native || !platform || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    auto* toplevel = static_cast<xdg_toplevel*>(platform->nativeResourceForWindow("xdg_toplevel", native));
    auto* display = static_cast<wl_display*>(platform->nativeResourceForWindow("display", native));
    if (!toplevel || !display)
        return false;
    xdg_toplevel_set_minimized(toplevel);
    wl_display_flush(display);
    return true;
}

} // namespace vantrel::testing
