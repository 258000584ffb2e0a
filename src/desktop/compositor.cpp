/*
 * Reads the Qt platform name and a window's frame margins to tell which desktop the program runs
 * on.
 */
#include "desktop/compositor.h"

#include <QGuiApplication>
#include <QWindow>

namespace vantrel {

bool underWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool titleBarDrawnByQt(const QWindow& window) { return underWayland() && !window.frameMargins().isNull(); }

} // namespace vantrel
